/** @file CMapTileEncoderTest.cpp Tests of the map tile encoder: tile records, reduction, hole filling, border codes, light and the tile file. */
#include "world/CMapTileEncoder.h"

#include "MapRasterHelpers.h"
#include "TileRecordReader.h"
#include "data/ByteOrder.h"
#include "world/CScanLineIds.h"
#include "world/MapFiles.h"
#include "world/TerrainTable.h"
#include "world/TileLight.h"

#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <iterator>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kSide = CMapTileEncoder::kTileSide;
using Bytes = std::vector<std::uint8_t>;

// ---------------------------------------------------------------- the world of a test

/// Lines from..to (included) with the same runs.
void PutLines(std::map<int, LineRuns>& lines, int from, int to, const LineRuns& runs)
{
    for (int y = from; y <= to; ++y) {
        lines[y] = runs;
    }
}

/// The runs of a line given pixel by pixel from x 0; the rest of the line is province 0.
LineRuns PixelRuns(const std::vector<int>& pixels)
{
    LineRuns runs;
    for (std::size_t x = 0; x < pixels.size(); ++x) {
        if (runs.empty() || runs.back().id != pixels[x]) {
            runs.push_back({static_cast<std::int16_t>(x), static_cast<std::int16_t>(pixels[x])});
        }
    }
    runs.push_back({static_cast<std::int16_t>(pixels.size()), 0});
    return runs;
}

class MapTileEncoderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        terrains_.fill(kTerrainOcean);
        borders_.assign(static_cast<std::size_t>(kMapWidth) * kMapHeight, 0);
    }
    /// Clears the borders set so far, for the next case of a table.
    void ClearBorders()
    {
        for (const std::size_t at : borderPixels_) {
            borders_[at] = 0;
        }
        borderPixels_.clear();
    }

    void SetTerrain(std::initializer_list<int> ids, int terrain)
    {
        for (const int id : ids) {
            terrains_[static_cast<std::size_t>(id)] = terrain;
        }
    }
    void SetNeighbours(int id, const std::vector<int>& neighbours) { neighbours_[id] = neighbours; }
    /// The neighbours set so far as the adjacency file lists them.
    AdjacencyTable Adjacency() const
    {
        AdjacencyTable table;
        for (int id = 0; id < kAdjacencyEntryCount - 1; ++id) {
            table.offsets.push_back(static_cast<std::uint32_t>(table.records.size()));
            const auto found = neighbours_.find(id);
            if (found != neighbours_.end()) {
                for (const int neighbour : found->second) {
                    table.records.push_back({static_cast<std::uint32_t>(neighbour), 0, 0});
                }
            }
        }
        table.offsets.push_back(static_cast<std::uint32_t>(table.records.size()));
        return table;
    }
    /// A shading image of the scale, all of one byte.
    static Bytes FlatShading(int scale, std::uint8_t shade = 128)
    {
        return Bytes(static_cast<std::size_t>(kMapWidth / scale) * (kMapHeight / scale), shade);
    }
    void SetBorder(int x, int fromY, int toY, std::uint8_t value)
    {
        for (int y = fromY; y <= toY; ++y) {
            borderPixels_.push_back(static_cast<std::size_t>(y) * kMapWidth + x);
            borders_[borderPixels_.back()] = value;
        }
    }
    Bytes EncodeTile(const Bytes& shading, int scale = 1, int column = 0, int row = 0)
    {
        Bytes record;
        const AdjacencyTable adjacency = Adjacency();
        CMapTileEncoder(raster_, borders_, terrains_, adjacency).EncodeTile(shading, scale, column, row, record);
        return record;
    }
    CMapTileEncoder::IdGrid Reduce(int mapX, int mapY, int span)
    {
        CMapTileEncoder::IdGrid grid {};
        const AdjacencyTable adjacency = Adjacency();
        CMapTileEncoder(raster_, borders_, terrains_, adjacency).ReduceTileIds(mapX, mapY, grid, span);
        return grid;
    }

    CScanLineIds raster_;
    Bytes borders_;
    std::vector<std::size_t> borderPixels_;
    ProvinceTerrains terrains_ {};
    std::map<int, std::vector<int>> neighbours_;
};

