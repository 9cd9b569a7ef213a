/** @file IdGridBuilderTest.cpp Tests of the builder of map\idgrid.tbl. */
#include "world/IdGridBuilder.h"

#include "MapRasterHelpers.h"
#include "world/CScanLineIds.h"
#include "world/MapFiles.h"

#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

/// The ids a cell lists, up to its first 0 word after word 0.
std::vector<std::uint32_t> CellIds(const std::vector<std::uint32_t>& words, int cell)
{
    std::vector<std::uint32_t> ids;
    for (std::size_t at = cell * kIdGridCellWords + 1; at < words.size() && words[at] != 0; ++at) {
        ids.push_back(words[at]);
    }
    return ids;
}

TEST(IdGridBuilderTest, CellsListTheProvincesWithin256PixelsOfTheirSquares)
{
    // Line 100 lies in row 0 of the squares, line 2047 in row 0 but within 256 pixels of
    // row 1, line 6015 in row 2 (the squares of row 2 reach past the map's last line).
    CScanLineIds raster;
    BuildRaster(raster, {
        {100, {{0, 0}, {10, 30}, {11, 0}, {2303, 20}, {2304, 21}, {2305, 0}, {9400, 40}, {9401, 1004}, {9402, 0}}},
        {2047, {{0, 0}, {5000, 50}, {5001, 0}, {5100, 10}, {5101, 0}}},
        {6015, {{0, 0}, {8191, 60}, {8192, 0}}},
    });
    const std::vector<std::uint32_t> words = BuildIdGrid(raster);
    ASSERT_EQ(words.size(), kIdGridWords);

    struct Case {
        int cell;
        std::vector<std::uint32_t> ids;
    };
    const Case cases[] = {
        // 40 lies across the seam from the first column, 30 from the last; 20 lies
        // within reach of the first column, 21 not; 1004 is no province.
        {0, {20, 30, 40}},
        {4, {20, 21}},
        {16, {30, 40}},
        {8, {10, 50}},
        {9, {10, 50}},
        {14, {60}},
        {18, {60}},
        {1, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CellIds(words, c.cell), c.ids) << c.cell;
    }
    for (int cell = 0; cell < 40; ++cell) {
        EXPECT_EQ(words[cell * kIdGridCellWords], 0U) << cell;
        const bool unused = cell % 4 == 3 || cell >= 20;
        for (std::size_t at = 1; unused && at < kIdGridCellWords; ++at) {
            ASSERT_EQ(words[cell * kIdGridCellWords + at], 0U) << cell;
        }
    }
}

TEST(IdGridBuilderTest, ACellOfMoreThan255ProvincesCannotBeStored)
{
    for (const int count : {255, 256}) {
        LineRuns runs;
        for (int i = 0; i < count; ++i) {
            runs.push_back({static_cast<std::int16_t>(2 * i), static_cast<std::int16_t>(1 + i)});
        }
        runs.push_back({static_cast<std::int16_t>(2 * count), 0});
        CScanLineIds raster;
        BuildRaster(raster, {{3000, runs}});
        if (count == 255) {
            const std::vector<std::uint32_t> words = BuildIdGrid(raster);
            EXPECT_EQ(words[kIdGridCellWords + 255], 255U);
            EXPECT_EQ(words[2 * kIdGridCellWords], 0U); // the next cell's word 0 ends the list
        } else {
            EXPECT_EQ(FatalTextOf([&] { BuildIdGrid(raster); }),
                "Id grid cell 1 (the square from x -256, y 1792) cannot fit more than 255 provinces");
        }
    }
}

TEST(IdGridBuilderTest, TheBuildStepWritesTheGridLittleEndian)
{
    CScanLineIds raster;
    BuildRaster(raster, {{5, {{0, 0}, {7, 258}, {8, 0}}}});
    // A folder of its own: other runs of the tests may build theirs at the same time.
    const TempDataFolder temp;
    const std::filesystem::path& folder = temp.Root();
    const std::string path = (folder / "idgrid.tbl").string();

    BuildIdGridFile(raster, path);
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(ReadPlainFile(path, bytes));
    ASSERT_EQ(bytes.size(), kIdGridFileSize);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 4, bytes.begin() + 12),
        (std::vector<std::uint8_t>{0x02, 0x01, 0, 0, 0, 0, 0, 0}));

    const std::string nowhere = (folder / "none" / "idgrid.tbl").string();
    EXPECT_EQ(FatalTextOf([&] { BuildIdGridFile(raster, nowhere); }), "Id grid " + nowhere + " could not be written");
}

} // namespace
