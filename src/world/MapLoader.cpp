/** @file MapLoader.cpp The start-up load of the map files that the game needs without a display, and the province centres. */
#include "world/MapLoader.h"

#include "data/FatalError.h"
#include "world/CGameMap.h"
#include "world/CGameMapProvince.h"
#include "world/MapFiles.h"
#include "world/ProvinceTable.h"

#include <vector>

namespace {

constexpr const char* kBoundBoxFile = "map\\boundbox.tbl";

/// A box the map-building tool can have written: the empty record of a province
/// without pixels, or one that starts on the map, is at most one map wide (it may run
/// on past the seam) and lies within the map's height. The centres and every test
/// against the view compute with these values, so a wild box would overflow them.
bool IsMapBox(const MapBox& box)
{
    if (box == MapBox{}) {
        return true;
    }
    return box.left >= 0 && box.left < kMapWidth && box.right > box.left && box.right - box.left <= kMapWidth
        && box.top >= 0 && box.top <= box.bottom && box.bottom < kMapHeight;
}

} // namespace

void LoadBoundingBoxes()
{
    const std::vector<MapBox> boxes = DecodeBoundBoxes(ReadMapFile(kBoundBoxFile, kBoundBoxFileSize));
    for (std::int32_t id = 0; id < kBoundBoxCount; ++id) {
        const MapBox& box = boxes[id];
        if (!IsMapBox(box)) {
            FatalError("Map file %s: province %d has the box %d, %d, %d, %d, which lies outside the map", kBoundBoxFile,
                id, box.left, box.top, box.right, box.bottom);
        }
    }
    for (std::int32_t id = 0; id < kBoundBoxCount; ++id) {
        const MapBox& box = boxes[id];
        GetProvince(id)->SetBoundingBox({box.left, box.top, box.right, box.bottom});
    }
}

int LoadMapFiles()
{
    CreateProvinceTable();
    LoadBoundingBoxes();
    CGameMapProvince provinces;
    // The named areas find their neighbours through the neighbours the provinces
    // hold when the list is read, so the adjacency comes first as well.
    provinces.LoadAdjacency("map\\adjacent.tbl");
    CGameMap* map = GetGameMap();
    if (map != nullptr) {
        map->LoadDisplayFiles();
    }
    provinces.LoadProvinces();
    if (map != nullptr) {
        map->SetUpDisplay();
    }
    return 1;
}

CProvince::Point GetProvinceCenter(std::int32_t id)
{
    if (id == -1) {
        id = 1;
    }
    const CProvince* province = GetProvince(id);
    if (province == nullptr) {
        return {};
    }
    const CProvince::Box& box = province->GetBoundingBox();
    return {box.left + (box.right - box.left) / 2, box.top + (box.bottom - box.top) / 2};
}
