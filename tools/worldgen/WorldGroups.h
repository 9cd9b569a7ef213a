/** @file WorldGroups.h The named groups of the demo world's provinces (regions, areas, cultures, duchies, kingdoms) and the ids the provinces take. */
#pragma once

#include "WorldProvinces.h"

#include <cstdint>
#include <vector>

/// What each planned province belongs to, by its index in the plan.
struct ProvinceGroups {
    std::vector<int> id;       ///< its province id 1..1003
    std::vector<int> region;   ///< region index of the game's tables
    std::vector<int> area;     ///< area index of the game's tables
    std::vector<int> culture;  ///< culture index, 0 for water
    std::vector<int> duchy;    ///< title ids, 0 for water
    std::vector<int> kingdom;
};

/// Groups the provinces: every area, culture, duchy and kingdom is a set of counties
/// connected over land, or across a strait for the islands; regions, cultures and
/// kingdoms are made of whole areas, duchies lie inside areas, and each culture is
/// spoken in one or a few neighbouring areas. The sea zones form the sea areas, every
/// river is an area of its own and the lakes share one. Then numbers the provinces:
/// counties first region by region, then the sea zones, the lakes and the rivers, but
/// for the ids the game links by fixed extra neighbour pairs, which go to counties
/// facing each other across a strait.
ProvinceGroups GroupProvinces(const ProvincePlan& plan);
