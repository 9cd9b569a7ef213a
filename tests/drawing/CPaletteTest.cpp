/** @file CPaletteTest.cpp Tests of the palettes, their pixel tables and the palette database. */
#include "drawing/CPalette.h"
#include "drawing/CPaletteDB.h"

#include "data/FatalError.h"
#include "support/BitmapBytes.h"
#include "support/PixelFormatFor.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

/// A folder whose palettes are its own: the database forgets those of other tests.
class PaletteFolder : public TempDataFolder {
public:
    // Palettes are looked up by name in one shared database, so a "palette.act" left by an earlier
    // test would be returned in place of this folder's file. Emptying it before and after keeps
    // tests independent of their order.
    PaletteFolder() { GetPaletteDatabase().DeleteAll(); }
    ~PaletteFolder() { GetPaletteDatabase().DeleteAll(); }
    // A copy's destructor would empty the database while the first folder's palettes were still in
    // use.
    PaletteFolder(const PaletteFolder&) = delete;
    PaletteFolder& operator=(const PaletteFolder&) = delete;

    /// A .act file: entry i is (i, 255 - i, i / 2), cut to the bytes given.
    void WriteAct(const std::string& name, std::size_t bytes = 768) const
    {
        std::string table;
        for (int i = 0; i < CPalette::kColours; ++i) {
            table += Bytes({i, 255 - i, i / 2});
        }
        // Three bytes make an entry, so 30 bytes keep entries 0 to 9 whole.
        table.resize(bytes);
        Write("gfx/palette/" + name, table);
    }
};

TEST(CPaletteTest, ActTablesAreSharedByNameInAnyCase)
{
    PaletteFolder folder;
    // The format has to be set before a palette loads, because loading also builds the pixel
    // tables in the format of that moment.
    PixelFormatFor format(CVideo::kRGB565);
    folder.WriteAct("palette.act");
    CPalette* palette = GetPalette("palette.act");
    EXPECT_EQ(GetPalette("PALETTE.ACT"), palette);
    EXPECT_EQ(palette->name, "palette.act");
    const SPaletteEntry& entry = palette->entries[200];
    EXPECT_EQ(entry.red, 200);
    EXPECT_EQ(entry.green, 55);
    EXPECT_EQ(entry.blue, 100);
    // (200, 55, 100) as RGB 5-6-5, in both halves.
    EXPECT_EQ(palette->fullColours[200], 0xC9ACC9ACU);
}

TEST(CPaletteTest, ColoursNotReadAreBlack)
{
    PaletteFolder folder;
    PixelFormatFor format(CVideo::kRGB565);
    folder.WriteAct("short.act", 30); // ten entries
    folder.WriteAct("colours.pal");
    struct Case {
        const char* name;
        int result;
        int firstBlack;
    };
    // A missing .act file still answers 1 and gives a black palette; the 0 is for the .pal name,
    // although that file exists.
    for (const Case c : {Case{"short.act", 1, 10}, Case{"colours.pal", 0, 0}, Case{"missing.act", 1, 0}}) {
        SCOPED_TRACE(c.name);
        CPalette palette;
        EXPECT_EQ(palette.Load(c.name), c.result);
        // With no entries read there is no last one to check, and the index would be -1.
        if (c.firstBlack > 0) {
            EXPECT_EQ(palette.entries[c.firstBlack - 1].red, c.firstBlack - 1);
        }
        for (int i = c.firstBlack; i < CPalette::kColours; ++i) {
            const SPaletteEntry& entry = palette.entries[i];
            ASSERT_EQ(entry.red | entry.green | entry.blue, 0) << i;
            ASSERT_EQ(palette.fullColours[i], 0U) << i;
        }
    }
}

TEST(CPaletteTest, BitmapTablesAndTheirFaults)
{
    PaletteFolder folder;
    PixelFormatFor format(CVideo::kRGB565);
    BitmapBytes withTable;
    // The colour table follows the info header, so a header longer than the common 40 bytes shows
    // that the table is found from the size the file states.
    withTable.infoSize = 108;
    withTable.colours = 2;
    withTable.table = Bytes({30, 20, 10, 7, 60, 50, 40, 0}); // blue, green, red, reserved
    withTable.pixels = Bytes({1, 0, 0, 0});
    folder.Write("gfx/palette/two.bmp", withTable.Encode());
    CPalette* palette = GetPalette("two.bmp");
    EXPECT_EQ(palette->entries[0].red, 10);
    EXPECT_EQ(palette->entries[0].green, 20);
    EXPECT_EQ(palette->entries[0].blue, 30);
    EXPECT_EQ(palette->entries[0].flags, 7);
    EXPECT_EQ(palette->entries[1].red, 40);
    EXPECT_EQ(palette->entries[2].red | palette->entries[2].green | palette->entries[2].blue, 0);

    BitmapBytes noTable;
    noTable.bits = 24;
    noTable.pixels = Bytes({1, 2, 3, 0});
    folder.Write("gfx/palette/truecolour.bmp", noTable.Encode());
    CPalette truecolour;
    // Unlike a missing .act file, a bitmap that yields no table is fatal, with the same text
    // whether the file is absent or merely has no colours.
    EXPECT_THROW(truecolour.Load("truecolour.bmp"), CFatalDataError);
    EXPECT_STREQ(GetFatalErrorText(), "Palette 'gfx\\palette\\truecolour.bmp' not found!");
    CPalette missing;
    EXPECT_THROW(missing.Load("missing.bmp"), CFatalDataError);
    EXPECT_STREQ(GetFatalErrorText(), "Palette 'gfx\\palette\\missing.bmp' not found!");
}

