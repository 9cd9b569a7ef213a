/** @file CGameMapDrawableTest.cpp Tests of the drawn map: which tiles are decoded, scrolling, the wrap, the rows below the map, the texture and the repaint of a month. */
#include "graphics/CGameMapDrawable.h"

#include "core/ControllerTable.h"
#include "core/GameState.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "core/WellKnownIds.h"
#include "data/FatalError.h"
#include "drawing/CImage.h"
#include "drawing/CPalette.h"
#include "drawing/CPaletteDB.h"
#include "events/ClockEvents.h"
#include "events/EventTypes.h"
#include "events/SystemReceivers.h"
#include "game/GameHooks.h"
#include "graphics/CDisplayList.h"
#include "graphics/CSprite.h"
#include "graphics/SpriteHandles.h"
#include "military/CTQUnitList.h"
#include "military/UnitDisplay.h"
#include "countries/TagTestFolder.h"
#include "support/BitmapBytes.h"
#include "support/StandInVideo.h"
#include "support/TempDataFolder.h"
#include "world/CGameMapCodec.h"
#include "world/CProvince.h"
#include "world/CProvinceListFile.h"
#include "world/CTQPort.h"
#include "world/MapColourTable.h"
#include "world/MapModeRecord.h"
#include "world/ProvinceTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr std::uint16_t kPaper = 0x1234;
constexpr std::uint16_t kMarker = 0x4321;
constexpr std::int32_t kRecordSize = 6;
/// Tile columns of the fixture's map repeat provinces 1..4.
constexpr std::int32_t kProvinces = 4;
/// Every fixture tile is one flat leaf of this light: its pixels take row 10 + 47 - 15 = 42,
/// inside the scale's stretch from its first stop to its last.
constexpr std::uint8_t kLight = 10;

/// The colour of scale c throughout its stops: province p is drawn in column p.
std::uint16_t ScaleColour(std::int32_t c)
{
    if (c == 4) {
        return CVideo::MakeColor(200, 0, 0); // a border colour
    }
    return CVideo::MakeColor(8 * c, 96, 160);
}

void PutU24(std::string& bytes, std::uint32_t value)
{
    bytes += static_cast<char>(value & 0xFF);
    bytes += static_cast<char>((value >> 8) & 0xFF);
    bytes += static_cast<char>((value >> 16) & 0xFF);
}

/// A tile file whose tile column c is the flat leaf of province 1 + c % 4.
std::string TileFile(std::int32_t level)
{
    const std::int32_t columns = 296 >> level;
    const std::int32_t rows = (188 + (1 << level) - 1) >> level;
    std::string bytes;
    for (std::int32_t row = 0; row < rows; ++row) {
        for (std::int32_t column = 0; column < columns; ++column) {
            PutU24(bytes, static_cast<std::uint32_t>(kRecordSize * (column % kProvinces)));
        }
    }
    std::string data;
    for (std::int32_t p = 1; p <= kProvinces; ++p) {
        // The palette's one entry (its last), the leaf bit 0, the light group.
        data += std::string{static_cast<char>(p), '\x80', '\x00', static_cast<char>(kLight), '\0', '\0'};
    }
    bytes += std::string{static_cast<char>(data.size()), '\0', '\0', '\0'};
    return bytes + data;
}

