/** @file CountryTable.cpp The 1423 country pointers indexed by slot. */
#include "countries/CountryTable.h"

#include "core/IdRegistries.h"
#include "countries/CTQCountry.h"
#include "countries/SlotIndexes.h"
#include "realm/LiegeChains.h"

#include <array>

std::array<CTQCountry*, kCountrySlotCount> country_table::g_countries = {};

namespace {

using country_table::g_countries;

bool IsSlot(std::int32_t slot)
{
    return slot >= 0 && slot < kCountrySlotCount;
}

} // namespace

CTQStaticObject* GetCountryObject(std::int32_t slot)
{
    return GetCountryAt(slot);
}

void SetCountryAt(std::int32_t slot, CTQCountry* country)
{
    if (IsSlot(slot)) {
        g_countries[static_cast<std::size_t>(slot)] = country;
        NoteSlotIndexesChanged();
        NoteLiegeChainChanged();
        // The table lives as long as the program, so it lends its lookup once it holds
        // a country and never takes it back.
        SetCountryLookup(&GetCountryObject);
    }
}

void ClearCountryTable()
{
    g_countries.fill(nullptr);
    NoteSlotIndexesChanged();
    NoteLiegeChainChanged();
}
