/** @file CGameMapCodecTest.cpp Tests of the map tile decoder: leaves, samples, border codes, edges, the point lookup and the checks of tile records. */
#include "world/CGameMapCodec.h"

#include "MapRasterHelpers.h"
#include "ProvinceWorld.h"
#include "data/ByteOrder.h"
#include "world/CGameMapBase.h"
#include "world/CMapTileEncoder.h"
#include "world/CScanLineIds.h"
#include "world/MapFiles.h"
#include "world/MapLoader.h"

#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

/// A tile record as the file layout holds it: the palette, the shape bits in walk order
/// ('1' a split or a 2 x 2 square given sample by sample, '0' a leaf), then one index and
/// one light value per leaf and per single sample.
struct Record {
    std::vector<std::uint16_t> palette;
    std::string shape;
    std::vector<int> indices;
    std::vector<int> lights;
};

/// Packs values of a width from the lowest bits of each byte upwards.
void PutBits(Bytes& bytes, const std::vector<int>& values, int width)
{
    int held = 0;
    std::uint32_t bits = 0;
    for (const int value : values) {
        bits |= static_cast<std::uint32_t>(value) << held;
        for (held += width; held >= 8; held -= 8, bits >>= 8) {
            bytes.push_back(static_cast<std::uint8_t>(bits));
        }
    }
    if (held > 0) {
        bytes.push_back(static_cast<std::uint8_t>(bits));
    }
}

Bytes Pack(const Record& record)
{
    Bytes bytes;
    for (std::size_t i = 0; i < record.palette.size(); ++i) {
        bytes.push_back(static_cast<std::uint8_t>(record.palette[i]));
        bytes.push_back(static_cast<std::uint8_t>((record.palette[i] >> 8) | (i + 1 == record.palette.size() ? 0x80 : 0)));
    }
    std::vector<int> shape;
    for (const char bit : record.shape) {
        shape.push_back(bit == '1' ? 1 : 0);
    }
    PutBits(bytes, shape, 1);
    // 1 entry: no index bits; 2: 1 bit; 3 or 4: 2 bits; 5 to 16: 4 bits; more: 8 bits.
    const std::size_t n = record.palette.size();
    PutBits(bytes, record.indices, n == 1 ? 0 : n == 2 ? 1 : n <= 4 ? 2 : n <= 16 ? 4 : 8);
    std::vector<int> lights = record.lights;
    lights.resize((lights.size() + 3) / 4 * 4, 0);
    PutBits(bytes, lights, 6);
    return bytes;
}

/// One leaf over the whole tile: province and light.
Record Leaf(std::uint16_t id, int light)
{
    return {{id}, "0", {0}, {light}};
}

/// A border code: kind b, neighbour position n, river position m (15 none), the palette
/// slot k of its province.
std::uint16_t Code(int b, int n, int m, int k)
{
    return static_cast<std::uint16_t>(b + 2 * n + 32 * m + ((k + 4) << 9));
}

/// Colour-table entry row * 64 + column holds that number, so a pixel names its row and column.
std::vector<std::uint16_t> NumberedColours()
{
    std::vector<std::uint16_t> table(128 * 64);
    for (std::size_t i = 0; i < table.size(); ++i) {
        table[i] = static_cast<std::uint16_t>(i);
    }
    return table;
}

std::uint16_t Pixel(int row, int column)
{
    return static_cast<std::uint16_t>(row * 64 + column);
}

class MapCodecTest : public ProvinceWorld {
protected:
    void SetUp() override
    {
        ProvinceWorld::SetUp();
        codec_.SetColourTable(colours_.data());
        CGameMapBase::SetMapZoom(0);
        for (std::int32_t id = 1; id <= kUsed; ++id) {
            P(id).SetVisible(1);
            P(id).SetMapColour(id % 32);
        }
    }

