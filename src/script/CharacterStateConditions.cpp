/** @file CharacterStateConditions.cpp The tests of a character's state, offices and titles. */
#include "script/CharacterStateConditions.h"

#include "core/ControllerTable.h"
#include "core/CRef.h"
#include "countries/CCrusade.h"
#include "countries/CPapacy.h"
#include "countries/CTQCountry.h"
#include "military/CDivision.h"
#include "military/CTQUnit.h"
#include "realm/CCharacter.h"
#include "realm/CTier.h"
#include "realm/CTitle.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

namespace {

/// The army of the troops he commands; null when he commands none.
const CTQUnit* CommandedArmy(const CCharacter& character)
{
    // Troops can exist without an army, so there are two ways to get null here; "combat" and
    // "siege" then both fail, although "command" holds.
    const CDivision* division = character.GetCommandedUnit();
    return division != nullptr ? division->GetUnit() : nullptr;
}

/// The tier of his primary title; null without one.
const CTier* PrimaryTier(const CCharacter& character)
{
    const CTitle* title = character.GetPrimaryTitle();
    return title != nullptr ? title->GetTier() : nullptr;
}

} // namespace

bool CCharacterIsAliveCondition::Test(CCharacter& character) const
{
    return character.IsAlive();
}

bool CCharacterRulerCondition::Test(CCharacter& character) const
{
    return character.IsRuler();
}

// Both halves are needed: a courtier without a liege is not independent, because he rules nothing.
bool CCharacterIsIndependentCondition::Test(CCharacter& character) const
{
    return character.IsRuler() && character.GetLiege() == nullptr;
}

bool CCharacterIsVassalCondition::Test(CCharacter& character) const
{
    return character.HasLiege();
}

// Looks only at whether the list has entries and does not resolve them. "any_vassal" drops
// references to characters not in the game, so this can hold while that one finds nobody.
bool CCharacterHasVassalCondition::Test(CCharacter& character) const
{
    return !character.GetVassals().IsEmpty();
}

bool CCharacterIsMarriedCondition::Test(CCharacter& character) const
{
    // The stored id is resolved through CRef, the same lookup "spouse" uses, so an id that leads
    // to no character counts as unmarried. Later marriages are not looked at.
    return CRef<CCharacter>(character.GetFirstPartnerId()).Get() != nullptr;
}

bool CCharacterPregnantCondition::Test(CCharacter& character) const
{
    return character.IsPregnant();
}

bool CCharacterCommandCondition::Test(CCharacter& character) const
{
    return character.GetCommandedUnit() != nullptr;
}

bool CCharacterCombatCondition::Test(CCharacter& character) const
{
    const CTQUnit* unit = CommandedArmy(character);
    return unit != nullptr && unit->GetCombat() != nullptr;
}

bool CCharacterSiegeCondition::Test(CCharacter& character) const
{
    const CTQUnit* unit = CommandedArmy(character);
    const CProvince* province = unit != nullptr ? unit->GetProvince() : nullptr;
    // Any occupation above zero counts, whoever is besieging; the army only has to stand in the
    // province. Exactly 0 means no siege.
    return province != nullptr && province->GetOccupied() > 0.0F;
}

bool CCharacterIsAtWarCondition::Test(CCharacter& character) const
{
    const CTQCountry* country = character.GetCountry();
    // The ruler is compared by address, so a courtier or councillor of a country at war fails the
    // test.
    return country != nullptr && country->GetRuler() == &character && country->IsAtWar();
}

// Unlike "atwar", this does not ask that he be the ruler: everyone whose country fights the
// target's owner passes.
bool CCharacterOnCrusadeCondition::Test(CCharacter& character) const
{
    const CCrusade* crusade = GetCrusade();
    const CTQCountry* country = character.GetCountry();
    // The null test on the crusade has to stay ahead of IsActive, and the country must be known
    // before it is used below.
    if (crusade == nullptr || !crusade->IsActive() || country == nullptr) {
        return false;
    }
    // The enemy is worked out afresh from the target province's present owner, so the answer
    // changes if that province changes hands. A target that is not found, or has no owner, gives
    // false.
    const CProvince* target = FindProvince(crusade->GetTarget());
    const CTQCountry* owner = target != nullptr ? target->GetOwner() : nullptr;
    return owner != nullptr && country->IsAtWarWith(owner->GetId().number);
}

bool CCharacterAICondition::Test(CCharacter& character) const
{
    const CTQCountry* country = character.GetCountry();
    // Controller 0 stands for the computer. A character without a country fails as well, so a
    // false answer does not prove that a player controls him.
    return country != nullptr && GetCountryController(country->GetId().number) == 0;
}

bool CCharacterIsPapalControllerCondition::Test(CCharacter& character) const
{
    const CPapacy* papacy = GetPapacy();
    return papacy != nullptr && papacy->GetController() == &character;
}

// The three tier tests look at the primary title alone; other titles he holds have no effect, and
// without a primary title all three fail.
bool CCharacterCountyCondition::Test(CCharacter& character) const
{
    const CTier* tier = PrimaryTier(character);
    return tier != nullptr && tier->IsCounty();
}

bool CCharacterDuchyCondition::Test(CCharacter& character) const
{
    const CTier* tier = PrimaryTier(character);
    return tier != nullptr && tier->IsDuchy();
}

bool CCharacterKingdomCondition::Test(CCharacter& character) const
{
    const CTier* tier = PrimaryTier(character);
    return tier != nullptr && tier->IsKingdom();
}

// The five office tests read the position stored on the character himself and need no country. The
// "_csc" conditions go the other way, from the country's council seat to its holder.
bool CCharacterChanchellorCondition::Test(CCharacter& character) const
{
    return character.GetCourtPosition() == CCharacter::kChancellor;
}

bool CCharacterStewardCondition::Test(CCharacter& character) const
{
    return character.GetCourtPosition() == CCharacter::kSteward;
}

bool CCharacterMarshalCondition::Test(CCharacter& character) const
{
    return character.GetCourtPosition() == CCharacter::kMarshal;
}

bool CCharacterSpymasterCondition::Test(CCharacter& character) const
{
    return character.GetCourtPosition() == CCharacter::kSpymaster;
}

bool CCharacterChaplainCondition::Test(CCharacter& character) const
{
    return character.GetCourtPosition() == CCharacter::kChaplain;
}
