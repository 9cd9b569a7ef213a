/** @file CCharacterCondition.h The bases of the tests of a character scope. */
#pragma once

#include "script/CFloatCondition.h"
#include "script/CIntCondition.h"
#include "script/CScopeObjectCondition.h"

#include <optional>

class CCharacter;

/// A test of the scope's character that takes no value; false when the scope names
/// no character.
using CCharacterCondition = CScopeObjectCondition<CCondition, CCharacter>;

/// A test of the scope's character against a whole number or a named index.
using CCharacterIntCondition = CScopeObjectCondition<CIntCondition, CCharacter>;

/// A measure of the scope's character that holds when at least the value; false when
/// the scope names no character or the measure has nothing to measure.
class CCharacterFloatCondition : public CScopeObjectCondition<CFloatCondition, CCharacter> {
protected:
    bool Test(CCharacter& character) const final;
    virtual std::optional<float> Measure(CCharacter& character) const = 0;
};