    /// Tile files of a level: every tile the default record, the listed ones their own;
    /// a listed offset replaces a tile's.
    void LoadLevel(int level, const Record& fallback, const std::map<std::size_t, Bytes>& records = {},
        const std::map<std::size_t, std::uint32_t>& offsets = {})
    {
        Bytes data = Pack(fallback);
        std::vector<std::uint32_t> table(GetTileOffsetTableSize(level) / 3, 0);
        for (const auto& [tile, bytes] : records) {
            table[tile] = static_cast<std::uint32_t>(data.size());
            data.insert(data.end(), bytes.begin(), bytes.end());
        }
        for (const auto& [tile, offset] : offsets) {
            table[tile] = offset;
        }
        Bytes file;
        for (const std::uint32_t offset : table) {
            file.insert(file.end(), {static_cast<std::uint8_t>(offset), static_cast<std::uint8_t>(offset >> 8),
                                        static_cast<std::uint8_t>(offset >> 16)});
        }
        const std::uint32_t size = static_cast<std::uint32_t>(data.size());
        file.insert(file.end(), {static_cast<std::uint8_t>(size), static_cast<std::uint8_t>(size >> 8),
                                    static_cast<std::uint8_t>(size >> 16), static_cast<std::uint8_t>(size >> 24)});
        file.insert(file.end(), data.begin(), data.end());
        WriteLevel(level, file);
        codec_.LoadTileFile(level);
    }
    void WriteLevel(int level, const Bytes& file)
    {
        char name[32];
        std::snprintf(name, sizeof(name), "map/lightmap%d.tbl", level + 1);
        folder_.Write(name, std::string(file.begin(), file.end()));
    }
    static std::size_t Tile(int level, int column, int row)
    {
        return static_cast<std::size_t>(row * (296 >> level) + column);
    }
    /// Draws the tile at the map point into pixels_.
    void Draw(std::int32_t x, std::int32_t y, std::int32_t zoom)
    {
        codec_.DecodeTileAt(x, y, zoom, pixels_.data(), 32 * 2);
    }
    std::uint16_t At(int column, int row) const { return pixels_[static_cast<std::size_t>(row * 32 + column)]; }

    /// Province 1's neighbours as the adjacency file gives them, 2 and river 3, then 9
    /// inserted after loading in front of the river: 2, 9, 3, of which one was inserted.
    void GiveNeighbours()
    {
        P(1).SetNeighbourCounts(2, 1);
        P(1).SetAdjacency(0, {2, 0, 0});
        P(1).SetAdjacency(1, {3, 1, 0});
        P(1).AddAdjacency({9, 0, 0});
    }

    TempDataFolder folder_;
    CGameMapCodec codec_;
    std::vector<std::uint16_t> colours_ = NumberedColours();
    std::array<std::uint16_t, 32 * 32> pixels_ {};
};

// ---------------------------------------------------------------- pixels

TEST_F(MapCodecTest, AFlatLeafDrawsRowLightPlus47MinusShade)
{
    struct Case {
        int light;
        bool visible;
        int provinceShade;
        int row, column, shade;
    };
    // Province 5 of colour 5; a hidden one takes the column 32 further and adds 32 to its
    // shade grid value; the selected province's shade 0 goes 15 rows further down.
    const Case cases[] = {{20, true, 15, 52, 5, 15}, {0, true, 15, 32, 5, 15}, {63, true, 15, 95, 5, 15},
        {20, false, 15, 52, 37, 47}, {20, true, 0, 67, 5, 0}, {0, true, 31, 16, 5, 31}, {63, false, 0, 110, 37, 32}};
    for (const Case& c : cases) {
        P(5).SetVisible(c.visible ? 1 : 0);
        P(5).SetMapShade(c.provinceShade);
        LoadLevel(2, Leaf(5, c.light));
        Draw(3 * 128, 2 * 128, 2);
        int wrong = 0;
        for (int b = 0; b < 32; ++b) {
            for (int a = 0; a < 32; ++a) {
                wrong += At(a, b) != Pixel(c.row, c.column) || codec_.GetPixelId(a, b) != 5
                    || codec_.GetPixelShade(a, b) != c.shade;
            }
        }
        EXPECT_EQ(wrong, 0) << "light " << c.light << ", shade " << c.provinceShade << (c.visible ? " visible" : " hidden");
        // The grid keeps the leaf's top row and left column for the squares above and left.
        EXPECT_EQ(codec_.GetLight(31, 0), c.light);
        EXPECT_EQ(codec_.GetLight(0, 31), c.light);
        EXPECT_EQ(codec_.GetLight(32, 32), c.light);
    }
}

