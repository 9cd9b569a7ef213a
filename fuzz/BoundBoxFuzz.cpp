/** @file BoundBoxFuzz.cpp Fuzzing the province boxes of map\boundbox.tbl. */
#include "FuzzTarget.h"

#include "world/MapFiles.h"
#include "world/MapLoader.h"
#include "world/ProvinceTable.h"

// Loads the input as the box file; every centre of an accepted file is computed
// without overflow and lies within a map and a half of the origin (a box across the
// seam runs on past x 9471).
BRANNOCH_FUZZ_TARGET(BoundBoxFuzz)
{
    CreateProvinceTable();
    WriteFuzzFile("map\\boundbox.tbl", FuzzText(data, size));
    if (ReadsWithoutFatalError([] { LoadBoundingBoxes(); })) {
        for (std::int32_t id = -1; id < kProvinceCount; ++id) {
            const CProvince::Point centre = GetProvinceCenter(id);
            FuzzRequire(centre.x >= 0 && centre.x < 2 * kMapWidth && centre.y >= 0 && centre.y < 2 * kMapHeight,
                "a province's centre lies on the map or past its seam");
        }
    }
    return 0;
}
