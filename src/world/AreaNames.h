/** @file AreaNames.h The named regions, areas and climates of the provinces, and the province lists that group them. */
#pragma once

#include "data/CList.h"

#include <cstdint>

class CProvince;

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

/// The provinces of a region 0..16, of an area 0..121, in the order the list read them.
CList<CProvince*>& GetRegionProvinces(std::int32_t region);
CList<CProvince*>& GetAreaProvinces(TQArea area);
/// The named areas touching an area 0..121 over land, each once.
CList<TQArea>& GetNeighbourAreas(TQArea area);

/// Empties the area province lists, the neighbouring-area lists and the region lists.
void ClearAreaLists();
/// Appends the province to the lists of its region and its area.
void AddProvinceToAreaLists(CProvince& province);
/// For every land province 1..1003 with an area, records the areas of its land movement
/// neighbours in other areas, from the neighbours the provinces hold now.
void BuildAreaNeighbourLists();