TEST_F(MapCodecTest, A2x2SquareGivesLowerRightLowerLeftUpperRightUpperLeft)
{
    // Splits down to the upper-left 2 x 2 square, whose samples come one by one; the
    // other squares are leaves of province 1.
    Record record{{1, 2, 3, 4}, "1" "0001" "0001" "0001" "0001", std::vector<int>(12, 0), std::vector<int>(12, 30)};
    record.indices.insert(record.indices.end(), {1, 2, 3, 0});
    record.lights.insert(record.lights.end(), {10, 11, 12, 13});
    LoadLevel(0, Leaf(1, 30), {{Tile(0, 4, 1), Pack(record)}});
    Draw(4 * 32, 32, 0);

    struct Sample {
        int a, b, id, light;
    };
    const Sample samples[] = {{1, 1, 2, 10}, {0, 1, 3, 11}, {1, 0, 4, 12}, {0, 0, 1, 13}};
    for (const Sample& s : samples) {
        EXPECT_EQ(codec_.GetPixelId(s.a, s.b), s.id) << s.a << ", " << s.b;
        EXPECT_EQ(codec_.GetLight(s.a, s.b), s.light) << s.a << ", " << s.b;
        EXPECT_EQ(At(s.a, s.b), Pixel(s.light + 47 - 15, s.id)) << s.a << ", " << s.b;
        EXPECT_EQ(codec_.GetIdAt(4 * 32 + s.a, 32 + s.b, 0), s.id) << s.a << ", " << s.b;
    }
    EXPECT_EQ(codec_.GetPixelId(2, 0), 1);
}

TEST_F(MapCodecTest, ALeafSpreadsItsCornersAndKeepsStraightEdgesForItsNeighbours)
{
    // The upper-left 2 x 2 leaf at light 0 between leaves of light 40: its pixels take the
    // drawing's spread, its top row and left column run straight toward the next corner.
    Record record{{1}, "1" "0001" "0001" "0001" "0000", std::vector<int>(13, 0), std::vector<int>(12, 40)};
    record.lights.push_back(0);
    LoadLevel(0, Leaf(1, 40), {{Tile(0, 4, 1), Pack(record)}});
    Draw(4 * 32, 32, 0);
    // Rows from the right-hand value: row 0 is 20 then 40 at the right, row 1 is 30, 40.
    EXPECT_EQ(At(0, 0), Pixel(20 + 32, 1));
    EXPECT_EQ(At(1, 0), Pixel(40 + 32, 1));
    EXPECT_EQ(At(0, 1), Pixel(30 + 32, 1));
    EXPECT_EQ(At(1, 1), Pixel(40 + 32, 1));
    EXPECT_EQ(codec_.GetLight(0, 0), 0);
    EXPECT_EQ(codec_.GetLight(1, 0), 20);
    EXPECT_EQ(codec_.GetLight(0, 1), 20);
    EXPECT_EQ(codec_.GetPixelId(1, 1), 1);
}

// ---------------------------------------------------------------- border codes

TEST_F(MapCodecTest, ABorderCodeShowsItsProvinceOrRiverUnderOneOwnerAndABorderBetweenTwo)
{
    GiveNeighbours();
    Hold(a_, {1, 3});
    struct Case {
        const char* what;
        std::uint16_t code;
        CTQCountry* neighbourOwner;
        bool visible;
        int id;
    };
    const Case cases[] = {
        {"one owner", Code(0, 0, 15, 0), &a_, true, 1},
        {"one owner, the river at m + k", Code(0, 0, 1, 0), &a_, true, 3},
        {"two owners, kind 0", Code(0, 0, 15, 0), &b_, true, 1005},
        {"two owners, kind 1", Code(1, 0, 15, 0), &b_, true, 1004},
        {"two owners, hidden, kind 0", Code(0, 0, 1, 0), &b_, false, 1007},
        {"two owners, hidden, kind 1", Code(1, 0, 15, 0), &b_, false, 1006},
    };
    Own(2, &a_);
    ProvinceOwner& neighbour = *owners_.back();
    for (const Case& c : cases) {
        neighbour.SetOwner(c.neighbourOwner);
        P(1).SetVisible(c.visible ? 1 : 0);
        LoadLevel(0, Leaf(1, 30), {{Tile(0, 2, 2), Pack({{1, c.code}, "0", {1}, {30}})}});
        EXPECT_EQ(codec_.GetIdAt(2 * 32 + 5, 2 * 32 + 5, 0), c.id) << c.what;
    }
}

