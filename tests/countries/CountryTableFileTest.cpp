/** @file CountryTableFileTest.cpp Tests of the reader of db\country.csv. */
#include "countries/CountryTableFile.h"

#include "core/TagTable.h"
#include "data/FatalError.h"

#include "countries/TagTestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Writes small country tables into a temporary data folder, has them read into the shared tag
// table and checks the entries of the slots they name. The folder also supplies the flag palettes
// and the name texts, which the reader joins to each record by flag name and by tag. Tables that
// must be refused are expected to throw, after which the fatal message is read from its global
// text. The last test works without the fixture and reads the demo data instead, so it prepares
// and clears the global databases itself.
constexpr const char* kHeader = "TAG;COLOUR;CULTURE;TOP FLAG;BOTTOM FLAG;\r\n";

class CountryTableFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The red values 40 and 50 serve as fingerprints: a palette entry showing 40 came from the
        // red top flag, one showing 50 from the silver bottom flag.
        folder_.WriteFlag("flag_top_red_regular.bmp", 40);
        folder_.WriteFlag("flag_bottom_silver_regular.bmp", 50);
        // ALEP and TEMP are left out on purpose, as later tests need slots without a text.
        folder_.LoadTexts({{"ABYD", "Abendale"}, {"FRAN", "Westermark"}, {"C005", "Fenholt"}});
    }

    void WriteTable(const std::string& records) const { folder_.Write("db/country.csv", kHeader + records); }

    /// Reads a table that must be refused and answers the fatal message.
    std::string RefusedWith(const std::string& records) const
    {
        WriteTable(records);
        EXPECT_THROW(ReadCountryTable(), CFatalDataError) << records;
        return GetFatalErrorText();
    }

    TagTestFolder folder_;
};

// Covers what the reader tolerates: tags, cultures and the end mark in any case, and extra fields
// after the bottom flag. The XXXX record would be an error if read, so its place after the end
// mark proves that reading stops there.
TEST_F(CountryTableFileTest, ListedSlotsGetNameColourCultureAndFlag)
{
    WriteTable("ABYD;Red;greek;red_regular;silver_regular;\r\n"
               "fran;darkorange;FRANKISH;red_regular;gold_regular;ignored;more\r\n"
               "C005;Mauve;norse;purple_regular;silver_regular;\r\n"
               "end;\r\n"
               "XXXX;Red;none;red_regular;silver_regular;\r\n");
    ReadCountryTable();

    const CTagEntry& abyd = *GetTagEntry(1000);
    EXPECT_STREQ(abyd.name, "Abendale");
    EXPECT_EQ(abyd.colour, 16U);
    EXPECT_EQ(abyd.culture, 26U);
    // The finished palette has three sources: entry 1 keeps the base marker, entry 2 comes from
    // the bottom flag, and entries 142 and 255 come from the top flag.
    EXPECT_EQ(abyd.palette.entries[1].red, kGreenBaseMarker);
    EXPECT_EQ(abyd.palette.entries[2].red, 50);
    EXPECT_EQ(abyd.palette.entries[255].red, 40);

    const CTagEntry& fran = *GetTagEntry(GetIdFromTag("FRAN"));
    EXPECT_STREQ(fran.name, "Westermark");
    EXPECT_EQ(fran.colour, 22U);
    EXPECT_EQ(fran.culture, 16U);
    EXPECT_EQ(fran.palette.entries[2].red, kCountyBottomMarker);
    EXPECT_EQ(fran.palette.entries[142].red, 40);

    // A county may be listed like any other slot; a colour outside the table is 18.
    const CTagEntry& county = *GetTagEntry(5);
    EXPECT_STREQ(county.name, "Fenholt");
    EXPECT_EQ(county.colour, 18U);
    EXPECT_EQ(county.culture, 46U);
    EXPECT_EQ(county.palette.entries[142].red, kCountyTopMarker);
}

// Two gaps that do not stop the load. TEMP has a record but no text, so it gets the unknown string
// along with its culture; slot 1263 has no record and stays at culture 0.
TEST_F(CountryTableFileTest, SlotsWithoutRecordOrTextAreOnlyReported)
{
    WriteTable("TEMP;Blue;templar_knight;red_regular;silver_regular;\r\nEND;\r\n");
    ReadCountryTable();
    EXPECT_STREQ(GetTagEntry(1400)->name, CNewText::kUnknownString);
    EXPECT_EQ(GetTagEntry(1400)->culture, 47U);
    EXPECT_EQ(GetTagEntry(1263)->culture, 0U);
}

