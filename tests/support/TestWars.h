/** @file TestWars.h Wars of a test, listed in the war list the countries see, and a country's ruler set in place. */
#pragma once

#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "data/CList.h"
#include "military/CWar.h"
#include "realm/CCharacter.h"

#include <cstdint>

/// A war under the id (4712, n) between the two, appended to the list, which owns it.
inline CWar* ListedWar(CList<CWar*>& wars, std::int32_t n, CCharacter* attacker, CCharacter* defender)
{
    auto* war = new CWar;
    war->SetId(CTQID{4712, n});
    war->SetSides(attacker, defender);
    wars.AddTail(war);
    return war;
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
