/** @file MapFuzzChecks.h What the map-file fuzz targets require of the provinces they loaded. */
#pragma once

#include "FuzzTarget.h"

#include "world/CProvince.h"
#include "world/ProvinceTable.h"

/// Every neighbour a province holds, by adjacency or by spreading, is a slot of the
/// province table: look-ups through them stay within ids 0..1007.
inline void RequireNeighboursInTable()
{
    for (std::int32_t id = 0; id < kProvinceSlotCount; ++id) {
        CProvince* province = GetProvince(id);
        for (const AdjacencyRecord& record : province->GetNeighbours()) {
            FuzzRequire(record.neighbour < static_cast<std::uint32_t>(kProvinceSlotCount),
                "every neighbour is a slot of the province table");
        }
        for (const std::int32_t neighbour : province->GetSpreadNeighbours()) {
            FuzzRequire(neighbour >= 0 && neighbour < kProvinceSlotCount,
                "every spread neighbour is a slot of the province table");
        }
    }
}
