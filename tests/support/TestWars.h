/** @file TestWars.h Wars of a test, listed in the war list the countries see, their battles, and a country's ruler set in place. */
#pragma once

#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "data/CList.h"
#include "events/CombatEvents.h"
#include "events/EventTypes.h"
#include "military/CBattleResult.h"
#include "military/CWar.h"
#include "realm/CCharacter.h"

#include <cstdint>

/// A war under the id (4712, n) between the two, appended to the list, which owns it.
inline CWar* ListedWar(CList<CWar*>& wars, std::int32_t n, CCharacter* attacker, CCharacter* defender)
{
    auto* war = new CWar(attacker != nullptr ? attacker->GetId() : CTQID{},
                         defender != nullptr ? defender->GetId() : CTQID{});
    war->SetId(CTQID{4712, n});
    wars.AddTail(war);
    return war;
}

/// The war takes in the battle as every machine does, through event 480; a war with a
/// battle is underway for both sides.
inline void AddBattle(CWar& war, const CBattleResult& battle)
{
    CTQBattleResultEvent event;
    event.SetType(CTQEVT_BATTLE_RESULT_EVENT);
    event.SetReceiver(war.GetId());
    battle.StoreBytes(event.GetData() + CTQBattleResultEventData::battle.offset);
    war.HandleEvent(&event);
}
inline void AddBattle(CWar& war)
{
    AddBattle(war, CBattleResult());
}

/// Deletes the wars of the list and empties it.
inline void DeleteWars(CList<CWar*>& wars)
{
    for (CWar* war : wars) {
        delete war;
    }
    wars.RemoveAll();
}

/// The country enters its slot of the table and the character, under the id, rules it
/// at its court.
inline void SeatRuler(CTQCountry& country, CCharacter& ruler, CTQID id)
{
    SetCountryAt(country.GetId().number, &country);
    ruler.SetId(id);
    ruler.SetCountry(&country);
    country.SetRuler(&ruler);
}
