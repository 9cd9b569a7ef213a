/** @file CCharacterCondition.h The bases of the tests of a character scope, and the people above and against a character. */
#pragma once

#include "script/CFloatCondition.h"
#include "script/CIntCondition.h"
#include "script/CScopeObjectCondition.h"

#include <optional>
#include <vector>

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

/// The liege's liege when the liege has one, else the liege; null without a liege.
/// Faith and culture of a realm are judged there: never more than two levels up.
CCharacter* GetUpperLiege(const CCharacter& character);

/// The other side of each war of the character's country, in war order: the attacker
/// unless the attacker is the character himself, else the defender. Wars without such
/// a character are passed over, and a character without a country has no wars. A
/// courtier thus sees his own ruler as the enemy of the wars his ruler began.
std::vector<CCharacter*> GetWarEnemies(const CCharacter& character);
