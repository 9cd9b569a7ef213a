/** @file AreaNames.h The named regions, areas and climates of the provinces. */
#pragma once

#include <cstddef>
#include <cstdint>

/// A named area of the province list, 0..121; 0 is no area.
using TQArea = std::int32_t;

constexpr std::int32_t kRegionCount = 17;
constexpr std::int32_t kAreaCount = 122;
constexpr std::int32_t kClimateCount = 8;

/// The first of the names equal to the name ignoring case; 0 (the name "-") when none is.
std::int32_t GetRegionIndexByName(const char* name);
std::int32_t GetAreaIndexByName(const char* name);
std::int32_t GetClimateIndexByName(const char* name);

/// The names the province list writes for a region 0..16 and an area 0..121
/// ("asia_minor", "ad_dahna" ...); an index outside is fatal.
const char* GetRegionFileName(std::int32_t region);
const char* GetAreaFileName(TQArea area);

/// The text database key of an area 0..121 ("AREA_AD_DAHNA" ...).
const char* GetAreaTextKey(TQArea area);
/// The display text of an area 0..121.
const char* GetAreaName(TQArea area);

/// An index 0..count-1 of one of these tables as a position in it; any other index is
/// fatal, naming what it indexes.
std::size_t CheckedNameIndex(std::int32_t index, std::int32_t count, const char* what);