/// A 1024 x 768 screen; the map shows 832 x 768 from x 192, 26 x 24 tiles.
class CGameMapDrawableTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(video_.Ok());
        CGameMapBase::ResetMapView();
        CGameMap::ResetMapState();
        for (std::int32_t level = 0; level < 3; ++level) {
            folder_.Write("map/lightmap" + std::to_string(level + 1) + ".tbl", TileFile(level));
        }
        CreateProvinceTable();
        for (std::int32_t p = 1; p <= kProvinces; ++p) {
            CProvince* province = GetProvince(p);
            province->SetVisible(1);
            province->SetMapColour(p);
            province->SetMapShade(15);
        }
        ColourScaleTable scales{};
        for (std::int32_t c = 0; c < kColourScaleCount; ++c) {
            const double red = c == 4 ? 200.0 : 8.0 * c;
            const double green = c == 4 ? 0.0 : 96.0;
            const double blue = c == 4 ? 0.0 : 160.0;
            scales[static_cast<std::size_t>(c)] = {{{red, green, blue, 0}, {red, green, blue, 20},
                                                    {red, green, blue, 40}, {red, green, blue, 63}}};
        }
        BuildMapColourTable(scales);
        GetGameMapCodec().LoadTileFiles();
        map_ = std::make_unique<CGameMapDrawable>();
        CVideo::GetDrawingImage()->Fill(kPaper);
    }
    void TearDown() override
    {
        map_.reset();
        GetGameMapCodec().FreeTileFiles();
        GetMapModeRecord() = MapModeRecord{};
        DeleteProvinceTable();
        GetPaletteDatabase().DeleteAll();
        CGameMapBase::ResetMapView();
        CGameMap::ResetMapState();
        ResetSystemReceivers();
        SetGameRunning(false);
    }

    void Frame()
    {
        for (const std::int32_t pass : {0, 2, 4, 3}) {
            EXPECT_EQ(map_->Draw(pass), 0);
        }
    }
    /// Loads the terrain texture from these texels and placement, through a palette of grey.
    void LoadTexture(const BitmapBytes& tiles, const std::string& index)
    {
        folder_.Write("map/tiles.bmp", tiles.Encode());
        folder_.Write("map/index.tbl", index);
        BitmapBytes palette;
        palette.table = std::string(256 * 4, '\x40');
        palette.pixels = std::string(4, '\0');
        folder_.Write("gfx/palette/tile.bmp", palette.Encode());
        map_->LoadTexture();
        ASSERT_TRUE(map_->HasTexture());
    }
    std::uint16_t Screen(std::int32_t x, std::int32_t y) { return PixelAt(*CVideo::GetDrawingImage(), x, y); }
    std::uint16_t Image(std::int32_t x, std::int32_t y) { return PixelAt(*map_->GetImage(), x, y); }
    /// The province of a map tile column.
    static std::int32_t ProvinceOfColumn(std::int32_t column) { return 1 + column % kProvinces; }

    TempDataFolder folder_;
    StandInVideo video_{1024, 768};
    std::unique_ptr<CGameMapDrawable> map_;
};

TEST_F(CGameMapDrawableTest, TheFirstFrameDecodesEveryTileAndLeavesTheScreenLeftOfTheMap)
{
    CGameMapBase::CenterMapOn(4096, 3072); // origin (3680, 2688): map tile column 115 at screen x 192
    Frame();
    for (const std::int32_t column : {0, 1, 2, 3, 25}) {
        for (const std::int32_t row : {0, 12, 23}) {
            EXPECT_EQ(Screen(192 + 32 * column + 7, 32 * row + 9), ScaleColour(ProvinceOfColumn(115 + column)))
                << column << ", " << row;
        }
    }
    EXPECT_EQ(Screen(191, 100), kPaper);
    EXPECT_EQ(Screen(0, 0), kPaper);
    EXPECT_FALSE(map_->IsFullRedrawPending());
}

TEST_F(CGameMapDrawableTest, AOneTileScrollMovesThePictureAndDecodesOneColumn)
{
    CGameMapBase::CenterMapOn(4096, 3072);
    Frame();
    map_->GetImage()->Fill(kMarker);
    CGameMapBase::ScrollMap(32, 0);
    Frame();
    // Of the image's tiles only those of one column were decoded again.
    std::set<std::int32_t> decodedColumns;
    std::int32_t decoded = 0;
    for (std::int32_t column = 0; column < 26; ++column) {
        for (std::int32_t row = 0; row < 24; ++row) {
            if (Image(32 * column + 7, 32 * row + 9) != kMarker) {
                ++decoded;
                decodedColumns.insert(column);
            }
        }
    }
    EXPECT_EQ(decoded, 24);
    EXPECT_EQ(decodedColumns.size(), 1U);
    // The new column is the view's rightmost: map tile column 116 + 25.
    EXPECT_EQ(Screen(192 + 32 * 25 + 7, 100), ScaleColour(ProvinceOfColumn(141)));
    EXPECT_EQ(map_->GetDrawnOrigin().x, 3712);

    // Down a tile: one row.
    map_->GetImage()->Fill(kMarker);
    CGameMapBase::ScrollMap(0, 32);
    Frame();
    decoded = 0;
    for (std::int32_t column = 0; column < 26; ++column) {
        for (std::int32_t row = 0; row < 24; ++row) {
            decoded += Image(32 * column + 7, 32 * row + 9) != kMarker ? 1 : 0;
        }
    }
    EXPECT_EQ(decoded, 26);
    // The decoded bottom row, moved a tile left with the picture: its map column 117 shows first.
    CGameMapBase::ScrollMap(32, 0);
    Frame();
    EXPECT_EQ(Screen(192 + 7, 32 * 23 + 9), ScaleColour(ProvinceOfColumn(117)));
}