TEST_F(MapCodecTest, ALookupKeepsItsTileUntilADrawingUsesTheBuffers)
{
    GiveNeighbours();
    Hold(a_, {1, 2});
    LoadLevel(0, Leaf(1, 30), {{Tile(0, 2, 2), Pack({{1, Code(0, 0, 15, 0)}, "0", {1}, {30}})}});
    EXPECT_EQ(codec_.GetIdAt(2 * 32 + 5, 2 * 32 + 5, 0), 1);
    owners_.back()->SetOwner(&b_);
    EXPECT_EQ(codec_.GetIdAt(2 * 32 + 30, 2 * 32 + 1, 0), 1) << "the same square answers from its decode";
    Draw(0, 5 * 32, 0);
    EXPECT_EQ(codec_.GetIdAt(2 * 32 + 30, 2 * 32 + 1, 0), 1005) << "the drawing left other buffers";
    // The same point at another zoom is another tile.
    LoadLevel(1, Leaf(7, 30));
    EXPECT_EQ(codec_.GetIdAt(2 * 32 + 30, 2 * 32 + 1, 1), 7);
    // The checks read every record through the same buffers; the last tile is of province 8.
    LoadLevel(1, Leaf(7, 30), {{Tile(1, 147, 93), Pack(Leaf(8, 30))}});
    EXPECT_EQ(codec_.GetIdAt(2 * 32 + 30, 2 * 32 + 1, 1), 7);
    codec_.CheckTileRecords();
    EXPECT_EQ(codec_.GetIdAt(2 * 32 + 31, 2 * 32 + 2, 1), 7);
}

// ---------------------------------------------------------------- edges

TEST_F(MapCodecTest, TheLastTileRowTakesLight6BelowTheMap)
{
    LoadLevel(2, Leaf(1, 20));
    Draw(0, 45 * 128, 2);
    EXPECT_EQ(codec_.GetLight(0, 32), 20) << "a tile below on the map gives its own light";
    Draw(0, 46 * 128, 2);
    for (int j = 0; j <= 32; ++j) {
        EXPECT_EQ(codec_.GetLight(j, 32), 6) << j;
    }
    // The right edge runs from 20 toward the corner's 6 in 8.24 steps, cut, not rounded.
    const std::pair<int, int> column[] = {{0, 20}, {1, 19}, {16, 13}, {31, 6}};
    for (const auto& [row, light] : column) {
        EXPECT_EQ(codec_.GetLight(32, row), light) << row;
    }
}

