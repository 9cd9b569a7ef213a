/** @file MarriagePrestige.cpp The prestige of a marriage to the spouses and their rulers. */
#include "countries/MarriagePrestige.h"

#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "realm/CCharacter.h"

#include <algorithm>

namespace {

/// A single match never brings more than this.
constexpr float kMostPrestige = 50.0F;
/// Shares of the other side's prestige a ruler and a spouse gain.
constexpr float kRulerShare = 0.1F;
constexpr float kSpouseShare = 0.2F;

float PrestigeOf(const CCharacter& character)
{
    return character.GetScore().GetPrestige();
}

CCharacter* RulerOf(const CCharacter& character)
{
    const CTQCountry* country = character.GetCountry();
    return country != nullptr ? country->GetRuler() : nullptr;
}

} // namespace

float GetMarriageSpousePrestige(const CCharacter* a, const CCharacter* b)
{
    // The ruler of a's own realm, the same on every machine: the country a player has
    // selected would give each machine its own prestige.
    const CCharacter* ruler = a != nullptr ? RulerOf(*a) : nullptr;
    if (b == nullptr || ruler == nullptr) {
        return 0.0F;
    }
    float value = ruler == a ? 0.0F : kSpouseShare * PrestigeOf(*ruler);
    if (a != b) {
        value += kSpouseShare * PrestigeOf(*b);
    }
    return std::clamp(value, 0.0F, kMostPrestige);
}

float GetMarriageRulerPrestige(const CCharacter* a, const CCharacter* b)
{
    if (a == nullptr || b == nullptr || a->GetCountry() == b->GetCountry()) {
        return 0.0F;
    }
    const CCharacter* otherRuler = RulerOf(*b);
    if (otherRuler == nullptr) {
        return 0.0F;
    }
    const CCharacter* ruler = RulerOf(*a);
    float value = ruler == otherRuler ? 0.0F : kRulerShare * PrestigeOf(*otherRuler);
    if (ruler != b) {
        value += kRulerShare * PrestigeOf(*b);
    }
    return std::clamp(value, 0.0F, kMostPrestige);
}

float GetMarriageSpousePrestigeReversed(const CCharacter* a, const CCharacter* b)
{
    return GetMarriageSpousePrestige(b, a);
}

float GetMarriageRulerPrestigeReversed(const CCharacter* a, const CCharacter* b)
{
    return GetMarriageRulerPrestige(b, a);
}
