/** @file CArmor.h The armour an advance gives: defence per troop type. */
#pragma once

#include "data/CLScripter.h"
#include "military/CMilitaryComposition.h"

#include <string>

class CScriptReader;

/// The defence of each troop type (0 by default); read truncated toward zero.
class CArmor : public CLScripter {
public:
    /// Armours are not saved: no tree.
    CLScript* Write() override { return nullptr; }
    /// Reads "defence" after the armour's "{" up to and including its "}". Returns 0.
    virtual int Read(CScriptReader& reader);

    /// The defence of a troop type, truncated toward zero; 0 outside 0..6.
    float GetValue(int type) const;

    /// Appends the defence values under "ADV_DEFENCE".
    void GetDescription(std::string& buffer) const;

private:
    CMilitaryComposition defence_;
};
