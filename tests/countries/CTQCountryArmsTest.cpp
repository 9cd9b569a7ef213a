/** @file CTQCountryArmsTest.cpp Tests of the country's tag, its flag palette and its coat of arms. */
#include "countries/CTQCountry.h"

#include "core/TagTable.h"
#include "countries/CoatOfArmsImages.h"

#include "countries/TagTestFolder.h"
#include "support/RecordingSprite.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(CTQCountryArmsTest, TheTagChoosesTheFlagPaletteOfItsEntry)
{
    TagTestFolder folder;
    CTQCountry country(1280);
    country.SetTag("germ"); // slot 1280, found without regard to case
    EXPECT_STREQ(country.GetTag(), "germ");
    EXPECT_EQ(country.GetFlagPalette(), &GetTagEntry(1280)->palette);

    // A tag no entry has keeps its text and takes the palette of entry 0.
    country.SetTag("XXXX");
    EXPECT_STREQ(country.GetTag(), "XXXX");
    EXPECT_EQ(country.GetFlagPalette(), &GetTagEntry(0)->palette);
}

TEST(CTQCountryArmsTest, TheMarkerDrawsUnderlayArmsAtSixteenAQuarterInSizeThenOverlay)
{
    TagTestFolder folder;
    const RecordingSprites sprites;
    LoadCoatOfArmsImages();
    CTQCountry country(1401);
    country.BuildCoatOfArms();
    const CSpriteHandle* marker = country.GetCoatOfArms();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(Recorded(*marker).GetDepth(), 16);
    EXPECT_EQ(marker->GetWidth(), 64);
    EXPECT_EQ(marker->GetHeight(), 64);
    const std::vector<RecordingSprite::Drawing> expected = {
        {"gfx\\interface\\control_underlay.bmp", 0, 0, 0},
        {"gfx\\coa\\NONE.bmp", 16, 16, 2},
        {"gfx\\interface\\control_overlay.bmp", 0, 0, 0},
    };
    EXPECT_EQ(Recorded(*marker).GetDrawings(), expected);
    EXPECT_EQ(Recorded(*GetCountryArmsImage(1401)).GetPaletteName(), "coa.bmp");

    // Built again (a tag change), the marker is a new one, drawn afresh.
    country.BuildCoatOfArms();
    EXPECT_EQ(Recorded(*country.GetCoatOfArms()).GetDrawings(), expected);

    // Without the pictures only the blank marker is left.
    FreeCoatOfArmsImages();
    EXPECT_EQ(GetCountryArmsImage(0), nullptr);
    country.BuildCoatOfArms();
    EXPECT_TRUE(Recorded(*country.GetCoatOfArms()).GetDrawings().empty());
}

TEST(CTQCountryArmsTest, WithoutTheDisplaysSpritesThereIsNoMarker)
{
    TagTestFolder folder;
    LoadCoatOfArmsImages();
    EXPECT_EQ(GetCountryArmsImage(1401), nullptr);
    CTQCountry country(1401);
    country.BuildCoatOfArms();
    EXPECT_EQ(country.GetCoatOfArms(), nullptr);
    FreeCoatOfArmsImages();
}

} // namespace
