/** @file MapFilesTest.cpp Tests of the map file layouts: exact sizes, little-endian numbers and the refusal of short files. */
#include "world/MapFiles.h"

#include "MapRasterHelpers.h"
#include "data/ByteOrder.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

TEST(MapFilesTest, TileGridsAtTheThreeZoomLevels)
{
    struct Case {
        int level;
        std::int32_t columns, rows;
        std::size_t tableSize;
    };
    // Each level halves both sides of the grid, and the table takes three bytes a tile: 296 x 188
    // x 3 = 166944, and 74 x 47 x 3 = 10434.
    const Case cases[] = {{0, 296, 188, 166944}, {1, 148, 94, 41736}, {2, 74, 47, 10434}};
    for (const Case& c : cases) {
        EXPECT_EQ(GetTileGridColumns(c.level), c.columns) << c.level;
        EXPECT_EQ(GetTileGridRows(c.level), c.rows) << c.level;
        EXPECT_EQ(GetTileOffsetTableSize(c.level), c.tableSize) << c.level;
    }
    // Levels end at 2, so 3 has to raise the fatal error instead of giving a size.
    EXPECT_FALSE(FatalTextOf([] { GetTileGridRows(3); }).empty());
}

TEST(MapFilesTest, BoundingBoxesOfNoPixelsAndTheirBytes)
{
    std::vector<MapBox> boxes(kBoundBoxCount);
    // 1003 is the last of the 1004 boxes of 16 bytes. The negative bottom edge shows that the
    // numbers are signed: -2 is stored as FE FF FF FF, so the block's last byte is FF.
    boxes[1003] = {9400, 10, 9572, -2};
    const std::vector<std::uint8_t> bytes = EncodeBoundBoxes(boxes);
    ASSERT_EQ(bytes.size(), 16064U);
    // A default box has its left edge beyond its right, which marks a province without pixels.
    // 9472 is 0x2500, stored low byte first as 00 25.
    const std::vector<std::uint8_t> empty = {0x00, 0x25, 0, 0, 0x80, 0x17, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 16), empty); // 9472, 6016, 0, 0
    EXPECT_EQ(LoadI32(&bytes[1003 * 16 + 8]), 9572);
    EXPECT_EQ(bytes[1003 * 16 + 15], 0xFF);
    EXPECT_EQ(DecodeBoundBoxes(bytes), boxes);

    EXPECT_FALSE(FatalTextOf([] { EncodeBoundBoxes(std::vector<MapBox>(3)); }).empty());
}

TEST(MapFilesTest, IdGridTileOffsetsAndTileIndexAreLittleEndian)
{
    std::vector<std::uint32_t> grid(kIdGridWords);
    // Four different bytes, so that a swapped order cannot pass unseen.
    grid[1] = 0x01020304;
    const std::vector<std::uint8_t> gridBytes = EncodeIdGrid(grid);
    ASSERT_EQ(gridBytes.size(), 40960U);
    EXPECT_EQ(gridBytes[4], 0x04);
    EXPECT_EQ(gridBytes[7], 0x01);
    EXPECT_EQ(DecodeIdGrid(gridBytes), grid);

    std::vector<std::uint32_t> offsets(74 * 47);
    // The values run from 0xFFF000 to 0xFFFD95, close to the three-byte limit. Entry 1 is 0xFFF001
    // and fills bytes 3 to 5 as 01 F0 FF.
    std::iota(offsets.begin(), offsets.end(), 0xFFF000U);
    std::vector<std::uint8_t> table = EncodeTileOffsetTable(2, offsets);
    ASSERT_EQ(table.size(), 10434U);
    EXPECT_EQ(table[3], 0x01);
    EXPECT_EQ(table[4], 0xF0);
    EXPECT_EQ(table[5], 0xFF);
    table.resize(table.size() + 4); // the data size and records follow in a tile file
    EXPECT_EQ(DecodeTileOffsetTable(2, table), offsets);
    table.resize(10433);
    EXPECT_NE(FatalTextOf([&] { DecodeTileOffsetTable(2, table); }).find("offset table"), std::string::npos);
    // The first value that no longer fits in three bytes; the error has to name its tile.
    offsets[5] = 0x1000000;
    EXPECT_NE(FatalTextOf([&] { EncodeTileOffsetTable(2, offsets); }).find("Tile 5"), std::string::npos);

    std::vector<std::uint8_t> index(kTileIndexFileSize);
    ASSERT_EQ(index.size(), 111296U);
    // Entries are two bytes each and run down a column of 188 rows before the next column starts,
    // so column 1, row 0 is entry 188.
    index[2 * 188] = 0x07; // column 1, row 0: texture column 7, row 2
    index[2 * 188 + 1] = 0x02;
    EXPECT_EQ(DecodeTileIndex(index)[188], 0x0207);
}

TEST(MapFilesTest, MissingOrWrongSizedFilesStopTheLoad)
{
    TempDataFolder folder;
    EXPECT_EQ(FatalTextOf([] { ReadMapFile("map\\boundbox.tbl", kBoundBoxFileSize); }),
        "Map file map\\boundbox.tbl is missing");
    // One byte short here and one too many below: the size must match exactly.
    folder.Write("map/boundbox.tbl", std::string(16063, '\0'));
    EXPECT_EQ(FatalTextOf([] { ReadMapFile("map\\boundbox.tbl", kBoundBoxFileSize); }),
        "Map file map\\boundbox.tbl holds 16063 bytes, 16064 expected");
    folder.Write("map/boundbox.tbl", std::string(16065, '\0'));
    EXPECT_FALSE(FatalTextOf([] { ReadMapFile("map\\boundbox.tbl", kBoundBoxFileSize); }).empty());
    // Bytes of 0x01 make no box on the map, yet they pass, because ReadMapFile checks the size and
    // not the contents.
    folder.Write("map/boundbox.tbl", std::string(16064, '\x01'));
    EXPECT_EQ(ReadMapFile("map\\boundbox.tbl", kBoundBoxFileSize).size(), 16064U);
}

TEST(MapFilesTest, ATileIndexEntryOutsideTheTextureBitmapStopsTheLoad)
{
    TempDataFolder folder;
    // A texture of 4 x 2 cells (128 x 64 pixels): columns 0..3, rows 0..1.
    std::string index(kTileIndexFileSize, '\0');
    // The last cell that is still allowed, column 3 and row 1, in the entry of tile column 2, row
    // 0.
    index[2 * 188 * 2] = 3;
    index[2 * 188 * 2 + 1] = 1;
    folder.Write("map/index.tbl", index);
    EXPECT_EQ(ReadTileIndex(128, 64)[2 * 188], 0x0103);
    // Each pair is one past the end on one axis and zero on the other, so both limits are tested
    // separately.
    const std::pair<int, int> outside[] = {{4, 0}, {0, 2}};
    for (const auto& [column, row] : outside) {
        // Both bytes are rewritten each time, so nothing of the previous bad pair remains.
        index[(2 * 188 + 5) * 2] = static_cast<char>(column);
        index[(2 * 188 + 5) * 2 + 1] = static_cast<char>(row);
        folder.Write("map/index.tbl", index);
        EXPECT_EQ(FatalTextOf([] { ReadTileIndex(128, 64); }),
            "Map file map/index.tbl: tile column 2, row 5 names texture cell " + std::to_string(column) + ", "
                + std::to_string(row) + " outside the 4 x 2 cells of map/tiles.bmp");
    }
}

} // namespace