TEST_F(MapCodecTest, TheEdgesComeFromTheTopRowBelowAndTheLeftColumnToTheRight)
{
    // Split down to the upper-left 4 x 4 square, whose four 2 x 2 squares are given sample
    // by sample; the 8 x 8 square at (8, 8) is split into leaves. The lights in walk
    // order, those on the top row and the left column set apart from the others.
    const std::vector<int> lights = {63, 62, 40, 45, 46, 47, 48, 60, 24, 59, 58, 10, 50, 51, 52, 53, 20, 34, 21, 33,
        22, 23, 2, 1, 55, 54, 7, 3};
    const Record split{{1}, "1" "0001" "1" "0000" "001" "0001" "1111", std::vector<int>(28, 0), lights};
    // Below and to the right of tile (4, 1) the split tile, in two records; below right
    // a leaf of light 40.
    LoadLevel(0, Leaf(1, 40), {{Tile(0, 4, 2), Pack(split)}, {Tile(0, 5, 1), Pack(split)}});
    Draw(4 * 32, 32, 0);
    // Each leaf runs from its own light toward the next square's, in 8.24 steps cut down;
    // the samples give their own.
    const int bottom[33] = {3, 7, 1, 2, 10, 13, 17, 20, 24, 26, 28, 30, 32, 34, 36, 38, 40, 40, 40, 40, 40, 40, 40, 40,
        40, 40, 40, 40, 40, 40, 40, 40, 40};
    const int right[33] = {3, 54, 33, 34, 58, 58, 59, 59, 60, 60, 60, 60, 61, 61, 61, 61, 62, 60, 59, 57, 56, 55, 53,
        52, 51, 49, 48, 46, 45, 44, 42, 41, 40};
    for (int i = 0; i <= 32; ++i) {
        EXPECT_EQ(codec_.GetLight(i, 32), bottom[i]) << "bottom " << i;
        EXPECT_EQ(codec_.GetLight(32, i), right[i]) << "right " << i;
    }
    // Drawn again after a tile among plain leaves, it shows its own edges and pixels again.
    const auto first = pixels_;
    Draw(20 * 32, 32, 0);
    ASSERT_EQ(codec_.GetLight(0, 32), 40);
    Draw(4 * 32, 32, 0);
    for (int i = 0; i <= 32; ++i) {
        EXPECT_EQ(codec_.GetLight(i, 32), bottom[i]) << "bottom, drawn again, " << i;
        EXPECT_EQ(codec_.GetLight(32, i), right[i]) << "right, drawn again, " << i;
    }
    EXPECT_EQ(pixels_, first);
}

// ---------------------------------------------------------------- the point lookup

TEST_F(MapCodecTest, ThePointLookupWrapsXAndFindsNothingOffTheMap)
{
    // Tile row 3 (y 96..127): column 0 is province 1, column 295 province 2; the rest 3.
    LoadLevel(0, Leaf(3, 30), {{Tile(0, 0, 3), Pack(Leaf(1, 30))}, {Tile(0, 295, 3), Pack(Leaf(2, 30))}});
    struct Case {
        std::int32_t x, y, id;
    };
    const Case provinceAt[] = {{50, 100, 3}, {5, 100, 1}, {9471, 100, 2}, {9472, 100, 0}, {-1, 100, 0},
        {50, 0, 0}, {50, 5, 3}, {50, 6015, 3}, {50, 6016, 0}};
    for (const Case& c : provinceAt) {
        EXPECT_EQ(codec_.GetProvinceIdAt(c.x, c.y), c.id) << c.x << ", " << c.y;
    }
    const Case idAt[] = {{-1, 100, 2}, {9472 + 5, 100, 1}, {9471, 0, 0}};
    for (const Case& c : idAt) {
        codec_.MarkStale();
        EXPECT_EQ(codec_.GetIdAt(c.x, c.y, 0), c.id) << c.x << ", " << c.y;
    }
    codec_.FreeTileFiles();
    EXPECT_EQ(codec_.GetProvinceIdAt(50, 100), 0) << "no tiles, no province";
}

// ---------------------------------------------------------------- the encoder's tiles

TEST_F(MapCodecTest, AFlatShadedRasterThroughTheEncoderDecodesToItsIdsAndLight)
{
    // Tile (2, 3) at map (64..95, 96..127): province 7 left of x 70 and 8 from there on
    // for the lines 96..110; province 9 everywhere else.
    std::map<int, LineRuns> lines;
    for (int y = 0; y < kMapHeight; ++y) {
        lines[y] = y >= 96 && y <= 110 ? LineRuns{{0, 9}, {64, 7}, {70, 8}, {96, 9}} : LineRuns{{0, 9}};
    }
    CScanLineIds raster;
    BuildRaster(raster, lines);
    ProvinceTerrains terrains {};
    terrains.fill(kTerrainPlains);
    AdjacencyTable adjacency;
    adjacency.offsets.assign(kAdjacencyEntryCount, 0);
    const Bytes borders(static_cast<std::size_t>(kMapWidth) * kMapHeight, 0);
    // Shading byte 128 is darkness 31 everywhere.
    const Bytes shading(static_cast<std::size_t>(kMapWidth) * kMapHeight, 128);
    CMapTileEncoder encoder(raster, borders, terrains, adjacency);
    Bytes tile;
    Bytes plain;
    encoder.EncodeTile(shading, 1, 2, 3, tile);
    encoder.EncodeTile(shading, 1, 3, 3, plain);
    ASSERT_EQ(plain, Pack(Leaf(9, 31)));

    LoadLevel(0, Leaf(9, 31), {{Tile(0, 2, 3), tile}});
    codec_.CheckTileRecords();
    Draw(64, 96, 0);
    int wrong = 0;
    for (int b = 0; b < 32; ++b) {
        for (int a = 0; a < 32; ++a) {
            const int id = b <= 14 ? (a < 6 ? 7 : 8) : 9;
            wrong += codec_.GetPixelId(a, b) != id || At(a, b) != Pixel(31 + 32, id);
        }
    }
    EXPECT_EQ(wrong, 0);
}