// ---------------------------------------------------------------- light

TEST(TileLightTest, ShadingBytesBecomeDarkness)
{
    const std::pair<int, int> cases[] = {{0, 63}, {1, 63}, {2, 62}, {4, 62}, {128, 31}, {249, 1}, {250, 0},
        {254, 0}, {255, 0}};
    for (const auto& [shade, darkness] : cases) {
        EXPECT_EQ(ShadingToDarkness(static_cast<std::uint8_t>(shade)), darkness) << shade;
    }
}

TEST(TileLightTest, LeafRowsRunFromTheRightHandValueTowardTheLeft)
{
    struct Case {
        const char* what;
        int topLeft, topRight, bottomLeft, bottomRight, level;
        std::vector<std::vector<int>> rows;
    };
    const Case cases[] = {
        {"flat", 9, 9, 9, 9, 1, {{9, 9}, {9, 9}}},
        // The leftmost column stops one step short of the left-hand corner, the last
        // row one step short of the bottom.
        {"across", 0, 10, 0, 10, 1, {{5, 10}, {5, 10}}},
        {"down", 0, 0, 20, 20, 1, {{0, 0}, {10, 10}}},
        // Halves round up.
        {"half up", 0, 1, 0, 1, 1, {{1, 1}, {1, 1}}},
        {"half down", 1, 0, 1, 0, 1, {{1, 0}, {1, 0}}},
        {"level 2", 0, 8, 8, 16, 2, {{2, 4, 6, 8}, {4, 6, 8, 10}, {6, 8, 10, 12}, {8, 10, 12, 14}}},
        {"rounded steps", 0, 3, 0, 3, 2, {{1, 2, 2, 3}, {1, 2, 2, 3}, {1, 2, 2, 3}, {1, 2, 2, 3}}},
    };
    for (const Case& c : cases) {
        const int side = 1 << c.level;
        std::array<std::uint8_t, 8 * 8> block {};
        FillLeafLight(c.topLeft, c.topRight, c.bottomLeft, c.bottomRight, c.level, block.data(), 8);
        std::vector<std::vector<int>> rows(side);
        for (int k = 0; k < side; ++k) {
            for (int j = 0; j < side; ++j) {
                rows[k].push_back(block[k * 8 + j]);
            }
        }
        EXPECT_EQ(rows, c.rows) << c.what;
    }
}

// ---------------------------------------------------------------- tile records

TEST_F(MapTileEncoderTest, AFlatTileOfOneProvinceIsOneLeaf)
{
    std::map<int, LineRuns> lines;
    PutLines(lines, 0, kMapHeight - 1, {{0, 1}});
    BuildRaster(raster_, lines);
    // Palette {1, last}, shape 0x00, no index bytes, one light group holding darkness 31.
    const Bytes leaf = {0x01, 0x80, 0x00, 0x1F, 0x00, 0x00};
    const int tiles[][3] = {{1, 0, 0}, {1, 295, 187}, {2, 147, 93}, {4, 73, 46}, {4, 30, 20}};
    for (const auto& [scale, column, row] : tiles) {
        EXPECT_EQ(EncodeTile(FlatShading(scale), scale, column, row), leaf) << scale << ": " << column << ", " << row;
    }
}

TEST_F(MapTileEncoderTest, ASplitTileWalksLowerRightFirst)
{
    // Province 2 takes the upper-left 8 x 8 samples of province 1's tile.
    std::map<int, LineRuns> lines;
    PutLines(lines, 0, 7, {{0, 2}, {8, 1}});
    PutLines(lines, 8, kMapHeight - 1, {{0, 1}});
    BuildRaster(raster_, lines);

    // Split root; leaves lower right, lower left, upper right; split upper left; its
    // leaves lower right, lower left, upper right (province 1) and upper left (2).
    const Bytes expected = {
        0x01, 0x00, 0x02, 0x80, // palette in the order of first use
        0x11, 0x00,             // shape bits 1 0 0 0 1 0 0 0 0
        0x40,                   // seven 1-bit indices, only the last one 1
        0xDF, 0xF7, 0x7D,       // four lights of 31
        0xDF, 0xF7, 0x01,       // three more, the group filled up with 0
    };
    EXPECT_EQ(EncodeTile(FlatShading(1)), expected);
}