TEST_F(CGameMapDrawableTest, AJumpPastOneScrollDrawsTheWholePictureAgain)
{
    CGameMapBase::CenterMapOn(4096, 3072);
    Frame();
    map_->GetImage()->Fill(kMarker);
    CGameMapBase::CenterMapOn(4096 + 32 * 200, 3072);
    Frame();
    const std::int32_t first = CGameMapBase::GetViewOrigin().x / 32;
    for (const std::int32_t column : {0, 13, 25}) {
        EXPECT_EQ(Screen(192 + 32 * column + 7, 100), ScaleColour(ProvinceOfColumn(first + column))) << column;
    }
}

TEST_F(CGameMapDrawableTest, PastTheSeamComesColumnZeroAndBelowTheMapTheTablesRowFour)
{
    map_->MarkAllDirty();
    // An origin past 9471 is taken round the map: 9472 + 9440 is 9440, tile column 295.
    map_->RenderDirtyTiles(9472 + 9440, 6016 - 32 * 10);
    EXPECT_EQ(Image(7, 9), ScaleColour(ProvinceOfColumn(295)));
    EXPECT_EQ(Image(32 + 7, 9), ScaleColour(ProvinceOfColumn(0)));
    EXPECT_EQ(Image(64 + 7, 9), ScaleColour(ProvinceOfColumn(1)));
    // Tile rows 10 on lie below the map's last row.
    for (const std::int32_t row : {10, 23}) {
        EXPECT_EQ(Image(7, 32 * row + 9), CVideo::MakeColor(255, 245, 220)) << row;
    }
}

TEST_F(CGameMapDrawableTest, TheTextureTakesTheProvincesColoursByShadeButNeverOverABorder)
{
    // One texture tile: texel 0 (transparent) at its corner, 5 everywhere else.
    BitmapBytes tiles;
    tiles.width = 32;
    tiles.height = 32;
    tiles.table = std::string(256 * 4, '\0');
    tiles.pixels = std::string(32 * 32, '\x05');
    tiles.pixels[31 * 32] = '\0'; // the bottom row comes first: this is the top left texel
    ASSERT_NO_FATAL_FAILURE(LoadTexture(tiles, std::string(111296, '\0')));

    CPalette colours;
    colours.fullColours[5] = 0x0101;
    colours.halfColours[5] = 0x0202;
    colours.brightColours[5] = 0x0303;
    for (std::int32_t p = 1; p <= kProvinces; ++p) {
        GetProvince(p)->SetMapPalette(&colours);
    }
    GetProvince(2)->SetVisible(0); // shade grid 15 + 32
    GetProvince(3)->SetMapShade(3);
    SetMapLayer(kTextureLayer, 1);
    CGameMapBase::CenterMapOn(0, 3072); // tile column 0 at screen x 192
    Frame();
    struct Case {
        std::int32_t column;
        std::uint16_t pixel;
    };
    const Case cases[] = {
        {0, 0x0101}, // province 1, shade 15: the first table
        {1, 0x0202}, // province 2, hidden: the second
        {2, 0x0303}, // province 3, shade 3: the third
        {3, ScaleColour(4)}, // province 4 is drawn in a border colour
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Screen(192 + 32 * c.column + 7, 96 + 9), c.pixel) << c.column;
    }
    // The transparent texel leaves the province's colour.
    EXPECT_EQ(Screen(192, 96), ScaleColour(1));
    // Shades up to 7 take the third table, from 8 on the first, to 31, the darkest.
    const struct {
        std::int32_t shade;
        std::uint16_t pixel;
    } shades[] = {{7, 0x0303}, {8, 0x0101}, {31, 0x0101}};
    for (const auto& c : shades) {
        GetProvince(3)->SetMapShade(c.shade);
        map_->InvalidateAll();
        Frame();
        EXPECT_EQ(Screen(192 + 32 * 2 + 7, 96 + 9), c.pixel) << "shade " << c.shade;
    }

    // Without layer 4, and in the scenario mode, the colours show bare.
    for (const bool scenarioMode : {false, true}) {
        SetMapLayer(kTextureLayer, scenarioMode ? 1 : 0);
        GetMapModeRecord().mode = scenarioMode ? kMapModeScenario : kMapModeTerrain;
        map_->InvalidateAll();
        Frame();
        EXPECT_EQ(Screen(192 + 7, 96 + 9), ScaleColour(1)) << scenarioMode;
    }
}

