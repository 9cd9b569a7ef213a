/** @file CountryTable.h The country table as the lookup by id reaches it. */
#pragma once

#include <cstdint>

class CTQStaticObject;

/// Country slots 0..1422 share their index with the tag table.
constexpr std::int32_t kCountrySlotCount = 1423;

/// Stand-in until the countries arrive: the country in the slot 0..1422. No country
/// exists yet, so there is none.
inline CTQStaticObject* GetCountryObject(std::int32_t)
{
    return nullptr;
}
