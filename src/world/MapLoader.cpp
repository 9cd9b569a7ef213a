/** @file MapLoader.cpp The start-up load of the map files that the game needs without a display, and the province centres. */
#include "world/MapLoader.h"

#include "world/CGameMapProvince.h"
#include "world/MapFiles.h"
#include "world/ProvinceTable.h"

#include <vector>

void LoadBoundingBoxes()
{
    const std::vector<MapBox> boxes = DecodeBoundBoxes(ReadMapFile("map\\boundbox.tbl", kBoundBoxFileSize));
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
    provinces.LoadProvinces();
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
