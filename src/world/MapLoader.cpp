/** @file MapLoader.cpp The start-up load of the map files that the game needs without a display, and the province centres. */
#include "world/MapLoader.h"

#include "world/MapFiles.h"
#include "world/ProvinceTable.h"

#include <vector>

int LoadMapFiles()
{
    CreateProvinceTable();
    const std::vector<MapBox> boxes = DecodeBoundBoxes(ReadMapFile("map\\boundbox.tbl", kBoundBoxFileSize));
    for (std::int32_t id = 0; id < kBoundBoxCount; ++id) {
        const MapBox& box = boxes[id];
        GetProvince(id)->SetBoundingBox({box.left, box.top, box.right, box.bottom});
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