TEST_F(CGameMapDrawableTest, EachZoomsSamplesTakeTheTexelsOfTheCellTheIndexNames)
{
    // Two cells, one above the other: the upper all texel 5, the lower empty but for
    // texel 7 at its corner and at (3, 2). Every map tile takes the lower cell.
    BitmapBytes tiles;
    tiles.width = 32;
    tiles.height = 64;
    tiles.table = std::string(256 * 4, '\0');
    tiles.pixels = std::string(32 * 32, '\0') + std::string(32 * 32, '\x05'); // the bottom row first
    tiles.pixels[31 * 32] = '\x07';    // texture row 32, column 0
    tiles.pixels[29 * 32 + 3] = '\x07'; // texture row 34, column 3
    std::string index;
    for (std::int32_t entry = 0; entry < 111296 / 2; ++entry) {
        index += std::string{'\0', '\x01'}; // column 0, row 1
    }
    ASSERT_NO_FATAL_FAILURE(LoadTexture(tiles, index));
    CPalette colours;
    colours.fullColours[5] = 0x0505;
    colours.fullColours[7] = 0x0707;
    for (std::int32_t p = 1; p <= kProvinces; ++p) {
        GetProvince(p)->SetMapPalette(&colours);
    }
    SetMapLayer(kTextureLayer, 1);
    struct Case {
        std::int32_t zoom;
        std::int32_t a, b; ///< the sample in the tile at the map's top left corner
        std::uint16_t pixel;
    };
    const Case cases[] = {
        {0, 0, 0, 0x0707}, {0, 3, 2, 0x0707}, {0, 1, 0, ScaleColour(1)}, {0, 0, 1, ScaleColour(1)},
        {1, 0, 0, 0x0707}, {1, 16, 0, 0x0707}, {1, 0, 16, 0x0707}, {1, 1, 1, ScaleColour(1)},
        {2, 0, 0, 0x0707}, {2, 8, 8, 0x0707}, {2, 1, 0, ScaleColour(1)},
    };
    for (const Case& c : cases) {
        CGameMapBase::SetMapZoom(c.zoom);
        CGameMapBase::CenterMapOn(0, 3072);
        map_->InvalidateAll();
        Frame();
        EXPECT_EQ(Screen(192 + c.a, c.b), c.pixel) << "zoom " << c.zoom << ", sample " << c.a << ", " << c.b;
    }
}

TEST_F(CGameMapDrawableTest, ATexturePlaceOutsideTheTileBitmapIsFatal)
{
    BitmapBytes tiles;
    tiles.width = 64;
    tiles.height = 32;
    tiles.table = std::string(256 * 4, '\0');
    tiles.pixels = std::string(64 * 32, '\x05');
    folder_.Write("map/tiles.bmp", tiles.Encode());
    // Tile 3 asks for texture column 2 of a bitmap two tiles wide; the next case row 1 of one tile high.
    for (const std::string& place : {std::string("\x02\x00", 2), std::string("\x00\x01", 2)}) {
        std::string index(111296, '\0');
        index.replace(6, 2, place);
        folder_.Write("map/index.tbl", index);
        EXPECT_THROW(map_->LoadTexture(), CFatalDataError);
        const std::string error = GetFatalErrorText();
        EXPECT_NE(error.find("map/index.tbl: tile column 0, row 3"), std::string::npos) << error;
        EXPECT_FALSE(map_->HasTexture());
    }
    // Without the bitmap there is no texture and the placement is not read.
    std::filesystem::remove(folder_.Root() / "map/tiles.bmp");
    map_->LoadTexture();
    EXPECT_FALSE(map_->HasTexture());
}

