/** @file CCharacterCondition.cpp The bases of the character tests and the people they look at. */
#include "script/CCharacterCondition.h"

#include "countries/CTQCountry.h"
#include "military/CWar.h"
#include "realm/CCharacter.h"

bool CCharacterFloatCondition::Test(CCharacter& character) const
{
    const std::optional<float> measure = Measure(character);
    return measure.has_value() && *measure >= GetValue();
}

CCharacter* GetUpperLiege(const CCharacter& character)
{
    CCharacter* liege = character.GetLiege();
    if (liege == nullptr) {
        return nullptr;
    }
    CCharacter* above = liege->GetLiege();
    return above != nullptr ? above : liege;
}

std::vector<CCharacter*> GetWarEnemies(const CCharacter& character)
{
    std::vector<CCharacter*> enemies;
    const CTQCountry* country = character.GetCountry();
    if (country == nullptr) {
        return enemies;
    }
    for (const CWar* war : country->GetWars()) {
        CCharacter* enemy = war->GetAttacker() != &character ? war->GetAttacker() : war->GetDefender();
        if (enemy != nullptr) {
            enemies.push_back(enemy);
        }
    }
    return enemies;
}
