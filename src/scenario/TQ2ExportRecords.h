/** @file TQ2ExportRecords.h The running game condensed into the second scenario format's provinces and countries, before the export writes them. */
#pragma once

#include "scenario/TQ2CountryTagTable.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

/// One second-format province: the game provinces merged into it and what they add up
/// to. It is written only when mergedCount is above 0.
struct TQ2ProvinceRecord {
    std::int32_t mergedCount = 0;
    std::vector<std::int32_t> owners;    ///< the second-format country of each merged province's owner
    std::vector<std::int32_t> cultures;  ///< the export culture of each merged province
    std::vector<std::int32_t> religions; ///< the religion of each merged province
    std::int32_t culture = 0;            ///< the most frequent of cultures
    std::int32_t religion = 0;           ///< the most frequent of religions
    float population = 0.0F;
    float income = 0.0F;
    float manpower = 0.0F;
    std::int32_t fortressLevel = 0;
    std::int32_t bailiff = 0;
    float tradeTech = 0.0F;
    float infraTech = 0.0F;
    float landTech = 0.0F;
    // The policy sliders start once per record, so they are averaged with the rest.
    float aristocracy = 7.0F;
    float centralization = 3.0F;
    float innovative = 5.0F;
    float mercantilism = 5.0F;
    float offensive = 5.0F;
    float landPolicy = 8.0F;
    float quality = 2.0F;
    float serfdom = 7.0F;
    float infantry = 0.0F;
    float cavalry = 0.0F;
    float value = 0.0F; ///< its rank among the provinces for the centres of trade
};

/// One second-format country: the provinces it is given and its rulers' sums. It is
/// written only when it owns a province.
struct TQ2CountryRecord {
    std::vector<std::int32_t> ownedProvinces;    ///< ascending second-format province numbers
    std::vector<std::int32_t> nationalProvinces; ///< provinces under its ruler's claims, once each
    float stabilityGold = 0.0F;
    float vassalMerge = 0.0F; ///< 3 less for every vassal country merged into it
    float diplomatsGold = 0.0F;
    float treasuryGold = 0.0F;
    float value = 0.0F; ///< its rank among the countries
    float infantry = 0.0F;
    float cavalry = 0.0F;
    std::int32_t religion = 5;
    std::int32_t culture = 0; ///< the export culture of its (last) independent ruler; 0 for none
    std::vector<std::int32_t> cultures;
    std::int32_t hasCentreOfTrade = 0;
    std::vector<std::int32_t> vassals; ///< second-format numbers of vassal countries kept apart, once each
};

/// Whether a record's list (provinces, countries, cultures) holds the value.
inline bool ListContains(const std::vector<std::int32_t>& list, std::int32_t value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

/// Both record sets and the two rankings, largest value first.
struct TQ2ExportRecords {
    std::array<TQ2ProvinceRecord, kTQ2ProvinceCount> provinces;
    std::array<TQ2CountryRecord, kTQ2CountryCount> countries;
    std::vector<std::int32_t> countryRanking;  ///< every country number 0..295
    std::vector<std::int32_t> provinceRanking; ///< every province number 0..1614
};

/// The records of the last export; they stay until the next export rebuilds them.
TQ2ExportRecords& GetTQ2ExportRecords();

/// Resets the records and fills them from the game's provinces, the country table and
/// the rulers, through the conversion tables as last loaded; then ranks both by value,
/// ties by the lower number. The game is only read.
void BuildTQ2ExportRecords();