// The game shows the map under its four passes; the first view is the local player's
// to choose when the game starts, so showing the map leaves the view and the selection.
TEST_F(CGameMapDrawableTest, ShowingTheMapEntersItsFourPassesAndLeavesTheViewToThePlayer)
{
    CreateDisplayList();
    ResetCountryControl();
    SetCountryController(5, kLocalPlayerController);
    CTQCountry player(5);
    player.SetCapitalId(3);
    SetCountryAt(5, &player);
    GetProvince(3)->SetBoundingBox({4000, 3000, 4101, 3201});
    const std::int32_t selected = GetSelectedProvince();
    const CPoint centre = CGameMapBase::GetViewCentre();
    GetGameHooks().showMap(true);
    EXPECT_EQ(GetDisplayList()->GetCount(), 4U);
    EXPECT_EQ(GetSelectedProvince(), selected);
    EXPECT_EQ(CGameMapBase::GetViewCentre().x, centre.x);
    EXPECT_EQ(CGameMapBase::GetViewCentre().y, centre.y);
    // The display list draws the passes 0, 2, 4 and 3 in its layer order.
    map_->GetImage()->Fill(kMarker);
    GetDisplayList()->Draw(0);
    EXPECT_NE(Screen(500, 300), kPaper);
    EXPECT_FALSE(map_->IsFullRedrawPending());
    GetGameHooks().showMap(false);
    EXPECT_EQ(GetDisplayList()->GetCount(), 0U);
    ClearCountryTable();
    ResetCountryControl();
    DeleteDisplayList();
}

TEST_F(CGameMapDrawableTest, AMonthThroughTheRouterRepaintsTheProvincesAndRedrawsTheMap)
{
    for (std::int32_t p = 1; p < kProvinces; ++p) {
        GetProvince(p)->SetTerrain(kTerrainPlains);
    }
    CGameMapBase::CenterMapOn(4096, 3072); // map tile column 115, province 4, at screen x 192
    Frame();
    EXPECT_FALSE(map_->IsFullRedrawPending());
    SetGameRunning(true);
    GetSystemReceivers().game.hasStarted = [] { return true; };
    CTQTimerEvent month;
    month.SetType(CTQEVT_TIMER_MONTH);
    month.SetReceiver(kSystemId);
    month.Process();
    EXPECT_TRUE(map_->IsFullRedrawPending());
    Frame();
    // The terrain mode paints land in column 2 and water, the ocean of province 4, in 23.
    EXPECT_EQ(Screen(192 + 7, 100), ScaleColour(23));
    for (const std::int32_t column : {1, 2, 3}) {
        EXPECT_EQ(Screen(192 + 32 * column + 7, 100), ScaleColour(2)) << column;
    }
}

/// An 8-bit bitmap of the size whose every pixel is colour 64 of its palette; frames of
/// a strip alternate it with colour 128.
std::string SolidBitmap(std::int32_t width, std::int32_t height, std::int32_t frameWidth)
{
    BitmapBytes file;
    file.width = width;
    file.height = height;
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            file.pixels += static_cast<char>((x / frameWidth) % 2 == 0 ? 64 : 128);
        }
    }
    return file.Encode();
}

/// Colour i of the palette bitmap of the marker, (marker, i, 255 - i), as RGB555; hidden,
/// every channel halved.
std::uint16_t SpriteColour(int marker, int i, bool hidden)
{
    const int shift = hidden ? 1 : 0;
    return CVideo::MakeColor(marker >> shift, i >> shift, (255 - i) >> shift);
}

constexpr int kCastleMarker = 240;
constexpr int kHarbourMarker = 224;
constexpr int kSiegeMarker = 208;
constexpr int kFlagMarker = 192;