// ---------------------------------------------------------------- checks

TEST_F(MapCodecTest, ATileRecordOutsideItsBlockPaletteOrNeighboursIsFatal)
{
    // Province 1 has the neighbours 2, 9 and 3, one of them inserted.
    GiveNeighbours();
    struct Case {
        const char* what;
        Bytes record;
        const char* fault;
    };
    Bytes longPalette;
    for (int i = 0; i < 257; ++i) {
        longPalette.insert(longPalette.end(), {1, 0});
    }
    longPalette.insert(longPalette.end(), {0, 0, 0});
    const Case cases[] = {
        {"a palette without its last entry", {1, 0}, "its palette runs past the data block"},
        {"257 palette entries", longPalette, "its palette holds more than 256 entries"},
        {"a split without its squares", {1, 0x80, 0xFF}, "its shape stream runs past the data block"},
        {"two of three light bytes", {1, 0x80, 0, 30, 0}, "its index or light stream runs past the data block"},
        {"index 3 of three entries", Pack({{1, 2, 3}, "0", {3}, {30}}), "a palette index lies past its palette"},
        {"a code naming itself", Pack({{Code(0, 0, 15, 0), 1}, "0", {1}, {30}}),
            "a border code names a palette entry that does not come before it"},
        {"a code naming a later entry", Pack({{1, Code(0, 0, 15, 2), 2}, "0", {1}, {30}}),
            "a border code names a palette entry that does not come before it"},
        {"a code on province 0", Pack({{0, Code(0, 0, 15, 0)}, "0", {1}, {30}}),
            "a border code's province is no province 1..1003"},
        {"a code on a border pseudo-province", Pack({{1004, Code(0, 0, 15, 0)}, "0", {1}, {30}}),
            "a border code's province is no province 1..1003"},
        {"neighbour 3 of three", Pack({{1, Code(0, 3, 15, 0)}, "0", {1}, {30}}),
            "a border code's neighbour lies past its province's neighbours"},
        {"river 2 behind one inserted", Pack({{1, Code(0, 0, 2, 0)}, "0", {1}, {30}}),
            "a border code's river lies past its province's neighbours"},
    };
    for (const Case& c : cases) {
        // Every tile's record is checked, not only the first.
        LoadLevel(2, Leaf(1, 30), {{Tile(2, 1, 2), c.record}});
        const std::string text = FatalTextOf([&] { codec_.CheckTileRecords(); });
        EXPECT_NE(text.find("map\\lightmap3.tbl: tile column 1, row 2: "), std::string::npos) << c.what << ": " << text;
        EXPECT_NE(text.find(c.fault), std::string::npos) << c.what << ": " << text;
        EXPECT_NE(FatalTextOf([&] { Draw(128, 2 * 128, 2); }).find(c.fault), std::string::npos) << c.what;
    }
    // The full-size tiles are checked as well.
    LoadLevel(0, Leaf(1, 30), {{Tile(0, 7, 9), Pack({{1, 2, 3}, "0", {3}, {30}})}});
    EXPECT_NE(FatalTextOf([&] { codec_.CheckTileRecords(); }).find("map\\lightmap1.tbl: tile column 7, row 9: "),
        std::string::npos);
    codec_.FreeTileFiles();
    LoadLevel(2, Leaf(1, 30), {}, {{Tile(2, 1, 2), 6}});
    EXPECT_NE(FatalTextOf([&] { codec_.CheckTileRecords(); }).find("its offset lies past the data block"),
        std::string::npos);

    // The last neighbour, and any neighbour list without a river, pass.
    LoadLevel(2, Leaf(1, 30), {{Tile(2, 1, 2), Pack({{1, Code(0, 2, 15, 0), Code(1, 0, 1, 0)}, "0", {1}, {30}})}});
    EXPECT_NO_THROW(codec_.CheckTileRecords());
}

