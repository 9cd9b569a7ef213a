/** @file CharacterFamilyConditions.cpp The tests of a character's family, realm and wars. */
#include "script/CharacterFamilyConditions.h"

#include "countries/CTQCountry.h"
#include "military/CDivision.h"
#include "military/CTQUnit.h"
#include "realm/CCharacter.h"
#include "script/EventScopeObjects.h"
#include "script/RealmRelations.h"

namespace {

/// The parent rules the child's own country and lives.
bool RulesChildsCountry(CCharacter* parent, const CCharacter& child)
{
    // The null test comes first because either parent may be missing. A parent who rules a
    // different country does not count.
    return parent != nullptr && parent->IsRuler() && parent->IsAlive() && parent->GetCountry() == child.GetCountry();
}

/// The heirs of the character's father, when the father is in the game and holds a
/// title; empty otherwise.
CList<CRef<CCharacter>> FathersHeirs(const CCharacter& character)
{
    const CCharacter* father = character.GetFather();
    // Both heir tests rely on this empty list to fail for a character without a father or with an
    // untitled one, so neither checks the father itself.
    if (father == nullptr || father->GetPrimaryTitle() == nullptr) {
        return {};
    }
    return father->GetHeirs();
}

/// Some army of the country holds a mercenary division.
bool HasMercenaries(CTQCountry& country)
{
    for (const CTQUnit* unit : country.GetUnits()) {
        for (const CDivision* division : *unit) {
            if (division->IsMercenary()) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

bool CCharacterSameReligionCondition::Evaluate(const TQEventScope& scope) const
{
    const CCharacter* character = GetCharacter(scope);
    const CCharacter* above = character != nullptr ? GetUpperLiege(*character) : nullptr;
    // Without a character, above is null too, so the first half answers true and character is
    // never dereferenced as null.
    return above == nullptr || above->GetReligion() == character->GetReligion();
}

bool CCharacterRulerChildCondition::Test(CCharacter& character) const
{
    // One ruling parent is enough, and the father is tried first.
    return !character.IsRuler() &&
           (RulesChildsCountry(character.GetFather(), character) || RulesChildsCountry(character.GetMother(), character));
}

bool CCharacterIsPrimaryHeirCondition::Test(CCharacter& character) const
{
    const CList<CRef<CCharacter>> heirs = FathersHeirs(character);
    // IsEmpty must be tested before GetHead is dereferenced. With heirs 7, 9 and 12, only
    // character 7 passes here, while 9 and 12 pass the other-heir test.
    return !heirs.IsEmpty() && heirs.GetHead()->data.GetId() == character.GetId();
}

bool CCharacterIsOtherHeirCondition::Test(CCharacter& character) const
{
    const CList<CRef<CCharacter>> heirs = FathersHeirs(character);
    // The first heir is turned away here, so the search below can run over the whole list, head
    // included, without accepting him.
    if (heirs.IsEmpty() || heirs.GetHead()->data.GetId() == character.GetId()) {
        return false;
    }
    for (const CRef<CCharacter>& heir : heirs) {
        if (heir.GetId() == character.GetId()) {
            return true;
        }
    }
    // Reached by a child of a titled father who is missing from the heirs: not being first is not
    // enough, he must be in the list.
    return false;
}

bool CCharacterEnemyHasMercsCondition::Test(CCharacter& character) const
{
    // One enemy with mercenaries settles it. Enemies without a country are passed over, and with
    // no enemies the answer is false.
    for (const CCharacter* enemy : GetWarEnemies(character)) {
        CTQCountry* country = enemy->GetCountry();
        if (country != nullptr && HasMercenaries(*country)) {
            return true;
        }
    }
    return false;
}

bool CCharacterEnemySameReligionCondition::Evaluate(const TQEventScope& scope) const
{
    // The character is fetched here because a scope without one must answer true. With no enemies
    // the loop below does not run and the result is true as well.
    const CCharacter* character = GetCharacter(scope);
    if (character == nullptr) {
        return true;
    }
    for (const CCharacter* enemy : GetWarEnemies(*character)) {
        if (enemy->GetReligion() != character->GetReligion()) {
            return false;
        }
    }
    return true;
}