TEST_F(MapTileEncoderTest, RecordsReadBackAtEveryIndexWidth)
{
    // n provinces in a pattern that leaves many 2 x 2 squares split, under shading that
    // changes from sample to sample.
    Bytes shading = FlatShading(1);
    const auto shadeAt = [](int x, int y) { return static_cast<std::uint8_t>(x * x * 5 + y * 40); };
    for (int y = 0; y <= kSide; ++y) {
        for (int x = 0; x <= kSide; ++x) {
            shading[static_cast<std::size_t>(y) * kMapWidth + x] = shadeAt(x, y);
        }
    }
    for (const int n : {1, 2, 3, 4, 5, 16, 17, 40}) {
        const auto idAt = [n](int x, int y) { return 1 + (x * 7 + y * 3) % n; };
        std::map<int, LineRuns> lines;
        for (int y = 0; y < kMapHeight; ++y) {
            std::vector<int> pixels(kSide + 1);
            for (int x = 0; x <= kSide; ++x) {
                pixels[x] = idAt(x, y);
            }
            lines[y] = PixelRuns(pixels);
        }
        BuildRaster(raster_, lines);
        const Bytes record = EncodeTile(shading);
        const ReadTile tile = ReadRecord(record);

        EXPECT_EQ(tile.palette.size(), static_cast<std::size_t>(n));
        EXPECT_EQ(tile.indexWidth, n == 1 ? 0 : n == 2 ? 1 : n <= 4 ? 2 : n <= 16 ? 4 : 8) << n;
        EXPECT_EQ(tile.size, record.size()) << n;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                ASSERT_EQ(tile.values[y * kSide + x], static_cast<std::uint32_t>(idAt(x, y))) << n << ": " << x << ", " << y;
            }
        }
        // Every leaf and single sample carries the light of its upper-left sample.
        for (std::size_t i = 0; i < tile.nodes.size(); ++i) {
            const ReadTile::Node& node = tile.nodes[i];
            ASSERT_EQ(tile.lights[i], ShadingToDarkness(shadeAt(node.x, node.y))) << n << ": node " << i;
        }
    }
}

TEST_F(MapTileEncoderTest, ALeafAcceptsLightErrorsBelowItsLevelTolerance)
{
    std::map<int, LineRuns> lines;
    PutLines(lines, 0, kMapHeight - 1, {{0, 1}});
    BuildRaster(raster_, lines);
    struct Case {
        int darkness; ///< of the sample at (2, 2), all others 31
        std::size_t nodes;
    };
    // The sample at (2, 2) lies in the upper-left square of every level. Each error
    // splits the squares down to the level that tolerates it (below 1 for the whole
    // tile, 2, 3 and 4 for levels 4, 3 and 2); the other three squares of each split
    // stay leaves.
    const Case cases[] = {
        {31, 1},
        {32, 3 + 1},
        {33, 3 + 3 + 1},
        {34, 3 + 3 + 3 + 1},
        {35, 3 + 3 + 3 + 4},
    };
    Bytes shading = FlatShading(1);
    for (const Case& c : cases) {
        // Darkness 63 - ((s + 2) >> 2): the byte 4 * (63 - d) - 2 gives d.
        shading[2 * kMapWidth + 2] = static_cast<std::uint8_t>(4 * (63 - c.darkness) - 2);
        const ReadTile tile = ReadRecord(EncodeTile(shading));
        EXPECT_EQ(tile.nodes.size(), c.nodes) << c.darkness;
    }
}

