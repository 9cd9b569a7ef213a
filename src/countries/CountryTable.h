/** @file CountryTable.h The country table: the country object of each slot, as the lookup by id and the daily passes reach it. */
#pragma once

#include "core/TagTable.h"

#include <array>
#include <cstdint>

class CTQCountry;
class CTQStaticObject;

/// The country in the slot 0..1422 as the lookup by id sees it; null for an empty slot
/// and outside the table.
CTQStaticObject* GetCountryObject(std::int32_t slot);
namespace country_table {
/// The table behind GetCountryAt, in the open so that the lookup inlines: every
/// character's realm, every vassal and every relation goes through it all day long.
/// Written by SetCountryAt and ClearCountryTable alone.
extern std::array<CTQCountry*, kCountrySlotCount> g_countries;
} // namespace country_table

/// The country in the slot 0..1422; null for an empty slot and outside the table.
inline CTQCountry* GetCountryAt(std::int32_t slot)
{
    return SlotEntry(country_table::g_countries, slot);
}
/// Enters the country (null empties the slot); a slot outside 0..1422 is refused. The
/// table does not own its countries.
void SetCountryAt(std::int32_t slot, CTQCountry* country);
/// Empties every slot.
void ClearCountryTable();
