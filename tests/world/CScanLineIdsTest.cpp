/** @file CScanLineIdsTest.cpp Tests of the run-length province raster: lookups, spans, nearest land, counts and the checks of map\id.tbl. */
#include "world/CScanLineIds.h"

#include "MapRasterHelpers.h"
#include "data/ByteOrder.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>

namespace {

class ScanLineIdsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        BuildRaster(raster_, {{5, {{0, 7}, {100, 8}, {9000, 9}}}, {6015, {{0, 3}}}});
    }

    CScanLineIds raster_;
};

TEST_F(ScanLineIdsTest, GetIdWrapsXAndGivesNothingOffTheMap)
{
    struct Case {
        int x, y, id;
    };
    // The x is taken modulo the width of 9472, so -9473 becomes 9471. The y does not wrap: a line
    // above or below the map gives 0.
    const Case cases[] = {
        {0, 5, 7}, {99, 5, 7}, {100, 5, 8}, {8999, 5, 8}, {9000, 5, 9},
        {9471, 5, 9},  // the last real run, not the end entry
        {-1, 5, 9},    // west of the seam is its east side
        {9472, 5, 7},  // and east of it the west side
        {-9473, 5, 9}, // far beyond still wraps
        {50, 4, 0}, {50, 6015, 3},
        {50, -1, 0}, {50, 6016, 0}, {50, -100000, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(raster_.GetId(c.x, c.y), c.id) << c.x << ", " << c.y;
    }
    EXPECT_EQ(CScanLineIds().GetId(0, 0), 0);
}

TEST_F(ScanLineIdsTest, GetSpanContinuesAcrossTheSeamAndClampsLines)
{
    std::array<std::uint32_t, 4> out {};
    raster_.GetSpan(9470, 5, out.data(), 4);
    EXPECT_EQ(out, (std::array<std::uint32_t, 4> {9, 9, 7, 7}));
    raster_.GetSpan(98, 5, out.data(), 4);
    EXPECT_EQ(out, (std::array<std::uint32_t, 4> {7, 7, 8, 8}));
    // Unlike GetId, a span clamps its line, so 7000 reads the last one, 6015.
    raster_.GetSpan(0, 7000, out.data(), 4);
    EXPECT_EQ(out, (std::array<std::uint32_t, 4> {3, 3, 3, 3}));

    // A span longer than the map comes round to its own start again.
    std::vector<std::uint32_t> whole(kMapWidth + 2);
    // From x 9000 there are 472 pixels to the seam, so index 471 is x 9471, index 472 is x 0, and
    // index 9472 is x 9000 again.
    raster_.GetSpan(9000, 5, whole.data(), static_cast<std::int32_t>(whole.size()));
    EXPECT_EQ(whole[471], 9U);
    EXPECT_EQ(whole[472], 7U);
    EXPECT_EQ(whole[kMapWidth], 9U);
}

TEST_F(ScanLineIdsTest, FindNearestLandSkipsWaterBordersAndTheExcludedProvince)
{
    // Line 100: sea 50 up to x 990, border pixels, then land 20; lines 95 and 105: one
    // pixel of land 21 and 22 at x 1000.
    CScanLineIds raster;
    BuildRaster(raster, {
        {100, {{0, 50}, {990, 1004}, {1000, 20}, {1010, 50}}},
        {95, {{0, 50}, {1000, 21}, {1001, 50}}},
        {105, {{0, 50}, {1000, 22}, {1001, 50}}},
        {300, {{0, 50}}},
    });
    // Only id 50 is marked as water. The border pixels of id 1004 and the id 0 of the unlisted
    // lines are not marked, yet the search must not take either for land.
    std::vector<std::uint8_t> isWater(kMapIdCount, 0);
    isWater[50] = 1;
    EXPECT_EQ(raster.FindNearestLand(1000, 100, 0, isWater), 20);
    EXPECT_EQ(raster.FindNearestLand(985, 100, 0, isWater), 20);
    // 21 and 22 lie five rows away on either side: the first in row order wins.
    EXPECT_EQ(raster.FindNearestLand(1000, 100, 20, isWater), 21);
    // Id 33 occurs nowhere in this raster, so the result can only be the excluded id handed back
    // when no land is found.
    EXPECT_EQ(raster.FindNearestLand(1000, 300, 33, isWater), 33); // open sea
}

TEST_F(ScanLineIdsTest, CountIdsInSquare)
{
    std::vector<std::uint32_t> counts(kMapIdCount, 99);
    EXPECT_EQ(raster_.CountIdsInSquare(10, 5, 1, counts.data()), 1);
    EXPECT_EQ(counts[7], 1U);
    EXPECT_EQ(counts[0], 0U); // zeroed first
    EXPECT_EQ(raster_.CountIdsInSquare(96, 3, 8, counts.data()), 2);
    EXPECT_EQ(counts[7], 4U);
    EXPECT_EQ(counts[8], 4U);
    EXPECT_EQ(counts[0], 56U);
    // The counts may be null when only the number of different ids is wanted.
    EXPECT_EQ(raster_.CountIdsInSquare(9468, 5, 8, nullptr), 2); // across the seam
}

TEST_F(ScanLineIdsTest, FileRoundTripsLittleEndian)
{
    const std::vector<std::uint8_t> bytes = raster_.Encode();
    const std::uint32_t runs = 6016 * 2 + 2 + 0;
    ASSERT_EQ(bytes.size(), CScanLineIds::kHeaderSize + runs * 4);
    EXPECT_EQ(LoadU32(bytes.data()), runs);
    EXPECT_EQ(LoadU32(bytes.data() + 4 + 6 * 4), 10U + 4U); // line 6 follows the four runs of line 5
    const std::uint8_t* line5 = bytes.data() + CScanLineIds::kHeaderSize + 10 * 4;
    EXPECT_EQ(LoadI16(line5 + 4), 100);
    EXPECT_EQ(LoadI16(line5 + 6), 8);

    TempDataFolder folder;
    folder.Write("map/id.tbl", std::string(bytes.begin(), bytes.end()));
    CScanLineIds loaded("map\\id.tbl");
    EXPECT_EQ(loaded.GetId(-1, 5), 9);
    EXPECT_EQ(loaded.Encode(), bytes);
}

TEST_F(ScanLineIdsTest, RefusesFilesThatBreakTheLayout)
{
    const std::vector<std::uint8_t> good = raster_.Encode();
    const std::size_t line5 = CScanLineIds::kHeaderSize + 10 * 4; // first run of line 5
    const std::size_t last = good.size() - 4;                      // end entry of line 6015
    struct Case {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> damage;
        const char* message;
    };
    const Case cases[] = {
        {"shorter than its header", [](auto& b) { b.resize(100); }, "less than its 24068-byte header"},
        {"run count too large", [](auto& b) { StoreU32(b.data(), LoadU32(b.data()) + 1); }, "runs need"},
        {"one run missing", [](auto& b) { b.resize(b.size() - 4); }, "runs need"},
        {"line start beyond the runs", [](auto& b) { StoreU32(b.data() + 4 + 9 * 4, 1000000); },
            "scan line 9 starts at run 1000000"},
        {"line start back into another line", [](auto& b) { StoreU32(b.data() + 4 + 6 * 4, 0); },
            "scan line 6 starts at run 0"},
        {"first run not at 0", [line5](auto& b) { StoreI16(b.data() + line5, 4); }, "scan line 5 begins at x 4"},
        {"id above 1004", [line5](auto& b) { StoreI16(b.data() + line5 + 6, 1005); }, "has id 1005 at x 100"},
        {"negative id", [line5](auto& b) { StoreI16(b.data() + line5 + 2, -3); }, "has id -3 at x 0"},
        {"runs out of order", [line5](auto& b) { StoreI16(b.data() + line5 + 8, 50); },
            "has a run at x 50 after x 100"},
        {"last line without its end", [last](auto& b) { StoreI16(b.data() + last, 9471); },
            "scan line 6015 does not end at x 9472"},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes = good;
        c.damage(bytes);
        CScanLineIds raster;
        const std::string text = FatalTextOf([&] { raster.SetFromBytes(bytes, "map\\id.tbl"); });
        EXPECT_NE(text.find("Map raster map\\id.tbl"), std::string::npos) << c.what << ": " << text;
        EXPECT_NE(text.find(c.message), std::string::npos) << c.what << ": " << text;
        // A refused file must leave the raster unloaded, with no part of the bad data in use.
        EXPECT_FALSE(raster.IsLoaded()) << c.what;
    }

    // The new data folder is empty, so the constructor finds no file to read.
    TempDataFolder folder;
    EXPECT_EQ(FatalTextOf([] { CScanLineIds("map\\id.tbl"); }), "Map file map\\id.tbl is missing");
}

} // namespace
