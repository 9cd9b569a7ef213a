/** @file TQ2ConversionTablesTest.cpp The second format's country tags and the conversion tables loaded from their files. */
#include "scenario/TQ2ConversionTables.h"

#include "TQ2ConversionFiles.h"

#include "data/DebugLog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Checks the lookups between the second format's country tags and numbers, then the conversion
// tables that are filled from the four csv files under db. The tag tests need no files. The
// fixture tests write their files into a temporary data folder first, call LoadTQ2ConversionTables
// and read the result through GetTQ2ConversionTables. Those tables are shared by the process and
// outlast a test, so the last test loads twice to show that nothing carries over. A failed load is
// checked through both its return value and the text in the debug log.
TEST(TQ2CountryTagTableTest, TheRowsHoldTheirTagsAndNumbersInTheirFixedOrder)
{
    const auto& table = GetTQ2CountryTagTable();
    // The size has to stop the test when it differs, since the rows below are read by position up
    // to 295.
    ASSERT_EQ(table.size(), 296U);
    struct Row {
        std::size_t position;
        const char* tag;
        std::uint32_t number;
    };
    // Positions and numbers drift apart: the number is the position plus one up to JAI (198, 199),
    // 200 is passed over so that CHA at 199 has 201, and GBR and FR2 repeat 1 and 2. From ABB at
    // 213 the checked rows have equal position and number.
    const Row rows[] = {
        {0, "ENG", 1},   {1, "FRA", 2},   {11, "xzx", 12},  {21, "KNI", 22},  {45, "PAP", 46},  {198, "JAI", 199},
        {199, "CHA", 201}, {210, "MKS", 212}, {211, "GBR", 1}, {212, "FR2", 2}, {213, "ABB", 213}, {256, "LIV", 256},
        {295, "REB", 295},
    };
    for (const Row& row : rows) {
        EXPECT_STREQ(table[row.position].tag, row.tag) << row.position;
        EXPECT_EQ(table[row.position].number, row.number) << row.position;
    }
    // Number 0 is the answer for an unknown tag and 200 is the gap in the numbering, so a row
    // holding either would make the lookups ambiguous.
    for (const TQ2CountryTag& row : table) {
        EXPECT_NE(row.number, 0U) << row.tag;
        EXPECT_NE(row.number, 200U) << row.tag;
    }
}

TEST(TQ2CountryTagTableTest, LookupsIgnoreCaseTakeTheFirstRowAndFallBackToMin)
{
    // GBR and FR2 are second tags for the numbers of ENG and FRA. ENGL must give 0, which shows
    // that the whole tag is compared and not its first three letters.
    const std::pair<const char*, std::uint32_t> tags[] = {
        {"ENG", 1}, {"eng", 1}, {"XZX", 12}, {"gbr", 1}, {"Fr2", 2}, {"cha", 201}, {"reb", 295},
        {"MIN", 0}, {"", 0},    {"ENGL", 0},
    };
    for (const auto& [tag, number] : tags) {
        EXPECT_EQ(FindTQ2CountryId(tag), number) << tag;
    }
    EXPECT_EQ(FindTQ2CountryId(nullptr), 0U);
    // The way back is not a plain inverse: 1 gives ENG although GBR has that number too, because
    // the first row wins. The unused 0 and 200 and the 296 past the end give MIN, and 12 comes
    // back in the table's own lower case.
    const std::pair<std::uint32_t, const char*> numbers[] = {
        {0, "MIN"}, {200, "MIN"}, {296, "MIN"}, {1, "ENG"}, {2, "FRA"}, {12, "xzx"}, {199, "JAI"}, {201, "CHA"},
    };
    for (const auto& [number, tag] : numbers) {
        EXPECT_STREQ(GetTQ2CountryTag(number), tag) << number;
    }
}

class TQ2ConversionTablesTest : public ::testing::Test {
protected:
    // Closes the log before reading it, so that no line is still held back in an open file. The
    // file itself stays, so a test that reads it for several cases has to remove it in between.
    std::string Log()
    {
        CloseSaveDebug();
        return folder_.Read("savedebug.txt");
    }

    // A new folder for each test, as GoogleTest builds a new fixture object each time; files of
    // one test do not reach the next.
    TempDataFolder folder_;
};