TEST_F(MapTileEncoderTest, ShadingWrapsAcrossTheSeamAndClampsAtTheEdges)
{
    std::map<int, LineRuns> lines;
    PutLines(lines, 0, kMapHeight - 1, {{0, 1}});
    BuildRaster(raster_, lines);
    struct Case {
        const char* what;
        int darkColumn, darkRow; ///< an image column or row of full darkness, or -1
        int column, row;
        bool oneLeaf;
    };
    const int width = kMapWidth / 4;
    const int height = kMapHeight / 4;
    const Case cases[] = {
        // The first tile's samples start at image column 0; column W - 1 lies outside it.
        {"west edge", width - 1, -1, 0, 0, true},
        {"east edge", 0, -1, 73, 0, false}, // the right-hand corners come from column 0
        {"east edge, away", 1, -1, 73, 0, true},
        // The lower corners of the last row repeat its own last image row.
        {"bottom edge", -1, 0, 10, 46, true},
        {"bottom edge, inside", -1, height - 1, 10, 46, false},
    };
    for (const Case& c : cases) {
        Bytes shading = FlatShading(4);
        for (int i = 0; c.darkColumn >= 0 && i < height; ++i) {
            shading[static_cast<std::size_t>(i) * width + c.darkColumn] = 0;
        }
        for (int i = 0; c.darkRow >= 0 && i < width; ++i) {
            shading[static_cast<std::size_t>(c.darkRow) * width + i] = 0;
        }
        const Bytes record = EncodeTile(shading, 4, c.column, c.row);
        EXPECT_EQ(record == Bytes({0x01, 0x80, 0x00, 0x1F, 0x00, 0x00}), c.oneLeaf) << c.what;
    }
}

// ---------------------------------------------------------------- reduction and holes

TEST_F(MapTileEncoderTest, ReductionTakesEachRowsWinnerThenTheWinnerOfTheRows)
{
    struct Case {
        const char* what;
        std::array<std::array<int, 4>, 4> block; ///< map pixels of the sample's block
        std::uint32_t id;
    };
    const Case cases[] = {
        // 6 is the block's most frequent id, but the rows elect 5, 6, 7 and 8 once each.
        {"rows first, top row wins ties", {{{5, 5, 6, 6}, {6, 6, 6, 5}, {7, 6, 7, 6}, {6, 8, 8, 9}}}, 5},
        {"a row's tie goes to its first pixel", {{{1, 2, 2, 1}, {2, 2, 2, 2}, {1, 1, 1, 1}, {3, 3, 3, 3}}}, 1},
        {"later pixels win on count", {{{2, 3, 3, 3}, {2, 3, 3, 3}, {4, 4, 4, 4}, {4, 4, 4, 4}}}, 3},
        {"a drawn border winning is no province",
            {{{1004, 1004, 1004, 7}, {1004, 1004, 7, 7}, {1004, 1004, 1004, 7}, {7, 7, 7, 7}}}, 0},
    };
    std::map<int, LineRuns> lines;
    for (int y = 0; y < 4; ++y) {
        std::vector<int> pixels;
        for (const Case& c : cases) {
            pixels.insert(pixels.end(), c.block[y].begin(), c.block[y].end());
        }
        lines[y] = PixelRuns(pixels);
    }
    BuildRaster(raster_, lines);
    const CMapTileEncoder::IdGrid grid = Reduce(0, 0, 4 * kSide);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(grid[i], cases[i].id) << cases[i].what;
    }
}

TEST_F(MapTileEncoderTest, HolesFillOneSamplePerPassForAtMost32Passes)
{
    BuildRaster(raster_, {{0, {{0, 7}, {1, 0}}}});
    const CMapTileEncoder::IdGrid grid = Reduce(0, 0, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            ASSERT_EQ(grid[y * kSide + x], x + y <= 32 ? 7U : 0U) << x << ", " << y;
        }
    }
}