/// Provinces 1 and 2 with sprites of 4 x 4 pixels (their hot spots at (2, 2)) and a
/// castle of level 2; 2 with its castle at (3298, 200), centre (3310, 210) and harbour
/// (3320, 220), besieged; 1 with its castle at (3201, 300), which straddles the
/// display's left edge. The display's figures of a province's units stand for a plain
/// 4 x 4 flag at (3340, 240). The view's origin is (3200, 0), so that map point (x, y)
/// shows at screen (x - 3008, y); blits start at even columns.
class CGameMapDrawableProvincesTest : public CGameMapDrawableTest {
protected:
    void SetUp() override
    {
        InstallSpriteMaker();
        folder_.Write("gfx/map/castle2_small.bmp", SolidBitmap(4, 4, 4));
        for (const char* castle : {"1", "2", "3", "4", "5"}) {
            folder_.Write(std::string("gfx/palette/castle") + castle + "_palette.bmp", PaletteBitmap(kCastleMarker));
        }
        folder_.Write("gfx/palette/hammer_palette.bmp", PaletteBitmap(kCastleMarker));
        folder_.Write("gfx/map/harbour.bmp", SolidBitmap(8, 4, 4));
        folder_.Write("gfx/palette/buildings_palette.bmp", PaletteBitmap(kHarbourMarker));
        folder_.Write("gfx/map/siege_v2_small.bmp", SolidBitmap(45 * 4, 4, 180));
        folder_.Write("gfx/palette/siege_v2_palette.bmp", PaletteBitmap(kSiegeMarker));
        folder_.Write("gfx/map/flag.bmp", SolidBitmap(4, 4, 4));
        folder_.Write("gfx/palette/flag_palette.bmp", PaletteBitmap(kFlagMarker));
        CGameMapDrawableTest::SetUp();
        folder_.Write("db/places.csv", "2;PROV2;;region;-;7;plains;;;;;;;;;3298;200;3310;210;3320;220;3330;230\r\n"
                                       "1;PROV1;;region;-;0;plains;;;;;;;;;3201;300;3201;300;;;3201;300\r\n");
        CProvinceListFile file("db\\places.csv");
        for (const std::int32_t id : {2, 1}) {
            CProvince* province = GetProvince(id);
            province->ReadListRecord(file, {});
            province->SetDrawn(true);
            province->SetBoundingBox({3000, 0, 3600, 400});
            province->GetImprovements().Set(40);
        }
        GetProvince(2)->SetOccupied(0.5F);
        for (const std::int32_t layer : {kArmsLayer, kVisibilityLayer, kFortificationLayer}) {
            SetMapLayer(layer, 1);
        }
        flag_ = MakeSprite("gfx\\map\\flag.bmp");
        flag_->SetPaletteName("flag_palette.bmp");
        UnitDisplayMaker maker;
        maker.drawUnits = [this](const CTQUnitList& list, CSpriteHandle& surface, bool barsOnly) {
            drawnLists_.push_back({&list, barsOnly});
            flag_->SetPosition(3340, 240);
            flag_->DrawInto(surface);
        };
        SetUnitDisplayMaker(std::move(maker));
        CGameMapBase::CenterMapOn(3616, 384);
    }
    void TearDown() override
    {
        SetUnitDisplayMaker({});
        flag_.reset();
        CGameMapDrawableTest::TearDown();
        SetSpriteMaker({});
        CSprite::ClearImageCache();
    }

    struct DrawnList {
        const CTQUnitList* list;
        bool barsOnly;
        bool operator==(const DrawnList&) const = default;
    };
    /// The map's own colour at a screen column at a zoom: the province of its tile column
    /// of the zoom's tile file, counted from the origin's.
    static std::uint16_t MapAt(std::int32_t x, std::int32_t zoom = 0)
    {
        return ScaleColour(ProvinceOfColumn((3200 >> (5 + zoom)) + (x - 192) / 32));
    }

    std::unique_ptr<CSpriteHandle> flag_;
    std::vector<DrawnList> drawnLists_;
};

