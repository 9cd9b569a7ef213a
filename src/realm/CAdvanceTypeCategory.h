/** @file CAdvanceTypeCategory.h The category block of the advance file: warfare, economy, culture. */
#pragma once

#include "data/CLScripter.h"

class CScriptReader;

/// Only a reader: categories are not kept as objects. Their ids live on in the groups
/// read inside them and in those groups' advances.
class CAdvanceTypeCategory : public CLScripter {
public:
    /// Categories are not saved: no tree.
    CLScript* Write() override { return nullptr; }
    /// Reads "id" and the group blocks after the category's "{" up to and including its
    /// "}", appending each group to the global group list with the category id read so
    /// far. An unknown key and the end of the file are script errors. Returns 0.
    virtual int Read(CScriptReader& reader);

private:
    int id_ = -1;
};