TEST_F(MapTileEncoderTest, AHoleTakesItsLeftUpperRightOrLowerNeighbourOfThePreviousPass)
{
    std::map<int, LineRuns> lines;
    PutLines(lines, 0, kSide - 1, {{0, 1}});
    lines[9] = {{0, 1}, {10, 3}, {11, 1}};
    lines[10] = {{0, 1}, {9, 2}, {10, 0}, {11, 4}, {12, 1}};
    lines[11] = {{0, 1}, {10, 5}, {11, 1}};
    lines[19] = {{0, 3}, {1, 1}};
    lines[20] = {{0, 0}, {1, 4}, {2, 1}};
    lines[25] = {{0, 1}, {18, 6}, {19, 0}, {21, 1}};
    BuildRaster(raster_, lines);
    const CMapTileEncoder::IdGrid grid = Reduce(0, 0, kSide);
    EXPECT_EQ(grid[10 * kSide + 10], 2U); // left first
    EXPECT_EQ(grid[20 * kSide + 0], 3U);  // no left in column 0: the one above
    EXPECT_EQ(grid[25 * kSide + 19], 6U);
    EXPECT_EQ(grid[25 * kSide + 20], 1U); // its left was still a hole in the previous pass
}

// ---------------------------------------------------------------- border codes

TEST_F(MapTileEncoderTest, BorderSamplesBetweenLandNeighboursGetBorderCodes)
{
    // Layout "land": 1 west of 2, the border on 2's first column 16. Layout "river": 1,
    // then river 3 on columns 15 and 16, then 2 from 17; the border on the river's column
    // 16, whose nearest land is 2, and 1 the nearest land beyond that.
    const LineRuns land = {{0, 1}, {16, 2}};
    const LineRuns river = {{0, 1}, {15, 3}, {17, 2}};
    const LineRuns allRiver = {{0, 3}};
    // A list of head, then count other provinces, then tail.
    const auto list = [](std::vector<int> head, int count, int tail) {
        for (int i = 0; i < count; ++i) {
            head.push_back(100 + i);
        }
        head.push_back(tail);
        return head;
    };
    struct Case {
        const char* what;
        LineRuns runs;
        std::vector<int> neighboursOf2;
        int terrainOf1;
        std::uint8_t border;
        int column;           ///< of the border and the sample looked at
        std::uint32_t plain;  ///< the province shown, or 0 for a border code:
        int b = 0, n = 0, m = 0, p = 0;
    };
    const Case cases[] = {
        {"land neighbours", land, {7, 9, 1}, kTerrainPlains, 2, 16, 0, 1, 2, 15, 2},
        {"border kind 0", land, {1}, kTerrainPlains, 1, 16, 0, 0, 0, 15, 2},
        {"last neighbour that fits", land, list({}, 15, 1), kTerrainPlains, 1, 16, 0, 0, 15, 15, 2},
        {"not a neighbour", land, {7, 9}, kTerrainPlains, 2, 16, 2},
        {"across water", land, {1}, kTerrainOcean, 2, 16, 2},
        {"on the ocean side", land, {1}, kTerrainOcean, 2, 15, 1},
        {"on the lake side", land, {1}, kTerrainLake, 2, 15, 1},
        {"across a river", river, {1, 5, 3}, kTerrainPlains, 2, 16, 0, 1, 0, 2, 2},
        {"last river that fits", river, list({1}, 13, 3), kTerrainPlains, 1, 16, 0, 0, 0, 14, 2},
        {"river no neighbour of the land", river, {1}, kTerrainPlains, 2, 16, 3},
        {"river between non-neighbours", river, {3}, kTerrainPlains, 2, 16, 2},
        {"river far from land", allRiver, {}, kTerrainPlains, 2, 16, 3},
    };
    const Bytes shading = FlatShading(1);
    for (const Case& c : cases) {
        ClearBorders();
        SetTerrain({1}, c.terrainOf1);
        SetTerrain({2}, kTerrainPlains);
        SetTerrain({3}, kTerrainRiver);
        SetNeighbours(1, {2}); // water shows itself all the same
        SetNeighbours(2, c.neighboursOf2);
        std::map<int, LineRuns> lines;
        PutLines(lines, 0, kSide - 1, c.runs);
        BuildRaster(raster_, lines);
        SetBorder(c.column, 0, kSide - 1, c.border);

        const ReadTile tile = ReadRecord(EncodeTile(shading));
        const std::uint32_t value = tile.values[4 * kSide + c.column];
        if (c.plain != 0) {
            EXPECT_EQ(value, c.plain) << c.what;
        } else {
            ASSERT_GE(value, 2048U) << c.what;
            EXPECT_EQ(static_cast<int>(value & 1), c.b) << c.what;
            EXPECT_EQ(static_cast<int>((value >> 1) & 15), c.n) << c.what;
            EXPECT_EQ(static_cast<int>((value >> 5) & 15), c.m) << c.what;
            EXPECT_EQ(tile.palette.at((value >> 9) - 4), static_cast<std::uint32_t>(c.p)) << c.what;
        }
    }
}

