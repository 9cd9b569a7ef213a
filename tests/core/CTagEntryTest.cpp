/** @file CTagEntryTest.cpp Tests of one tag table slot: its set-up, its copy and its flag palette. */
#include "core/CTagEntry.h"

#include "data/FatalError.h"

#include "countries/TagTestFolder.h"
#include "support/PixelFormatFor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Follows one slot through its life: set-up writes the tag, id, colour and palette, copying passes
// on only the tag and id, and the palette builder mixes colours from three flag bitmaps. Fields
// outside each step are given values beforehand, so the tests also show what a step must leave
// alone. The flag tests create a TagTestFolder first and look for their bitmaps there.
TEST(CTagEntryTest, InitSetsTagIdColourAndPaletteOnly)
{
    CTagEntry entry;
    std::strcpy(entry.name, "Highmarch");
    entry.culture = 12;
    entry.colour = 7;
    entry.palette.entries[9].green = 200;
    // The call hands back the slot's own tag buffer; this compares the addresses, and the next
    // line compares the text.
    EXPECT_EQ(InitTagEntry(entry, "ABYD", 1000), entry.tag);
    EXPECT_STREQ(entry.tag, "ABYD");
    EXPECT_EQ(entry.id, 1000U);
    EXPECT_EQ(entry.colour, 0U);
    EXPECT_EQ(entry.palette.entries[9].green, 0);
    EXPECT_STREQ(entry.name, "Highmarch");
    EXPECT_EQ(entry.culture, 12U);

    // A tag of 400 characters keeps its first 255 and is still terminated.
    const std::string longTag(400, 'T');
    InitTagEntry(entry, longTag.c_str(), 1);
    EXPECT_EQ(std::string(entry.tag), longTag.substr(0, 255));
}

TEST(CTagEntryTest, CopyTakesTagAndIdOnly)
{
    CTagEntry source;
    InitTagEntry(source, "REBE", 1422);
    std::strcpy(source.name, "Rebels");
    source.colour = 3;
    CTagEntry destination;
    std::strcpy(destination.name, "Kept");
    EXPECT_EQ(&CopyTagEntry(destination, source), &destination);
    EXPECT_STREQ(destination.tag, "REBE");
    EXPECT_EQ(destination.id, 1422U);
    EXPECT_STREQ(destination.name, "Kept");
    // The source's colour is 3, so the 0 here shows that the copy did not bring it along.
    EXPECT_EQ(destination.colour, 0U);
}

TEST(CTagEntryTest, FlagPaletteTakesBaseBottomAndTopColours)
{
    PixelFormatFor format(CVideo::kRGB565);
    TagTestFolder folder;
    folder.WriteFlag("flag_top_red_regular.bmp", 40);
    folder.WriteFlag("flag_bottom_silver_regular.bmp", 50);
    CTagEntry entry;
    BuildFlagPalette(entry, "red_regular", "silver_regular");

    const CPalette& base = *GetPalette("flag_top_green_regular.bmp");
    const CPalette& bottom = *GetPalette("flag_bottom_silver_regular.bmp");
    const CPalette& top = *GetPalette("flag_top_red_regular.bmp");
    for (int i = 0; i < CPalette::kColours; ++i) {
        // Entries 0 and 1 come from the green base, 2 to 141 from the bottom flag and the rest
        // from the top flag.
        const CPalette& from = i < 2 ? base : i < 142 ? bottom : top;
        const SPaletteEntry& colour = entry.palette.entries[i];
        EXPECT_EQ(colour.red, from.entries[i].red) << i;
        // Green and blue follow the same ramp in all three bitmaps, so only red tells which bitmap
        // an entry came from.
        EXPECT_EQ(colour.green, i) << i;
        EXPECT_EQ(colour.blue, 255 - i) << i;
        EXPECT_EQ(entry.palette.fullColours[i], from.fullColours[i]) << i;
        EXPECT_EQ(entry.palette.halfColours[i], from.halfColours[i]) << i;
        EXPECT_EQ(entry.palette.brightColours[i], from.brightColours[i]) << i;
    }
    EXPECT_EQ(entry.palette.entries[1].red, kGreenBaseMarker);
    EXPECT_EQ(entry.palette.entries[141].red, 50);
    EXPECT_EQ(entry.palette.entries[142].red, 40);
    // The pixel tables are built: colour 255 is (40, 255, 0) as RGB 5-6-5, twice.
    EXPECT_EQ(entry.palette.fullColours[255], ((40U >> 3) << 11 | 63U << 5) * 0x10001U);
}

TEST(CTagEntryTest, MissingFlagBitmapIsFatal)
{
    TagTestFolder folder;
    CTagEntry entry;
    EXPECT_THROW(BuildFlagPalette(entry, "nowhere", "gold_regular"), CFatalDataError);
    EXPECT_STREQ(GetFatalErrorText(), "Palette 'gfx\\palette\\flag_top_nowhere.bmp' not found!");
}

} // namespace
