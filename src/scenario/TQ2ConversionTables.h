/** @file TQ2ConversionTables.h The tables that translate the game's countries, provinces, cultures and religions into the second scenario format's, loaded from the data folder at every export. */
#pragma once

#include "core/CountrySlots.h"
#include "scenario/TQ2CountryTagTable.h"
#include "world/ProvinceTable.h"

#include <array>
#include <cstdint>

/// Every entry is 0 for "none", but for the religions, where 5 is "none".
struct TQ2ConversionTables {
    /// The second-format country number of each slot of the title and country table.
    std::array<std::int32_t, kCountrySlotCount> TQ2CountryOfTitle{};
    /// The slot whose country each second-format country number stands for: its home slot.
    std::array<std::int32_t, kTQ2CountryCount> TitleOfTQ2Country{};
    /// The second-format province number of each province id.
    std::array<std::int32_t, kProvinceCount> TQ2ProvinceOfProvince{};
    /// The culture index the second format already gives each of its provinces.
    std::array<std::int32_t, kTQ2ProvinceCount> TQ2ProvinceCulture{};
    /// The religion index the second format already gives each of its provinces.
    std::array<std::int32_t, kTQ2ProvinceCount> TQ2ProvinceReligion{};
};

/// The tables as the last load left them.
const TQ2ConversionTables& GetTQ2ConversionTables();

/// Resets the tables and fills them from "db\tq2_country.csv", "db\tq2_prov.csv",
/// "db\tq2_culture.csv" and "db\tq2_rev_country.csv"; a missing file reads as empty.
/// Every duchy and kingdom (slots 1000..1400) must have a country: the first that has
/// none is logged to savedebug.txt as "%s is missing conversion entry." with its tag,
/// and the answer is false, so that the export is abandoned and the game goes on.
bool LoadTQ2ConversionTables();
