/** @file AreaLists.h The province lists that group the provinces by region and area, and the areas that touch each other. */
#pragma once

#include "data/CList.h"
#include "world/AreaNames.h"

#include <cstdint>

class CProvince;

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
