/** @file RealmRelations.cpp The upper liege, the realm's head and the enemies in war of a character. */
#include "script/RealmRelations.h"

#include "countries/CTQCountry.h"
#include "military/CWar.h"
#include "realm/CCharacter.h"

// Follows the liege links and the country's wars to find who stands above or against a character.
// The climb stops after two steps, and GetRealmHead builds on it, turning to the country's top
// liege only for a character without a liege.
CCharacter* GetUpperLiege(const CCharacter& character)
{
    CCharacter* liege = character.GetLiege();
    if (liege == nullptr) {
        return nullptr;
    }
    CCharacter* above = liege->GetLiege();
    return above != nullptr ? above : liege;
}

const CCharacter* GetRealmHead(const CCharacter& character)
{
    if (const CCharacter* above = GetUpperLiege(character)) {
        return above;
    }
    CTQCountry* country = character.GetCountry();
    CTQCountry* top = country != nullptr ? country->GetTopLiege() : nullptr;
    return top != nullptr ? top->GetRuler() : nullptr;
}

std::vector<CCharacter*> GetWarEnemies(const CCharacter& character)
{
    std::vector<CCharacter*> enemies;
    const CTQCountry* country = character.GetCountry();
    if (country == nullptr) {
        return enemies;
    }
    for (const CWar* war : country->GetWars()) {
        // Nulls are dropped here, so callers can use every entry untested, but the list may be
        // shorter than the list of wars.
        if (CCharacter* enemy = war->GetOpponent(&character)) {
            enemies.push_back(enemy);
        }
    }
    return enemies;
}