// ---------------------------------------------------------------- what cannot be stored

TEST_F(MapTileEncoderTest, TilesThatCannotBeStoredStopTheBuild)
{
    struct Case {
        const char* what;
        std::function<void(std::map<int, LineRuns>&)> build;
        std::string message;
    };
    const auto landAndRiver = [this](std::map<int, LineRuns>& lines, const std::vector<int>& neighboursOf2) {
        PutLines(lines, 0, kSide - 1, {{0, 1}, {15, 3}, {17, 2}});
        SetTerrain({1, 2}, kTerrainPlains);
        SetTerrain({3}, kTerrainRiver);
        SetNeighbours(2, neighboursOf2);
        SetBorder(16, 0, kSide - 1, 1);
    };
    std::vector<int> fillers;
    for (int i = 0; i < 16; ++i) {
        fillers.push_back(100 + i);
    }
    const Case cases[] = {
        {"neighbour 16",
            [&](auto& lines) {
                std::vector<int> list = fillers;
                list.insert(list.end(), {1, 3});
                landAndRiver(lines, list);
            },
            "cannot fit neighbour 16 of province 2 (province 1) in a border code, which holds positions 0..15"},
        {"river 15",
            [&](auto& lines) {
                std::vector<int> list = {1};
                list.insert(list.end(), fillers.begin(), fillers.end() - 2);
                list.push_back(3);
                landAndRiver(lines, list);
            },
            "cannot fit river neighbour 15 of province 2 (province 3) in a border code, which holds positions 0..14"},
        {"slot 65",
            [this](auto& lines) {
                // 64 provinces in the lower half and province 1 in the upper right take
                // slots 0..64 before the upper left, where 101 meets 100.
                for (int y = 16; y < kSide; ++y) {
                    LineRuns runs;
                    for (int c = 0; c < 4; ++c) {
                        runs.push_back({static_cast<std::int16_t>(8 * c), static_cast<std::int16_t>(10 + (y - 16) * 4 + c)});
                    }
                    runs.push_back({32, 1});
                    lines[y] = runs;
                }
                PutLines(lines, 0, 15, {{0, 100}, {8, 101}, {16, 1}});
                SetTerrain({100, 101}, kTerrainPlains);
                SetNeighbours(101, {100});
                SetBorder(8, 0, 15, 1);
            },
            "cannot fit palette slot 65 of province 101 in a border code, which addresses slots 0..59"},
        {"257 palette entries",
            [](auto& lines) {
                for (int y = 0; y < kSide; ++y) {
                    LineRuns runs;
                    for (int c = 0; c < 11; ++c) {
                        runs.push_back({static_cast<std::int16_t>(3 * c), static_cast<std::int16_t>(1 + y * 11 + c)});
                    }
                    lines[y] = runs;
                }
            },
            "cannot fit a palette of more than 256 entries"},
    };
    const Bytes shading = FlatShading(1);
    for (const Case& c : cases) {
        ClearBorders();
        std::map<int, LineRuns> lines;
        c.build(lines);
        BuildRaster(raster_, lines);
        EXPECT_EQ(FatalTextOf([&] { EncodeTile(shading); }), "Tile (level 0, column 0, row 0) " + c.message)
            << c.what;
    }
}

