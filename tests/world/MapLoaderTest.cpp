/** @file MapLoaderTest.cpp Tests of the headless map load: province boxes from map\boundbox.tbl and the province centres (the whole load runs on the demo data at start-up). */
#include "world/MapLoader.h"

#include "MapRasterHelpers.h"
#include "support/TempDataFolder.h"
#include "world/ProvinceTable.h"

#include <gtest/gtest.h>

namespace {

class MapLoaderTest : public ::testing::Test {
protected:
    void TearDown() override { DeleteProvinceTable(); }

    TempDataFolder folder_;
};

TEST_F(MapLoaderTest, BoxesReachTheProvincesAndGiveTheirCentres)
{
    std::vector<MapBox> boxes(kBoundBoxCount);
    boxes[1] = {100, 200, 301, 260};
    boxes[2] = {9001, 10, 9572, 20}; // across the seam
    boxes[1003] = {10, 20, 15, 23};
    const std::vector<std::uint8_t> bytes = EncodeBoundBoxes(boxes);
    folder_.Write("map/boundbox.tbl", std::string(bytes.begin(), bytes.end()));
    CreateProvinceTable();
    LoadBoundingBoxes();

    EXPECT_EQ(GetProvince(2)->GetBoundingBox().right, 9572);
    struct Case {
        std::int32_t id, x, y;
    };
    const Case cases[] = {
        {1, 200, 230}, {-1, 200, 230}, // -1 reads as province 1
        {2, 9286, 15},                 // east of 9471 is for the users to wrap
        {0, 4736, 3008},               // no pixels: the empty box's centre
        {1003, 12, 21},                // halves truncate
    };
    for (const Case& c : cases) {
        const CProvince::Point centre = GetProvinceCenter(c.id);
        EXPECT_EQ(centre.x, c.x) << c.id;
        EXPECT_EQ(centre.y, c.y) << c.id;
    }
}

TEST_F(MapLoaderTest, ABoxOutsideTheMapStopsTheStartBeforeAnyProvinceTakesIt)
{
    struct Case {
        MapBox box;
        const char* values;
    };
    const Case cases[] = {
        {{-7, 10, 0, 20}, "-7, 10, 0, 20"},                              // left before the map
        {{9472, 10, 9500, 20}, "9472, 10, 9500, 20"},                     // left past the map
        {{100, 10, 100, 20}, "100, 10, 100, 20"},                         // no width
        {{100, 10, 9573, 20}, "100, 10, 9573, 20"},                       // wider than the map
        {{100, -1, 200, 20}, "100, -1, 200, 20"},                         // above the map
        {{100, 30, 200, 20}, "100, 30, 200, 20"},                         // bottom above top
        {{100, 10, 200, 6016}, "100, 10, 200, 6016"},                     // below the map
        {{-2147483647, 0, 2147483647, 0}, "-2147483647, 0, 2147483647, 0"}, // its centre would overflow
    };
    for (const Case& c : cases) {
        std::vector<MapBox> boxes(kBoundBoxCount);
        boxes[1] = {100, 200, 301, 260};
        boxes[7] = c.box;
        const std::vector<std::uint8_t> bytes = EncodeBoundBoxes(boxes);
        folder_.Write("map/boundbox.tbl", std::string(bytes.begin(), bytes.end()));
        CreateProvinceTable();
        EXPECT_EQ(FatalTextOf([] { LoadBoundingBoxes(); }),
            std::string("Map file map\\boundbox.tbl: province 7 has the box ") + c.values + ", which lies outside the map");
        EXPECT_EQ(GetProvince(1)->GetBoundingBox().right, 0) << c.values;
    }
    // A box exactly one map wide, from the last column on, is the widest there can be.
    std::vector<MapBox> boxes(kBoundBoxCount);
    boxes[7] = {9471, 0, 18943, 6015};
    const std::vector<std::uint8_t> bytes = EncodeBoundBoxes(boxes);
    folder_.Write("map/boundbox.tbl", std::string(bytes.begin(), bytes.end()));
    LoadBoundingBoxes();
    EXPECT_EQ(GetProvinceCenter(7).x, 14207);
}

TEST_F(MapLoaderTest, MissingOrShortBoxFileStopsTheStart)
{
    EXPECT_EQ(FatalTextOf([] { LoadMapFiles(); }), "Map file map\\boundbox.tbl is missing");
    folder_.Write("map/boundbox.tbl", std::string(16000, '\0'));
    EXPECT_EQ(FatalTextOf([] { LoadMapFiles(); }), "Map file map\\boundbox.tbl holds 16000 bytes, 16064 expected");
}

} // namespace
