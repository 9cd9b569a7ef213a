/** @file DemoBitmapsTest.cpp Tests of the placeholder bitmaps drawn for the demo data. */
#include "bitmapgen/DemoBitmaps.h"

#include "core/CountrySlots.h"
#include "countries/CoatOfArmsImages.h"
#include "drawing/CBitmap.h"
#include "drawing/CPalette.h"
#include "drawing/CPaletteDB.h"
#include "drawing/CVideo.h"
#include "graphics/CSprite.h"
#include "support/PixelFormatFor.h"
#include "support/RecordingSprite.h"
#include "support/StandInVideo.h"
#include "support/TempDataFolder.h"
#include "widgets/CShowDots.h"
#include "widgets/CStateSelection.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

namespace {

/// The width of the picture, read from its file's header.
std::int32_t WidthOf(const char* picture)
{
    return RecordingSprite(CSpriteHandle::Kind::kScreen, picture).GetWidth();
}

std::uint32_t U32(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

TEST(DemoBitmapsTest, EveryBitmapIsAnEightBitPictureWithAFullColourTable)
{
    const std::vector<DemoBitmap> bitmaps = MakeDemoBitmaps();
    ASSERT_EQ(bitmaps.size(), 2206u);
    // The display's own: the cursors, the load screen and the search panel are 24-bit, the screen's and the
    // interface's palettes raw colour tables.
    const std::set<std::string> display = {"gfx/interface/cursor_inactive.bmp", "gfx/interface/cursor_active.bmp",
                                           "gfx/load_1024.bmp", "gfx/interface/searchpanel.bmp",
                                           "gfx/palette/palette.act", "gfx/palette/arrows.act",
                                           "gfx/palette/statusbar.act", "gfx/palette/dialogue.act",
                                           "gfx/palette/topblob.act"};
    const std::set<std::string> localPlayer = {
        "gfx/interface/topbar.bmp",          "gfx/interface/pause_button.bmp",  "gfx/interface/icon_money.bmp",
        "gfx/interface/icon_prestige.bmp",   "gfx/interface/icon_piety.bmp",    "gfx/interface/crusade.bmp",
        "gfx/interface/crusade_intense.bmp", "gfx/interface/statusbarselect.bmp", "gfx/interface/select_new.bmp"};
    const std::set<std::string> windowArt = {
        "gfx/interface/char_bground.bmp",         "gfx/interface/court_bground.bmp",
        "gfx/interface/country_bground.bmp",      "gfx/interface/loyaltybox.bmp",
        "gfx/interface/btn_country_actions.bmp",  "gfx/interface/btn_country_court.bmp",
        "gfx/interface/btn_country_budget.bmp",   "gfx/interface/btn_country_realm.bmp"};
    // The province window's: its backgrounds, banners, icons, buttons and siege pictures
    // are 24-bit; its castles, build marker and siege animation 8-bit through palettes.
    const std::set<std::string> provinceWindowArt = {
        "gfx/interface/prov_bground_forests.bmp", "gfx/interface/prov_bground_hills.bmp",
        "gfx/interface/prov_bground_swamps.bmp",  "gfx/interface/prov_bground_mountains.bmp",
        "gfx/interface/prov_bground_plains.bmp",  "gfx/interface/prov_bground_desert.bmp",
        "gfx/interface/prov_banners1.bmp",        "gfx/interface/prov_banners2.bmp",
        "gfx/interface/prov_banners3.bmp",        "gfx/interface/prov_banners4.bmp",
        "gfx/interface/icon_tax.bmp",             "gfx/interface/icon_loyalty.bmp",
        "gfx/interface/icon_power.bmp",           "gfx/interface/btn_addpower.bmp",
        "gfx/interface/province_modifier_icons.bmp", "gfx/interface/prov_info.bmp",
        "gfx/interface/unit_iro.bmp",             "gfx/interface/siege_bg.bmp",
        "gfx/interface/siege_progress.bmp"};
    std::set<std::string> paths;
    for (const DemoBitmap& bitmap : bitmaps) {
        SCOPED_TRACE(bitmap.path);
        EXPECT_TRUE(paths.insert(bitmap.path).second);
        // The animation files of the unit figures are text; the command buttons' frames,
        // the list boxes' arrows and thumbs, the sliders' parts, the history band's button,
        // the hints' check box, their help pictures, the country banners, the marriage
        // action's backgrounds, the local player's top bar, pause button, icons and marks, the
        // character, country, court, battle, budget, army and realm windows' pictures, the action
        // window's (its peace page's too), the province window's, the improvements' icons and
        // the menus' and the in-game options page's pictures are 24-bit, each frame's colour
        // kept exactly.
        const bool buttonArt = bitmap.path.starts_with("gfx/interface/button area/") ||
                               bitmap.path.starts_with("gfx/interface/piw/buildings/mapmode_") ||
                               bitmap.path.starts_with("gfx/interface/btn_pil_") ||
                               bitmap.path.starts_with("gfx/interface/btn_slider") ||
                               bitmap.path.starts_with("gfx/interface/hslider_") ||
                               bitmap.path == "gfx/interface/Message_Ena_Disa.bmp" ||
                               bitmap.path == "gfx/interface/btn_kryssruta_small.bmp" ||
                               bitmap.path.starts_with("gfx/interface/country_bg_") ||
                               bitmap.path.starts_with("gfx/interface/marriage_bground") ||
                               localPlayer.count(bitmap.path) != 0 || windowArt.count(bitmap.path) != 0 ||
                               bitmap.path.starts_with("gfx/interface/action_") ||
                               bitmap.path.starts_with("gfx/interface/parchment_") ||
                               bitmap.path == "gfx/interface/button_seal.bmp" ||
                               bitmap.path.starts_with("gfx/interface/peaceresolution_") ||
                               bitmap.path == "gfx/interface/warscore_overlay.bmp" ||
                               bitmap.path.starts_with("gfx/interface/battle_") ||
                               bitmap.path == "gfx/interface/budget_bground.bmp" ||
                               bitmap.path.starts_with("gfx/interface/unit_") ||
                               bitmap.path.starts_with("gfx/interface/realm_") ||
                               bitmap.path.starts_with("gfx/interface/tech_") ||
                               bitmap.path == "gfx/interface/miniseal.bmp" ||
                               provinceWindowArt.count(bitmap.path) != 0 ||
                               bitmap.path.starts_with("gfx/interface/improvements/") ||
                               bitmap.path.starts_with("tutorial/") ||
                               bitmap.path.starts_with("gfx/interface/frontend/") ||
                               bitmap.path == "gfx/settings/setupscreen_bg.bmp" ||
                               bitmap.path == "gfx/interface/btn_saveload.bmp" ||
                               bitmap.path == "gfx/interface/sprite_slider.bmp";
        if (display.count(bitmap.path) != 0 || bitmap.path.ends_with(".spr") || buttonArt) {
            continue;
        }
        ASSERT_GE(bitmap.bytes.size(), 1082u);
        EXPECT_EQ(bitmap.bytes[0], 'B');
        EXPECT_EQ(bitmap.bytes[1], 'M');
        EXPECT_EQ(U32(bitmap.bytes, 2), bitmap.bytes.size());
        EXPECT_EQ(U32(bitmap.bytes, 10), 1078u); // pixels behind the 256 colours
        EXPECT_EQ(bitmap.bytes[28], 8);          // bits per pixel
        EXPECT_EQ(U32(bitmap.bytes, 46), 256u);  // colours used
    }
    for (const std::string& path : display) {
        EXPECT_EQ(paths.count(path), 1u) << path;
    }
    // Drawn the same on every run.
    const std::vector<DemoBitmap> again = MakeDemoBitmaps();
    for (std::size_t i = 0; i < bitmaps.size(); ++i) {
        EXPECT_EQ(again[i].bytes, bitmaps[i].bytes) << bitmaps[i].path;
    }
}

TEST(DemoBitmapsTest, TheGameLoadsThePicturesAndThePalettesItNames)
{
    TempDataFolder folder;
    ASSERT_TRUE(WriteDemoBitmaps(folder.Root().string()));
    for (const char* picture : {"gfx\\interface\\BDG_UC.bmp", "gfx\\map\\castle5_small.bmp"}) {
        EXPECT_EQ(WidthOf(picture), 1) << picture;
    }
    // The province window's icons: squares of 16, the build button four of them.
    for (const char* picture : {"gfx\\interface\\improvements\\fishing_wharf.bmp",
                                "gfx\\interface\\improvements\\huge_castle.bmp"}) {
        EXPECT_EQ(WidthOf(picture), 16) << picture;
    }
    EXPECT_EQ(WidthOf("gfx\\interface\\improvements\\build.bmp"), 64);
    // The information windows' country banners span the panel.
    for (const char* banner : {"kingdom", "duchy", "county", "mongol", "turks", "muslim", "order", "pagan", "republic"}) {
        EXPECT_EQ(WidthOf(("gfx\\interface\\country_bg_" + std::string(banner) + ".bmp").c_str()), 244) << banner;
    }
    // The marriage action's two backgrounds span the panel too.
    for (const char* background : {"gfx\\interface\\marriage_bground.bmp", "gfx\\interface\\marriage_bground2.bmp"}) {
        EXPECT_EQ(WidthOf(background), 244) << background;
    }
    // The trait icons are one strip of 72 frames, one per trait.
    EXPECT_EQ(WidthOf("gfx\\interface\\traits.bmp"), 72);

    // The drop-downs' arrows: four button frames, each as high as the strip over the
    // 14-pixel font of the lines (its line and 2 above and below).
    for (const char* arrow : {"gfx\\interface\\btn_dropdown.bmp", "gfx\\interface\\btn_dropdown_dark.bmp"}) {
        CBitmap bitmap;
        ASSERT_EQ(bitmap.Load(arrow), 1) << arrow;
        EXPECT_EQ(bitmap.GetWidth(), 4 * 18) << arrow;
        EXPECT_EQ(bitmap.GetHeight(), 14 + 4) << arrow;
    }

    // A flag's palette rises from a third of its colour to the colour itself.
    CPalette red;
    ASSERT_EQ(red.Load("flag_top_red_regular.bmp"), 1);
    EXPECT_EQ(red.entries[255].red, 190);
    EXPECT_EQ(red.entries[255].green, 30);
    EXPECT_EQ(red.entries[0].red, 66);
    CPalette tile;
    ASSERT_EQ(tile.Load("tile.bmp"), 1);
    EXPECT_EQ(tile.entries[0].red, 0);
    EXPECT_EQ(tile.entries[255].red, 220);

    // The menus' pictures fill the places their panels give them: the map's frame its
    // rectangle (576, 32)-(960, 256), the end-game picture the screen, the credits' back
    // and bars the 640 x 480 screen between and over its edges.
    struct Size {
        const char* file;
        std::int32_t width;
        std::int32_t height;
    };
    const Size sizes[] = {{"gfx\\interface\\frontend\\scenariomap_frame.bmp", 384, 224},
                          {"gfx\\interface\\frontend\\endgame.bmp", 1024, 768},
                          {"gfx\\interface\\frontend\\credits\\back.bmp", 640, 440},
                          {"gfx\\interface\\frontend\\credits\\bar.bmp", 640, 20}};
    for (const Size& size : sizes) {
        CBitmap bitmap;
        ASSERT_EQ(bitmap.Load(size.file), 1) << size.file;
        EXPECT_EQ(bitmap.GetWidth(), size.width) << size.file;
        EXPECT_EQ(bitmap.GetHeight(), size.height) << size.file;
    }
}

TEST(DemoBitmapsTest, TheMiniMapsDotsAreRoundOnTheKeyAndTheHistorysButtonHasFourFrames)
{
    TempDataFolder folder;
    ASSERT_TRUE(WriteDemoBitmaps(folder.Root().string()));
    StandInVideo video(64, 48);
    ASSERT_TRUE(video.Ok());
    CImage& screen = *CVideo::GetDrawingImage();
    constexpr std::uint16_t kPaper = 0x1234;
    for (const char* file : {CShowDots::kRedDotFile, CShowDots::kPinkDotFile}) {
        for (std::int32_t y = 0; y < 8; ++y) {
            for (std::int32_t x = 0; x < 8; ++x) {
                SetPixelAt(screen, x, y, kPaper);
            }
        }
        CSprite dot(file);
        EXPECT_EQ(dot.GetWidth(), 5) << file;
        EXPECT_EQ(dot.GetHeight(), 5) << file;
        dot.SetPosition(1, 1);
        dot.Draw(0);
        EXPECT_NE(PixelAt(screen, 3, 3), kPaper) << file;
        EXPECT_NE(PixelAt(screen, 1, 3), kPaper) << file;
        EXPECT_EQ(PixelAt(screen, 1, 1), kPaper) << file << ": the corners are clear";
        EXPECT_EQ(PixelAt(screen, 5, 5), kPaper) << file << ": the corners are clear";
    }
    CStateSelection button("", 1, CTQID{});
    EXPECT_EQ(button.GetFrameWidth(), 120);
    EXPECT_EQ(button.GetHeight(), 18);
    CSprite::ClearImageCache();
}

TEST(DemoBitmapsTest, TheMoveOrdersMarkIsARingIn21FramesOfItsOwnColour)
{
    TempDataFolder folder;
    ASSERT_TRUE(WriteDemoBitmaps(folder.Root().string()));
    CBitmap bitmap;
    ASSERT_EQ(bitmap.Load("gfx\\interface\\moveorderanim.bmp"), 1);
    EXPECT_EQ(bitmap.GetWidth(), 48 * 21);
    EXPECT_EQ(bitmap.GetHeight(), 24);
    // The first frame's ring passes through the middle of its left edge, round an empty
    // centre; the last one's has closed in from there.
    EXPECT_EQ(*bitmap.GetPixelAddress(0, 12), 255);
    EXPECT_EQ(*bitmap.GetPixelAddress(24, 12), 0);
    EXPECT_EQ(*bitmap.GetPixelAddress(48 * 20, 12), 0);
    CPalette palette;
    ASSERT_EQ(palette.Load("moveorder.bmp"), 1);
    EXPECT_EQ(palette.entries[255].red, 64);
    EXPECT_EQ(palette.entries[255].green, 224);
    EXPECT_EQ(palette.entries[255].blue, 96);
}

/// The 16-bit pixel at a point of a loaded 24-bit picture.
std::uint16_t PixelAt(CBitmap& bitmap, std::int32_t x, std::int32_t y)
{
    const std::uint8_t* at = bitmap.GetPixelAddress(x, y);
    return static_cast<std::uint16_t>(at[0] | (at[1] << 8));
}

TEST(DemoBitmapsTest, TheBattleAndBudgetWindowsSpanThePanelAndEachPhaseHasAFrameOfItsOwnColour)
{
    TempDataFolder folder;
    ASSERT_TRUE(WriteDemoBitmaps(folder.Root().string()));
    for (const char* background : {"gfx\\interface\\battle_bground.bmp", "gfx\\interface\\budget_bground.bmp"}) {
        EXPECT_EQ(WidthOf(background), 244) << background;
    }
    // Read as the display reads them, into its 16-bit pixels.
    StandInVideo video(64, 48);
    ASSERT_TRUE(video.Ok());
    CBitmap strip;
    ASSERT_EQ(strip.Load("gfx\\interface\\battle_phases.bmp"), 1);
    ASSERT_EQ(strip.GetWidth() % 7, 0);
    const std::int32_t frame = strip.GetWidth() / 7;
    std::set<std::uint16_t> colours;
    for (std::int32_t phase = 0; phase < 7; ++phase) {
        // Each frame is of one colour, from its left edge to its right.
        const std::uint16_t colour = PixelAt(strip, phase * frame, 0);
        EXPECT_EQ(PixelAt(strip, phase * frame + frame - 1, strip.GetHeight() - 1), colour) << phase;
        colours.insert(colour);
    }
    EXPECT_EQ(colours.size(), 7U);
}

TEST(DemoBitmapsTest, TheLoadScreenIsEightByFourCellsOfColoursThatKeepTheirValuesIn16Bits)
{
    TempDataFolder folder;
    ASSERT_TRUE(WriteDemoBitmaps(folder.Root().string()));
    CBitmap screen;
    ASSERT_EQ(screen.Load("gfx\\load_1024.bmp"), 1);
    EXPECT_EQ(screen.GetWidth(), 1024);
    EXPECT_EQ(screen.GetHeight(), 768);
    const struct {
        std::int32_t x;
        std::int32_t y;
        std::array<int, 3> colour;
    } points[] = {
        {0, 0, {0, 32, 96}},           {127, 191, {0, 32, 96}},        {128, 0, {32, 32, 128}},
        {512, 400, {128, 160, 96}},    {1023, 767, {224, 224, 128}},   {0, 767, {0, 224, 96}},
    };
    for (const auto& point : points) {
        EXPECT_EQ(PixelAt(screen, point.x, point.y),
                  CVideo::MakeColor(point.colour[0], point.colour[1], point.colour[2]))
            << point.x << ", " << point.y;
    }
    // The palettes that start-up loads for the interface.
    for (const char* palette : {"arrows.act", "statusbar.act", "blob.bmp"}) {
        CPalette loaded;
        EXPECT_EQ(loaded.Load(palette), 1) << palette;
    }
}

TEST(DemoBitmapsTest, TheDisplaysOwnPicturesReadThroughTheBitmapReader)
{
    TempDataFolder folder;
    PixelFormatFor format(CVideo::kRGB565);
    ASSERT_TRUE(WriteDemoBitmaps(folder.Root().string()));

    // The missing picture: run-length rows of a red cross on a grey checker of 4 x 4 squares.
    CBitmap dummy;
    ASSERT_EQ(dummy.Load("gfx\\dummy.bmp"), 1);
    EXPECT_EQ(dummy.GetWidth(), 32);
    EXPECT_EQ(dummy.GetHeight(), 32);
    EXPECT_EQ(dummy.GetBitsPerPixel(), 8);
    CBitmap::ColourTable table{};
    ASSERT_EQ(CBitmap::ReadPalette("gfx\\dummy.bmp", table), 256);
    const auto colourAt = [&](std::int32_t x, std::int32_t y) {
        const std::size_t index = *dummy.GetPixelAddress(x, y);
        EXPECT_GT(index, 1u) << "0 and 1 are transparent and shadow";
        return std::array<int, 3>{table[4 * index + 2], table[4 * index + 1], table[4 * index]};
    };
    const std::array<int, 3> red = {220, 20, 20};
    EXPECT_EQ(colourAt(0, 0), red);
    EXPECT_EQ(colourAt(16, 16), red);
    EXPECT_EQ(colourAt(31, 0), red);
    EXPECT_EQ(colourAt(8, 0), (std::array<int, 3>{192, 192, 192}));
    EXPECT_EQ(colourAt(4, 0), (std::array<int, 3>{128, 128, 128}));

    // The cursors: an arrow from the top left, a dark outline, pure green where clear.
    struct Cursor {
        const char* path;
        std::uint16_t fill;
    };
    for (const Cursor cursor : {Cursor{"gfx\\interface\\cursor_inactive.bmp", 0xFFFF},  // white
                                Cursor{"gfx\\interface\\cursor_active.bmp", 0xD545}}) { // gold (215, 170, 40)
        SCOPED_TRACE(cursor.path);
        CBitmap bitmap;
        ASSERT_EQ(bitmap.Load(cursor.path), 1);
        EXPECT_EQ(bitmap.GetWidth(), 32);
        EXPECT_EQ(bitmap.GetHeight(), 32);
        EXPECT_EQ(PixelAt(bitmap, 0, 0), 0x28E2);  // the outline, (40, 30, 20)
        EXPECT_EQ(PixelAt(bitmap, 1, 5), cursor.fill);
        EXPECT_EQ(PixelAt(bitmap, 31, 0), 0x07E0); // clear
        EXPECT_EQ(PixelAt(bitmap, 0, 31), 0x07E0);
    }

    // The screen palette: transparent green, black, then our colours.
    GetPaletteDatabase().DeleteAll();
    const CPalette& screen = *GetPalette("palette.act");
    EXPECT_EQ(screen.entries[0].green, 255);
    EXPECT_EQ(screen.entries[1].red | screen.entries[1].green | screen.entries[1].blue, 0);
    EXPECT_EQ(screen.entries[217].red, 255); // the cube's white
    EXPECT_EQ(screen.entries[217].blue, 255);
    EXPECT_EQ(screen.entries[255].red, 234);
    GetPaletteDatabase().DeleteAll();
}

TEST(DemoBitmapsTest, EveryCountryHasItsArmsFlagAndMarkerFrame)
{
    TempDataFolder folder;
    ASSERT_TRUE(WriteDemoBitmaps(folder.Root().string()));
    const RecordingSprites sprites;
    LoadCoatOfArmsImages();
    for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
        EXPECT_GT(GetCountryArmsImage(slot)->GetWidth(), 0) << GetCountryArmsImage(slot)->GetImageName();
    }
    EXPECT_STREQ(GetCountryArmsImage(1401)->GetImageName(), "gfx\\coa\\NONE.bmp");
    EXPECT_EQ(GetControlUnderlay()->GetWidth(), 64);
    EXPECT_EQ(GetControlOverlay()->GetWidth(), 64);
    // The coats of arms' frames and masks, 128 a side; only the masks take "mask.bmp".
    const struct {
        ArmsLook look;
        const char* frame;
        const char* mask;
    } looks[] = {
        {ArmsLook::kCounty, "gfx\\coa\\county.bmp", "gfx\\coa\\county_mask.bmp"},
        {ArmsLook::kDuchy, "gfx\\coa\\duchy.bmp", "gfx\\coa\\duchy_mask.bmp"},
        {ArmsLook::kKingdom, "gfx\\coa\\kingdom.bmp", "gfx\\coa\\kingdom_mask.bmp"},
        {ArmsLook::kMuslim, "gfx\\coa\\muslim.bmp", "gfx\\coa\\muslim_mask.bmp"},
        {ArmsLook::kTurkish, "gfx\\coa\\turkish.bmp", "gfx\\coa\\turkish_mask.bmp"},
    };
    for (const auto& look : looks) {
        const CSpriteHandle& frame = *GetArmsFrame(look.look);
        const CSpriteHandle& mask = *GetArmsMask(look.look);
        EXPECT_STREQ(frame.GetImageName(), look.frame);
        EXPECT_STREQ(mask.GetImageName(), look.mask);
        EXPECT_EQ(frame.GetWidth(), 128) << look.frame;
        EXPECT_EQ(frame.GetHeight(), 128) << look.frame;
        EXPECT_EQ(mask.GetWidth(), 128) << look.mask;
        EXPECT_EQ(mask.GetHeight(), 128) << look.mask;
        EXPECT_EQ(Recorded(frame).GetPaletteName(), "") << look.frame;
        EXPECT_EQ(Recorded(mask).GetPaletteName(), "mask.bmp") << look.mask;
    }
    EXPECT_GT(WidthOf("gfx\\coa\\quarter.bmp"), 0);
    EXPECT_EQ(WidthOf("gfx\\palette\\mask.bmp"), 1);
    FreeCoatOfArmsImages();

    // The flag's 31 frames lie side by side, each as wide as the others.
    const std::int32_t flagWidth = WidthOf("gfx\\map\\flag_8bit.bmp");
    EXPECT_GT(flagWidth, 0);
    EXPECT_EQ(flagWidth % 31, 0);
    CPalette palette;
    EXPECT_EQ(palette.Load("counter.bmp"), 1);
    EXPECT_EQ(palette.Load("coa.bmp"), 1);
}

TEST(DemoBitmapsTest, ArmiesHaveTheirFigureFlagsPoleAndPalettes)
{
    TempDataFolder folder;
    ASSERT_TRUE(WriteDemoBitmaps(folder.Root().string()));
    EXPECT_GT(WidthOf("gfx\\army.bmp"), 0);
    // The flags and the pole lie in frames side by side: 31 each, the retreat flag 25.
    const struct {
        const char* picture;
        std::int32_t frames;
    } strips[] = {
        {"gfx\\map\\flags\\flag.bmp", 31}, {"gfx\\map\\flags\\flag_exiled.bmp", 31},
        {"gfx\\map\\flags\\flag_retreat.bmp", 25}, {"gfx\\map\\flagpole.bmp", 31},
    };
    for (const auto& strip : strips) {
        const std::int32_t width = WidthOf(strip.picture);
        EXPECT_GT(width, 0) << strip.picture;
        EXPECT_EQ(width % strip.frames, 0) << strip.picture;
    }
    CPalette palette;
    EXPECT_EQ(palette.Load("flag palette.bmp"), 1);
    EXPECT_EQ(palette.Load("flagpole_palette.bmp"), 1);
}

TEST(DemoBitmapsTest, TheCharacterCountryAndCourtWindowsPicturesAreEachInColoursOfTheirOwn)
{
    TempDataFolder folder;
    PixelFormatFor format(CVideo::kRGB565);
    ASSERT_TRUE(WriteDemoBitmaps(folder.Root().string()));
    const auto load = [](const char* path, CBitmap& bitmap) { return bitmap.Load(path) == 1; };
    // The character window fills its 512 x 704 with its background.
    CBitmap character;
    ASSERT_TRUE(load("gfx\\interface\\char_bground.bmp", character));
    EXPECT_EQ(character.GetWidth(), 512);
    EXPECT_EQ(character.GetHeight(), 704);
    std::set<std::uint16_t> colours = {PixelAt(character, 0, 0)};
    for (const char* plain : {"gfx\\interface\\court_bground.bmp", "gfx\\interface\\country_bground.bmp",
                              "gfx\\interface\\loyaltybox.bmp"}) {
        CBitmap bitmap;
        ASSERT_TRUE(load(plain, bitmap)) << plain;
        EXPECT_EQ(PixelAt(bitmap, bitmap.GetWidth() - 1, bitmap.GetHeight() - 1), PixelAt(bitmap, 0, 0)) << plain;
        EXPECT_TRUE(colours.insert(PixelAt(bitmap, 0, 0)).second) << plain;
    }
    // The tabs: four frames side by side, normal, lit, pressed and grey, no colour twice.
    for (const char* tab : {"gfx\\interface\\btn_country_actions.bmp", "gfx\\interface\\btn_country_court.bmp",
                            "gfx\\interface\\btn_country_budget.bmp", "gfx\\interface\\btn_country_realm.bmp"}) {
        CBitmap bitmap;
        ASSERT_TRUE(load(tab, bitmap)) << tab;
        const std::int32_t frame = bitmap.GetWidth() / 4;
        EXPECT_EQ(frame * 4, bitmap.GetWidth()) << tab;
        for (std::int32_t k = 0; k < 4; ++k) {
            EXPECT_TRUE(colours.insert(PixelAt(bitmap, k * frame + frame / 2, 0)).second) << tab << " frame " << k;
        }
    }
    EXPECT_EQ(colours.count(0x07E0), 0u) << "none is the colour key";
}

} // namespace
