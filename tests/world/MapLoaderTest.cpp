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
    boxes[1003] = {-7, -3, 0, 0};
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
        {1003, -4, -2},                // halves truncate toward zero
    };
    for (const Case& c : cases) {
        const CProvince::Point centre = GetProvinceCenter(c.id);
        EXPECT_EQ(centre.x, c.x) << c.id;
        EXPECT_EQ(centre.y, c.y) << c.id;
    }
}

TEST_F(MapLoaderTest, MissingOrShortBoxFileStopsTheStart)
{
    EXPECT_EQ(FatalTextOf([] { LoadMapFiles(); }), "Map file map\\boundbox.tbl is missing");
    folder_.Write("map/boundbox.tbl", std::string(16000, '\0'));
    EXPECT_EQ(FatalTextOf([] { LoadMapFiles(); }), "Map file map\\boundbox.tbl holds 16000 bytes, 16064 expected");
}

} // namespace
