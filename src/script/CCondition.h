/** @file CCondition.h The base of the tests of scripted events, read from event files and evaluated for a scope. */
#pragma once

#include "core/TQEventScope.h"
#include "data/CReadOnly.h"

/// One test of a trigger, a modifier or a scope-changing condition. Reading takes the
/// fields after the block's "type" (CReadOnly::Read, with ReadField for each); a
/// condition that takes no field keeps the refusing ReadField.
class CCondition : public CReadOnly {
public:
    /// True when the test holds for the scope. Never fails: a missing object makes
    /// the test false unless the condition says otherwise. The scope is only read.
    virtual bool Evaluate(const TQEventScope& scope) const = 0;
};
