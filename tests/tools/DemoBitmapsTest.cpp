/** @file DemoBitmapsTest.cpp Tests of the placeholder bitmaps drawn for the demo data. */
#include "bitmapgen/DemoBitmaps.h"

#include "core/CountrySlots.h"
#include "countries/CoatOfArmsImages.h"
#include "drawing/CPalette.h"
#include "drawing/CSprite.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

std::uint32_t U32(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

TEST(DemoBitmapsTest, EveryBitmapIsAnEightBitPictureWithAFullColourTable)
{
    const std::vector<DemoBitmap> bitmaps = MakeDemoBitmaps();
    ASSERT_EQ(bitmaps.size(), 1512u);
    std::set<std::string> paths;
    for (const DemoBitmap& bitmap : bitmaps) {
        SCOPED_TRACE(bitmap.path);
        EXPECT_TRUE(paths.insert(bitmap.path).second);
        ASSERT_GE(bitmap.bytes.size(), 1082u);
        EXPECT_EQ(bitmap.bytes[0], 'B');
        EXPECT_EQ(bitmap.bytes[1], 'M');
        EXPECT_EQ(U32(bitmap.bytes, 2), bitmap.bytes.size());
        EXPECT_EQ(U32(bitmap.bytes, 10), 1078u); // pixels behind the 256 colours
        EXPECT_EQ(bitmap.bytes[28], 8);          // bits per pixel
        EXPECT_EQ(U32(bitmap.bytes, 46), 256u);  // colours used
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
    for (const char* picture : {"gfx\\coa\\single.bmp", "gfx\\interface\\BDG_UC.bmp", "gfx\\map\\castle5_small.bmp",
                                "gfx\\interface\\improvements\\fishing_wharf.bmp",
                                "gfx\\interface\\improvements\\huge_castle.bmp"}) {
        EXPECT_EQ(CSprite(picture).GetWidth(), 1) << picture;
    }
    EXPECT_EQ(CSprite("gfx\\interface\\improvements\\build.bmp").GetWidth(), 4);
    // The trait icons are one strip of 72 frames, one per trait.
    EXPECT_EQ(CSprite("gfx\\interface\\traits.bmp").GetWidth(), 72);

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
}

TEST(DemoBitmapsTest, EveryCountryHasItsArmsFlagAndMarkerFrame)
{
    TempDataFolder folder;
    ASSERT_TRUE(WriteDemoBitmaps(folder.Root().string()));
    LoadCoatOfArmsImages();
    for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
        EXPECT_GT(GetCountryArmsImage(slot)->GetWidth(), 0) << GetCountryArmsImage(slot)->GetName();
    }
    EXPECT_EQ(GetCountryArmsImage(1401)->GetName(), "gfx\\coa\\NONE.bmp");
    EXPECT_EQ(GetControlUnderlay()->GetWidth(), 64);
    EXPECT_EQ(GetControlOverlay()->GetWidth(), 64);
    FreeCoatOfArmsImages();

    // The flag's 31 frames lie side by side, each as wide as the others.
    const std::int32_t flagWidth = CSprite("gfx\\map\\flag_8bit.bmp").GetWidth();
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
    EXPECT_GT(CSprite("gfx\\army.bmp").GetWidth(), 0);
    // The flags and the pole lie in frames side by side: 31 each, the retreat flag 25.
    const struct {
        const char* picture;
        std::int32_t frames;
    } strips[] = {
        {"gfx\\map\\flags\\flag.bmp", 31}, {"gfx\\map\\flags\\flag_exiled.bmp", 31},
        {"gfx\\map\\flags\\flag_retreat.bmp", 25}, {"gfx\\map\\flagpole.bmp", 31},
    };
    for (const auto& strip : strips) {
        const std::int32_t width = CSprite(strip.picture).GetWidth();
        EXPECT_GT(width, 0) << strip.picture;
        EXPECT_EQ(width % strip.frames, 0) << strip.picture;
    }
    CPalette palette;
    EXPECT_EQ(palette.Load("flag palette.bmp"), 1);
    EXPECT_EQ(palette.Load("flagpole_palette.bmp"), 1);
}

} // namespace