TEST_F(MapCodecTest, ATileFileWhoseDataSizeDisagreesWithItsLengthIsFatal)
{
    LoadLevel(2, Leaf(1, 30));
    const std::size_t table = 74 * 47 * 3;
    Bytes file(table + 4 + 6, 0);
    StoreU32(&file[table], 6);
    const Bytes leaf = Pack(Leaf(1, 30));
    std::copy(leaf.begin(), leaf.end(), file.begin() + table + 4);
    struct Case {
        std::size_t keep;
        std::uint32_t size;
        const char* fault;
    };
    const Case cases[] = {{table + 4 + 6, 7, "holds 6 bytes of tile records, its data size says 7"},
        {table + 4 + 6, 5, "holds 6 bytes of tile records, its data size says 5"},
        {table + 2, 6, "ends before its data size"}};
    for (const Case& c : cases) {
        Bytes bytes(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(c.keep));
        if (c.keep > table + 4) {
            StoreU32(&bytes[table], c.size);
        }
        WriteLevel(2, bytes);
        EXPECT_NE(FatalTextOf([&] { codec_.LoadTileFile(2); }).find(c.fault), std::string::npos) << c.fault;
    }
}

// ---------------------------------------------------------------- the demo map

/// The demo world's map files as start-up loads them, with the province list; no game,
/// so no province has an owner and every border code shows its own province.
class DemoMapCodecTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(UseDataFolder(BRANNOCH_DEMO_DATA));
        ASSERT_NO_THROW(LoadTerrainTable()) << GetFatalErrorText();
        ASSERT_NO_THROW(LoadMapFiles()) << GetFatalErrorText();
    }
    static void TearDownTestSuite()
    {
        CloseProvinceListFile();
        DeleteProvinceTable();
        UnloadTerrainTable();
    }
};

TEST_F(DemoMapCodecTest, TheDemoTilesPassTheirChecksAndShowTheRasterAwayFromBorders)
{
    CGameMapCodec codec;
    ASSERT_NO_THROW({
        codec.LoadIdGrid();
        codec.LoadTileFiles();
        codec.CheckTileRecords();
    }) << GetFatalErrorText();
    // The spatial grid's first cell lists provinces from word 1 on.
    ASSERT_EQ(codec.GetIdGrid().size(), 10240U);
    EXPECT_EQ(codec.GetIdGrid()[0], 0U);
    EXPECT_GT(codec.GetIdGrid()[1], 0U);
    CScanLineIds raster;
    ASSERT_EQ(raster.Load("map\\id.tbl"), 1);
    // A point whose 5 x 5 pixels are all one province shows that province at zoom 0.
    int compared = 0;
    int wrong = 0;
    for (std::int32_t y = 2; y < kMapHeight - 2; y += 61) {
        for (std::int32_t x = 2; x < kMapWidth - 2; x += 59) {
            const std::int32_t id = raster.GetId(x, y);
            bool whole = id > 0 && id < kProvinceCount;
            for (std::int32_t dy = -2; dy <= 2 && whole; ++dy) {
                for (std::int32_t dx = -2; dx <= 2 && whole; ++dx) {
                    whole = raster.GetId(x + dx, y + dy) == id;
                }
            }
            if (whole) {
                ++compared;
                wrong += codec.GetIdAt(x, y, 0) != id;
            }
        }
    }
    EXPECT_GT(compared, 10000);
    EXPECT_EQ(wrong, 0);

    // The texture's table names only cells of the texture bitmap.
    std::vector<std::uint8_t> header;
    ASSERT_TRUE(ReadPlainFile(std::string(BRANNOCH_DEMO_DATA) + "/map/tiles.bmp", header));
    ASSERT_GT(header.size(), 26U);
    EXPECT_NO_THROW(ReadTileIndex(LoadI32(&header[18]), LoadI32(&header[22]))) << GetFatalErrorText();
}

} // namespace
