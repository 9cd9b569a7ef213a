/** @file CultureTableTest.cpp Tests of the cultures and the religions: names, keywords, groups, texts and export words. */
#include "realm/CultureTable.h"

#include "data/CNewText.h"
#include "data/DataPath.h"
#include "realm/ReligionTable.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Compares the culture and religion lookups with expected values written out in tables, so a
// changed row shows up as a mismatch that prints its index or word. The keyword, group and export
// lookups are called without loading any data. The name lookups need the global text database, so
// they run only between LoadTextDatabase and DeleteTextDatabase. One test fills that database from
// a few rows in a temporary folder to control which texts exist. The last loads the demo data and
// checks that no culture or religion lacks a text.
TEST(CultureTableTest, NamesGiveTheirIndexInAnyCase)
{
    // The whole word must match: "Greek" gives 26, but "greek " with a blank gives 0. An unknown
    // word gets the same 0 as "none", so the result alone can't tell the two apart.
    const struct {
        const char* name;
        int index;
    } cases[] = {
        {"none", 0},       {"lappish", 1},   {"Greek", 26},          {"BYZANTINE", 40},
        {"norse", 46},     {"Templar_Knight", 47}, {"hospitaler_knights", 49},
        {"elvish", 0},     {"", 0},          {"greek ", 0},          {"lappishx", 0},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(GetCultureIndex(entry.name), entry.index) << entry.name;
    }
    EXPECT_EQ(GetCultureIndex(nullptr), 0);
}

TEST(CultureTableTest, EachCultureHasItsKeywordGroupReligionAndExportWords)
{
    // Group and export culture are separate numbers: lappish is culture 1, belongs to group 45 and
    // is exported as culture 10. Religions use the numbers of the religion test below, so
    // byzantine with 1 is orthodox.
    const struct {
        int index;
        const char* keyword;
        int group;
        std::int32_t religion;
        const char* exportGroup;
        int exportCulture;
    } cases[] = {
        {0, "none", 0, 4, "none", 0},
        {1, "lappish", 45, 4, "ugric", 10},
        {6, "saxon", 46, 0, "german", 14},
        {9, "english", 16, 0, "anglosaxon", 9},
        {24, "southslavic", 42, 1, "slavonic", 24},
        {29, "abghazian", 33, 2, "turkish", 33},
        {33, "turkish", 33, 2, "turkish", 33},
        {34, "muslim", 34, 2, "arabic", 34},
        {36, "mongol", 36, 4, "mongol", 36},
        {40, "byzantine", 40, 1, "greek", 26},
        {46, "norse", 46, 4, "scandinavian", 46},
        {49, "hospitaler_knights", 49, 0, "italian", 21},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_STREQ(GetCultureKeyword(c.index), c.keyword);
        EXPECT_EQ(GetCultureIndex(c.keyword), c.index);
        EXPECT_EQ(GetCultureGroup(c.index), c.group);
        EXPECT_EQ(GetCultureReligion(c.index), c.religion);
        EXPECT_STREQ(GetCultureExportGroupWord(c.index), c.exportGroup);
        EXPECT_EQ(GetCultureExportCulture(c.index), c.exportCulture);
    }
    // The round trip also proves the keywords distinct: if two cultures shared one, the lookup
    // would give the same index for both and one would fail.
    for (int index = 0; index < kCultureCount; ++index) {
        EXPECT_EQ(GetCultureIndex(GetCultureKeyword(index)), index);
    }
    // Cultures from events outside 0..49 count as culture 0; the export keeps its own rules.
    for (const int outside : {-1, 50, 1000}) {
        SCOPED_TRACE(outside);
        EXPECT_STREQ(GetCultureKeyword(outside), "none");
        EXPECT_EQ(GetCultureGroup(outside), 0);
        EXPECT_EQ(GetCultureReligion(outside), 4);
        EXPECT_STREQ(GetCultureExportGroupWord(outside), "none");
    }
    // Past the end the export number passes through unchanged, though the group word for 50 falls
    // back to "none".
    EXPECT_EQ(GetCultureExportCulture(50), 50);
    EXPECT_EQ(GetCultureExportCulture(1000), 1000);
}