TEST_F(MapTileEncoderTest, InputsOfTheWrongShapeAreRefused)
{
    BuildRaster(raster_, {});
    const Bytes shading = FlatShading(2);
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* message;
    };
    const Case cases[] = {
        {"short border map", [&] { CMapTileEncoder {raster_, std::span(borders_).first(100), terrains_, AdjacencyTable {}}; },
            "The border map holds 100 bytes, 56983552 expected"},
        {"scale 3", [&] { EncodeTile(shading, 3); }, "Tile scale 3 is not 1, 2 or 4"},
        {"image of another scale", [&] { EncodeTile(shading, 4); },
            "The shading image of scale 4 holds 14245888 bytes, 3561472 expected"},
        {"tile beyond the grid", [&] { EncodeTile(shading, 2, 148, 0); },
            "Tile column 148, row 0 lies outside the 148 x 94 tiles of scale 2"},
        {"border kind 3",
            [&] {
                borders_[static_cast<std::size_t>(70) * kMapWidth + 68] = 3;
                EncodeTile(shading, 2, 1, 1);
            },
            "The border map holds 3 at map pixel (68, 70), not 0, 1 or 2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FatalTextOf(c.call), c.message) << c.what;
    }
}

// ---------------------------------------------------------------- the tile file

TEST_F(MapTileEncoderTest, TheToolStepWritesOffsetsSizeAndRecords)
{
    std::map<int, LineRuns> lines;
    PutLines(lines, 0, kMapHeight - 1, {{0, 1}});
    BuildRaster(raster_, lines);
    // A folder of its own: other runs of the tests may encode theirs at the same time.
    const TempDataFolder temp;
    const std::filesystem::path& folder = temp.Root();
    const std::string shadingPath = (folder / "shade2.raw").string();
    const std::string outputPath = (folder / "lightmap3.tbl").string();
    ASSERT_TRUE(WritePlainFile(shadingPath, FlatShading(4)));
    const AdjacencyTable adjacency = Adjacency();

    EncodeTileFile(raster_, borders_, terrains_, adjacency, shadingPath, outputPath, 4);
    Bytes file;
    ASSERT_TRUE(ReadPlainFile(outputPath, file));
    const std::size_t tiles = 74 * 47;
    const std::size_t header = GetTileOffsetTableSize(2) + 4;
    ASSERT_EQ(file.size(), header + tiles * 6);
    const std::vector<std::uint32_t> offsets = DecodeTileOffsetTable(2, file);
    for (std::size_t i = 0; i < tiles; ++i) {
        ASSERT_EQ(offsets[i], i * 6) << i;
    }
    EXPECT_EQ(LoadU32(&file[header - 4]), tiles * 6);
    EXPECT_EQ(Bytes(file.end() - 6, file.end()), Bytes({0x01, 0x80, 0x00, 0x1F, 0x00, 0x00}));

    const std::string shortPath = (folder / "short.raw").string();
    ASSERT_TRUE(WritePlainFile(shortPath, Bytes(10)));
    const std::pair<std::function<void()>, std::string> failures[] = {
        {[&] { EncodeTileFile(raster_, borders_, terrains_, adjacency, shortPath, outputPath, 4); },
            "Shading image " + shortPath + " holds 10 bytes, 3561472 expected"},
        {[&] { EncodeTileFile(raster_, borders_, terrains_, adjacency, (folder / "missing").string(), outputPath, 4); },
            "Shading image " + (folder / "missing").string() + " could not be read"},
        {[&] { EncodeTileFile(raster_, borders_, terrains_, adjacency, shadingPath, outputPath, 8); }, "Tile scale 8 is not 1, 2 or 4"},
    };
    for (const auto& [call, message] : failures) {
        EXPECT_EQ(FatalTextOf(call), message);
    }
}

} // namespace
