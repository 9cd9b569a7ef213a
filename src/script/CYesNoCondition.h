/** @file CYesNoCondition.h The conditions whose value is "yes" or another word. */
#pragma once

#include "script/CCondition.h"

/// A condition whose "value" asks for a thing ("yes") or for its absence (any other
/// word); a block without "value" asks for the thing.
class CYesNoCondition : public CCondition {
public:
    int ReadField(CScriptReader& reader) override;

    bool WantsYes() const { return yes_; }

private:
    bool yes_ = true;
};