TEST(CPaletteTest, NearestColoursAndNamedColours)
{
    PixelFormatFor format(CVideo::kRGB565);
    CPalette black;
    black.BuildColourTables();
    // Entry 0 is the transparent one: even black on black is entry 1.
    EXPECT_EQ(black.FindColor(0, 0, 0), 1);
    // All entries are equally far from white, so the lowest index after 0 wins.
    EXPECT_EQ(black.FindColor(255, 255, 255), 1);

    PaletteFolder folder;
    std::string table(768, '\0');
    const auto put = [&table](int index, int red, int green, int blue) {
        table[3 * index] = static_cast<char>(red);
        table[3 * index + 1] = static_cast<char>(green);
        table[3 * index + 2] = static_cast<char>(blue);
    };
    // Pure green in entry 0 is an exact match for "green", yet the answer must be 6, the nearest
    // entry after the transparent one.
    put(0, 0, 255, 0);
    put(3, 255, 255, 255);
    put(4, 250, 0, 0);
    put(5, 0, 0, 250);
    put(6, 0, 250, 0);
    put(7, 0, 0, 250); // the same as 5: the lower index wins
    put(8, 100, 100, 100);
    folder.Write("gfx/palette/named.act", table);
    CPalette palette;
    ASSERT_EQ(palette.Load("named.act"), 1);
    struct Case {
        const char* name;
        int index;
    };
    // Entries 1 and 2 stay zero, so "black" finds 1. An unknown name such as "purple" gives 0, the
    // same answer as "transparent".
    for (const Case c : {Case{"transparent", 0}, Case{"black", 1}, Case{"white", 3}, Case{"red", 4},
                         Case{"green", 6}, Case{"blue", 5}, Case{"purple", 0}}) {
        EXPECT_EQ(palette.GetNamedColour(c.name), c.index) << c.name;
    }
    EXPECT_EQ(palette.FindColor(90, 110, 100), 8);
}

TEST(CPaletteTest, TablesAtThreeBrightnesses)
{
    PixelFormatFor format(CVideo::kRGB565);
    CPalette palette;
    palette.entries[9] = {200, 200, 200, 0};
    // Entries set by hand reach the pixel tables only through this call.
    palette.BuildColourTables();
    // (200, 200, 200), (100, 100, 100) and (300, 300, 300) held to white, as RGB 5-6-5.
    EXPECT_EQ(palette.fullColours[9], 0xCE59CE59U);
    // 100 / 8 = 12 and 100 / 4 = 25, so the pixel is 12 << 11 | 25 << 5 | 12 = 0x632C.
    EXPECT_EQ(palette.halfColours[9], 0x632C632CU);
    EXPECT_EQ(palette.brightColours[9], 0xFFFFFFFFU);
}

TEST(CPaletteTest, AFormatSwitchRebuildsTheDatabaseOnly)
{
    PaletteFolder folder;
    PixelFormatFor format(CVideo::kRGB565);
    folder.WriteAct("palette.act");
    CPalette* shared = GetPalette("palette.act");
    CPalette copy = *shared; // as a flag palette keeps its own copy of the pixels
    ASSERT_EQ(shared->fullColours[255], 0xF80FF80FU); // (255, 0, 127)

    CVideo::SetPixelFormat(CVideo::kRGB555);
    // Switching the format leaves built tables alone; this call rebuilds them from the entries,
    // for palettes in the database.
    RefreshPaletteTables();
    // Red moves down to bit 10: 31 << 10 | 15 = 0x7C0F.
    EXPECT_EQ(shared->fullColours[255], 0x7C0F7C0FU);
    EXPECT_EQ(shared->halfColours[255], 0x3C073C07U); // (127, 0, 63)
    // The copy is unknown to the database, so it keeps its RGB565 pixels until its own tables are
    // built again.
    EXPECT_EQ(copy.fullColours[255], 0xF80FF80FU);
}

} // namespace
