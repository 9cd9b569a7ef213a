/** @file AdjacencyLoading.cpp The adjacency file and the extra pairs put into the province table. */
#include "world/AdjacencyLoading.h"

#include "data/DebugLog.h"
#include "world/AdjacencyTable.h"
#include "world/CProvince.h"
#include "world/MapFiles.h"
#include "world/ProvinceTable.h"

// Decodes the file, then gives each province its count of records and its movement count, the
// length of the run before the first river. Terrains must be set beforehand, as that run is found
// by each neighbour's terrain. With records land, land, river the counts are 3 and 2, and all
// three records are stored.
int LoadAdjacencyFile(const char* path)
{
    const AdjacencyTable table = DecodeAdjacencyTable(ReadWholeMapFile(path), path);
    CProvince* const none = GetProvince(0);
    none->SetNeighbourCounts(0, 0);
    for (std::int32_t p = 1; p <= kProvinceCount - 1; ++p) {
        CProvince* const province = GetProvince(p);
        const std::uint32_t first = table.offsets[static_cast<std::size_t>(p)];
        const auto count = static_cast<std::int32_t>(table.offsets[static_cast<std::size_t>(p) + 1] - first);
        std::int32_t movement = 0;
        while (movement < count
               && GetProvince(static_cast<std::int32_t>(table.records[first + static_cast<std::uint32_t>(movement)].neighbour))
                          ->GetTerrain()
                      != kTerrainRiver) {
            ++movement;
        }
        province->SetNeighbourCounts(count, movement);
        for (std::int32_t i = 0; i < count; ++i) {
            province->SetAdjacency(i, table.records[first + static_cast<std::uint32_t>(i)]);
        }
        // A province whose records are all rivers is logged too, since its movement count is 0.
        if (movement < 1) {
            DebugMessage("#%d have no neighbours!\n", p);
        }
    }
    return 1;
}

// Belongs after LoadAdjacencyFile, which sets the neighbour counts afresh.
void AddExtraNeighbours()
{
    for (const ExtraNeighbour& pair : GetExtraNeighbours()) {
        GetProvince(pair.province)->AddAdjacency({pair.neighbour, 0, 0});
    }
}