// Both records reach slot 1263 despite the different case of the tag. Colour, culture and palette
// must all come from the second one, so no part of the first may survive.
TEST_F(CountryTableFileTest, LaterRecordOfATagWins)
{
    WriteTable("ALEP;Red;greek;red_regular;silver_regular;\r\n"
               "alep;Blue;hospitaler_knights;purple_regular;gold_regular;\r\n"
               "END\r\n");
    ReadCountryTable();
    const CTagEntry& entry = *GetTagEntry(1263);
    EXPECT_EQ(entry.colour, 12U);
    EXPECT_EQ(entry.culture, 49U);
    EXPECT_EQ(entry.palette.entries[142].red, kCountyTopMarker);
}

TEST_F(CountryTableFileTest, BadRecordsAreErrorsInTheDatabase)
{
    const char* const tables[] = {
        "XXXX;Red;greek;red_regular;silver_regular;\r\nEND;\r\n",     // no slot has the tag
        "----;Red;greek;red_regular;silver_regular;\r\nEND;\r\n",     // the placeholder is no slot
        "ABYD;Red;none;red_regular;silver_regular;\r\nEND;\r\n",      // "none" is refused
        "ABYD;Red;elvish;red_regular;silver_regular;\r\nEND;\r\n",    // not one of the fifty
        "ABYD;Red;;red_regular;silver_regular;\r\nEND;\r\n",          // no culture at all
        "ABYD;Red;greek;red_regular;silver_regular;\r\n",             // the file ends before END
        "",                                                            // header only
    };
    // Each table replaces the one before it and has a single thing wrong, so the refusal can be
    // put down to that alone.
    for (const char* records : tables) {
        EXPECT_EQ(RefusedWith(records), "Error in DB") << records;
    }
}

TEST_F(CountryTableFileTest, MissingFileIsFatal)
{
    // No table has been written in this test, so the fixture's folder has no country.csv to open.
    EXPECT_THROW(ReadCountryTable(), CFatalDataError);
    EXPECT_STREQ(GetFatalErrorText(), "Couldn't open file:db\\country.csv\n");
}

TEST_F(CountryTableFileTest, MissingFlagIsFatal)
{
    // Everything but the top flag is valid here. The message names the palette path built from the
    // flag field, not the general database error.
    WriteTable("ABYD;Red;greek;nowhere;silver_regular;\r\nEND;\r\n");
    EXPECT_THROW(ReadCountryTable(), CFatalDataError);
    EXPECT_STREQ(GetFatalErrorText(), "Palette 'gfx\\palette\\flag_top_nowhere.bmp' not found!");
}

TEST(CountryTableDemoDataTest, EveryDuchyAndRealmIsListedWithNameAndCulture)
{
    const std::filesystem::path demo(BRANNOCH_DEMO_DATA);
    ASSERT_TRUE(UseDataFolder(demo.string()));
    // Palettes left by earlier tests came from other folders, so the shared database is emptied
    // before the demo flags are loaded.
    GetPaletteDatabase().DeleteAll();
    CreateTextDatabase()->LoadTextDatabase(0);
    // The tags and their table entries have to exist before the read, because each record is
    // matched to a slot by its tag.
    InitCountyTags();
    FillTagTables();
    ReadCountryTable();
    EXPECT_STRNE(GetTextDatabase()->GetText("COUNTY_OF"), CNewText::kUnknownString);
    for (int id = 1000; id <= 1400; ++id) {
        const CTagEntry& entry = *GetTagEntry(id);
        EXPECT_STRNE(entry.name, CNewText::kUnknownString) << entry.tag;
        EXPECT_STRNE(entry.name, "") << entry.tag;
        // Culture 0 is what a slot without a record keeps, so this check finds every slot from
        // 1000 to 1400 that the table forgot.
        EXPECT_NE(entry.culture, 0U) << entry.tag;
    }
    // The rebels' country is named too: the texts of scripted events name it.
    EXPECT_STREQ(GetTagEntry(1422)->name, "The Rebels");
    DeleteTextDatabase();
    GetPaletteDatabase().DeleteAll();
}

} // namespace
