/** @file CountryTable.h The country table: the country object of each slot, as the lookup by id and the daily passes reach it. */
#pragma once

#include "core/TagTable.h"

#include <cstdint>

class CTQCountry;
class CTQStaticObject;

/// The country in the slot 0..1422 as the lookup by id sees it; null for an empty slot
/// and outside the table.
CTQStaticObject* GetCountryObject(std::int32_t slot);
/// The country in the slot 0..1422; null for an empty slot and outside the table.
CTQCountry* GetCountryAt(std::int32_t slot);
/// Enters the country (null empties the slot); a slot outside 0..1422 is refused. The
/// table does not own its countries.
void SetCountryAt(std::int32_t slot, CTQCountry* country);
/// Empties every slot.
void ClearCountryTable();