TEST_F(TQ2ConversionTablesTest, CountryRowsMapSlotsTheLaterRowWinningAndBadRowsSkipped)
{
    const std::string abyd = GetTagFromId(1000);
    // The helper first maps all of 1000..1400 to REB, which lets the load succeed and makes a
    // skipped row visible as 295, where a county without a valid row shows 0.
    WriteCountryConversion(folder_, {
                                        abyd + ";ENG",
                                        abyd + ";fra",    // the later row wins, in any case
                                        "adri;GBR",       // game tags in any case; GBR is ENG's number
                                        "AEGE;",          // an empty second column maps nothing
                                        "AKAB;QQQ",       // nor does an unknown second-format tag
                                        "QQQQ;SWE",       // an unknown game tag is passed over
                                        "C010;ENG;extra", // a county; further fields are ignored
                                        "C011",           // a short row does not shift the next one
                                        "C012;SWE",
                                    });
    ASSERT_TRUE(LoadTQ2ConversionTables());
    const auto& map = GetTQ2ConversionTables().TQ2CountryOfTitle;
    // ENG first stores 1 here, then the row with fra replaces it with 2.
    EXPECT_EQ(map[1000], 2);
    EXPECT_EQ(map[1001], 1);
    EXPECT_EQ(map[1002], 295); // the earlier row stands
    EXPECT_EQ(map[1003], 295);
    EXPECT_EQ(map[10], 1);
    EXPECT_EQ(map[11], 0);
    // SWE is 9. Had the short C011 row taken its missing field from the next line, this slot would
    // have been left at 0.
    EXPECT_EQ(map[12], 9);
    EXPECT_EQ(map[1401], 0); // beyond the duchies and kingdoms nothing need be mapped
    // Skipped rows are passed over silently; the log is for duchies and kingdoms left without a
    // mapping.
    EXPECT_EQ(Log(), "");
}

TEST_F(TQ2ConversionTablesTest, AnUnmappedDuchyOrKingdomIsLoggedAndFailsTheLoad)
{
    // Both ends of the checked range and one slot within it. Each slot is left out of the REB
    // rows, so the row given here is its sole chance of a mapping, and an unknown tag counts for
    // as little as an empty one.
    const std::pair<int, std::string> cases[] = {{1000, ";"}, {1263, ";"}, {1400, ";"}, {1400, ";QQQ"}};
    for (const auto& [slot, second] : cases) {
        WriteCountryConversion(folder_, {std::string(GetTagFromId(slot)) + second}, slot);
        EXPECT_FALSE(LoadTQ2ConversionTables()) << slot;
        EXPECT_EQ(Log(), std::string(GetTagFromId(slot)) + " is missing conversion entry.\n") << slot;
        // Removes the line of this case, so that the next comparison sees its own line alone.
        std::remove((folder_.Root() / "savedebug.txt").c_str());
    }
    // No country file at all: the first duchy is named.
    std::remove((folder_.Root() / "db/tq2_country.csv").c_str());
    EXPECT_FALSE(LoadTQ2ConversionTables());
    // All 401 slots are unmapped now, yet one line is expected: the check stops at the first slot
    // that fails.
    EXPECT_EQ(Log(), std::string(GetTagFromId(1000)) + " is missing conversion entry.\n");
}