TEST_F(CGameMapDrawableProvincesTest, TheProvincesOnScreenDrawTheirSpritesWhereTheirMapPointsShow)
{
    struct Case {
        const char* what;
        std::int32_t x;
        std::int32_t y;
        std::uint16_t pixel;
    };
    for (const bool hidden : {false, true}) {
        GetProvince(2)->SetVisible(hidden ? 0 : 1);
        drawnLists_.clear();
        CVideo::GetDrawingImage()->Fill(kPaper);
        map_->InvalidateAll();
        Frame();
        const std::uint16_t castle = SpriteColour(kCastleMarker, 64, hidden);
        const std::uint16_t flag = SpriteColour(kFlagMarker, 64, false);
        const Case cases[] = {
            // (3298, 200) less the hot spot: screen 288..291 x 198..201.
            {"castle, top left", 288, 198, castle},
            {"castle, bottom right", 291, 201, castle},
            {"left of the castle", 287, 200, MapAt(287)},
            {"right of the castle", 292, 200, MapAt(292)},
            {"below the castle", 290, 202, MapAt(290)},
            {"harbour, its first frame", 310, 218, SpriteColour(kHarbourMarker, 64, hidden)},
            {"siege", 300, 208, hidden ? MapAt(300) : SpriteColour(kSiegeMarker, 64, false)},
            // The flag has no hot spot: screen 332..335 x 240..243. Province 1 draws it too.
            {"the units' flag", 332, 240, flag},
            {"the units' flag, bottom right", 335, 243, flag},
            {"right of the flag", 336, 240, MapAt(336)},
            // (3201, 300) less the hot spot starts at 191, at 190 as blits do: cut at 192.
            {"province 1's castle at the display's left edge", 192, 300, SpriteColour(kCastleMarker, 64, false)},
            {"province 1's castle, its right column", 193, 301, SpriteColour(kCastleMarker, 64, false)},
            {"left of the display", 191, 300, kPaper},
        };
        for (const Case& c : cases) {
            EXPECT_EQ(Screen(c.x, c.y), c.pixel) << c.what << (hidden ? ", hidden" : "");
        }
        // Pass 4: province 1's units, then the ships in province 2's harbour as bars
        // alone and its units; province 2 not at all while hidden.
        std::vector<DrawnList> wanted{{&GetProvince(1)->GetUnits(), false}};
        if (!hidden) {
            wanted.push_back({&GetProvince(2)->GetPort()->GetShips(), true});
            wanted.push_back({&GetProvince(2)->GetUnits(), false});
        }
        EXPECT_EQ(drawnLists_, wanted) << hidden;
    }
}

TEST_F(CGameMapDrawableProvincesTest, AtZoomOneTheMapSpritesShrinkWithTheirHotSpots)
{
    CGameMapBase::SetMapZoom(1);
    CGameMapBase::CenterMapOn(4032, 768); // origin (3200, 0) again
    Frame();
    // (3298, 200) less the hot spot (2, 2), halved: screen (192 + 48, 99), 2 x 2.
    const std::uint16_t castle = SpriteColour(kCastleMarker, 64, false);
    EXPECT_EQ(Screen(240, 99), castle);
    EXPECT_EQ(Screen(241, 100), castle);
    EXPECT_EQ(Screen(242, 99), MapAt(242, 1));
    EXPECT_EQ(Screen(239, 99), MapAt(239, 1));
    EXPECT_EQ(Screen(240, 101), MapAt(240, 1));
    // The plain flag keeps its size at the screen point of (3340, 240): (192 + 70, 120).
    const std::uint16_t flag = SpriteColour(kFlagMarker, 64, false);
    EXPECT_EQ(Screen(262, 120), flag);
    EXPECT_EQ(Screen(265, 123), flag);
    EXPECT_EQ(Screen(266, 120), MapAt(266, 1));
}

TEST_F(CGameMapDrawableProvincesTest, AProvinceOffScreenDrawsNothing)
{
    // The boxes lie wholly left of screen column 244, though the points are on screen.
    for (const std::int32_t id : {1, 2}) {
        GetProvince(id)->SetBoundingBox({3000, 0, 3251, 400});
    }
    Frame();
    EXPECT_EQ(Screen(288, 198), MapAt(288));
    EXPECT_EQ(Screen(300, 208), MapAt(300));
    EXPECT_EQ(Screen(332, 240), MapAt(332));
    EXPECT_TRUE(drawnLists_.empty());
}

} // namespace