TEST(ReligionTableTest, KeywordsNamesAndTexts)
{
    // Keyword ids: 85 none, 312 catholic, 313 orthodox, 314 muslim, 315 moslem, 316 sunni,
    // 317 shiite, 318 pagan, 319 jewish.
    const struct {
        // Several keywords share a religion: 314 and 315 both read as 2, while sunni, shiite, none
        // and the unknown token 0 all read as 5.
        std::uint32_t token;
        std::int32_t religion;
    } read[] = {
        {312, 0}, {313, 1}, {314, 2}, {315, 2}, {316, 5}, {317, 5}, {318, 4}, {319, 3}, {85, 5}, {0, 5},
    };
    for (const auto& c : read) {
        EXPECT_EQ(GetReligionFromToken(c.token), c.religion) << c.token;
    }
    // Writing keeps one keyword per religion, so reading and writing isn't lossless: moslem 315
    // reads as 2 and is written as 314, and sunni 316 reads as 5 and is written as 85.
    const std::uint32_t written[] = {312, 313, 314, 319, 318, 85, 85, 85};
    const std::int32_t religions[] = {0, 1, 2, 3, 4, 5, -1, 6};
    for (std::size_t i = 0; i < std::size(religions); ++i) {
        EXPECT_EQ(GetReligionKeyword(religions[i]), written[i]) << religions[i];
    }

    const struct {
        const char* name;
        std::int32_t religion;
    } names[] = {
        {"catholic", 0}, {"Orthodox", 1}, {"MOSLEM", 2}, {"muslim", 2}, {"pagan", 4}, {"jewish", 3},
        {"sunni", 5},    {"none", 5},     {"", 5},       {nullptr, 5},
    };
    for (const auto& c : names) {
        EXPECT_EQ(GetReligionFromName(c.name), c.religion) << (c.name != nullptr ? c.name : "(null)");
    }

    TempDataFolder folder;
    folder.Write("config/text.csv", "CATHOLIC;Cat;;;;;;;;;;x\r\nORTHODOX;Orth;;;;;;;;;;x\r\nMOSLEM;Mos;;;;;;;;;;x\r\n"
                                    "JEWISH;Jew;;;;;;;;;;x\r\nPAGAN;Pag;;;;;;;;;;x\r\nCULTURE_NORSE;Norse folk;;;;;;;;;;x\r\n"
                                    "CULTURE_NONE;Nobody;;;;;;;;;;x\r\n");
    CreateTextDatabase()->LoadTextDatabase(0);
    // Religion 5 and the invalid -1 show the pagan text, although their keyword is none.
    const char* const texts[] = {"Cat", "Orth", "Mos", "Jew", "Pag", "Pag", "Pag"};
    const std::int32_t named[] = {0, 1, 2, 3, 4, 5, -1};
    for (std::size_t i = 0; i < std::size(named); ++i) {
        EXPECT_STREQ(GetReligionName(named[i]), texts[i]) << named[i];
    }
    EXPECT_STREQ(GetCultureName(46), "Norse folk");
    // An index out of range takes the text of culture 0, whereas 45 is a valid culture without a
    // row in this file and so gives the unknown string.
    EXPECT_STREQ(GetCultureName(-5), "Nobody");
    EXPECT_STREQ(GetCultureName(45), CNewText::kUnknownString);
    DeleteTextDatabase();
}

TEST(CultureDemoDataTest, EveryCultureAndReligionHasItsText)
{
    ASSERT_TRUE(UseDataFolder(std::filesystem::path(BRANNOCH_DEMO_DATA).string()));
    CreateTextDatabase()->LoadTextDatabase(0);
    for (int culture = 0; culture < kCultureCount; ++culture) {
        EXPECT_STRNE(GetCultureName(culture), CNewText::kUnknownString) << culture;
    }
    for (std::int32_t religion = 0; religion <= kReligionOther; ++religion) {
        EXPECT_STRNE(GetReligionName(religion), CNewText::kUnknownString) << religion;
    }
    DeleteTextDatabase();
}

} // namespace