TEST_F(TQ2ConversionTablesTest, ProvinceCultureAndHomeRowsFillTheirTablesWithinTheirRanges)
{
    // The REB rows alone satisfy the country check, so the load gets through and the other three
    // files can be examined.
    WriteCountryConversion(folder_, {});
    // 1003 and 1614 are the highest numbers accepted on the left and right. 1004 and -1 lie
    // outside the table, and the targets 1615 and -2 are refused, which leaves provinces 3 and 4
    // at 0.
    folder_.Write("db/tq2_prov.csv", ConversionTable({
                                         "1;10", "2;11", "2;12", // the later row wins
                                         "1003;1614", "1004;20", "-1;21", "3;1615", "4;-2",
                                     }));
    folder_.Write("db/tq2_culture.csv", ConversionTable({
                                            "10;German;Catholic", "11;saxon;moslem", "12;klingon;sunni",
                                            "1614;greek;orthodox", "1615;greek;orthodox", "-1;greek;orthodox",
                                        }));
    folder_.Write("db/tq2_rev_country.csv", ConversionTable({
                                                "ENG;ABYD", "eng;adri",   // the later row wins
                                                "FRA;AEGE", "FRA;-AKAB",  // "-" leaves the earlier home
                                                "SWE;-", "SWE;QQQQ", "QQQ;ALHA", "TUR;",
                                            }));
    ASSERT_TRUE(LoadTQ2ConversionTables());
    const TQ2ConversionTables& tables = GetTQ2ConversionTables();
    EXPECT_EQ(tables.TQ2ProvinceOfProvince[1], 10);
    EXPECT_EQ(tables.TQ2ProvinceOfProvince[2], 12);
    EXPECT_EQ(tables.TQ2ProvinceOfProvince[1003], 1614);
    EXPECT_EQ(tables.TQ2ProvinceOfProvince[3], 0);
    EXPECT_EQ(tables.TQ2ProvinceOfProvince[4], 0);
    EXPECT_EQ(tables.TQ2ProvinceOfProvince[0], 0);

    struct Culture {
        std::size_t number;
        std::int32_t culture;
        std::int32_t religion;
    };
    // Names are matched in any case. The unknown names of row 12 end at culture 0 and religion 5,
    // the same values as a number without a row.
    const Culture cultures[] = {
        {10, 14, 0}, {11, 6, 2}, {12, 0, 5}, {1614, 26, 1}, {13, 0, 5}, // 13 has no row: reset values
    };
    for (const Culture& c : cultures) {
        EXPECT_EQ(tables.TQ2ProvinceCulture[c.number], c.culture) << c.number;
        EXPECT_EQ(tables.TQ2ProvinceReligion[c.number], c.religion) << c.number;
    }

    EXPECT_EQ(tables.TitleOfTQ2Country[1], 1001);
    EXPECT_EQ(tables.TitleOfTQ2Country[2], 1002);
    EXPECT_EQ(tables.TitleOfTQ2Country[9], 0);
    EXPECT_EQ(tables.TitleOfTQ2Country[10], 0);
    // The unknown tag QQQ looks up as 0, so storing its row would have put ALHA's slot here.
    EXPECT_EQ(tables.TitleOfTQ2Country[0], 0);
}

TEST_F(TQ2ConversionTablesTest, EveryLoadStartsFromTheResetTablesAndMissingFilesReadEmpty)
{
    // A county is used because the duchies and kingdoms are mapped again by each country file,
    // which would hide a leftover.
    WriteCountryConversion(folder_, {"C005;ENG"});
    folder_.Write("db/tq2_prov.csv", ConversionTable({"5;50"}));
    folder_.Write("db/tq2_culture.csv", ConversionTable({"50;german;catholic"}));
    folder_.Write("db/tq2_rev_country.csv", ConversionTable({"ENG;C005"}));
    ASSERT_TRUE(LoadTQ2ConversionTables());
    // Proves that the first load filled the tables; without this the zeros below would show
    // nothing.
    ASSERT_EQ(GetTQ2ConversionTables().TQ2ProvinceOfProvince[5], 50);

    WriteCountryConversion(folder_, {});
    for (const char* file : {"db/tq2_prov.csv", "db/tq2_culture.csv", "db/tq2_rev_country.csv"}) {
        std::remove((folder_.Root() / file).c_str());
    }
    // A missing file among these three does not fail the load, unlike a duchy without a mapping.
    ASSERT_TRUE(LoadTQ2ConversionTables());
    const TQ2ConversionTables& tables = GetTQ2ConversionTables();
    EXPECT_EQ(tables.TQ2CountryOfTitle[5], 0);
    EXPECT_EQ(tables.TQ2ProvinceOfProvince[5], 0);
    EXPECT_EQ(tables.TQ2ProvinceCulture[50], 0);
    // The reset value of a religion is 5 and not 0, since 0 already stands for catholic.
    EXPECT_EQ(tables.TQ2ProvinceReligion[50], 5);
    EXPECT_EQ(tables.TitleOfTQ2Country[1], 0);
}

} // namespace
