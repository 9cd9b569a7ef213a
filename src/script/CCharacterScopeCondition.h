/** @file CCharacterScopeCondition.h The base of the conditions that move from a character to other characters or to provinces. */
#pragma once

#include "script/CScopeCondition.h"
#include "script/EventScopeObjects.h"

#include <type_traits>
#include <vector>

class CCharacter;
class CProvince;

/// Moves from the scope's character to its targets, characters or provinces, in the
/// order Targets gives them, and holds at the first target for which the list holds;
/// false without a character or a target. A condition of one target gives a list of
/// one; a null entry is a target that is missing.
template <typename Target>
class CCharacterScopeCondition : public CScopeCondition {
    static_assert(std::is_same_v<Target, CCharacter> || std::is_same_v<Target, CProvince>);

public:
    CCharacterScopeCondition()
        : CScopeCondition(std::is_same_v<Target, CCharacter> ? TQEventScope::kCharacter : TQEventScope::kProvince)
    {
    }

    bool Evaluate(const TQEventScope& scope) const final
    {
        CCharacter* character = GetCharacter(scope);
        if (character == nullptr) {
            return false;
        }
        for (const Target* target : Targets(*character)) {
            if (HoldsFor(scope, target)) {
                return true;
            }
        }
        return false;
    }

protected:
    virtual std::vector<Target*> Targets(CCharacter& character) const = 0;
};
