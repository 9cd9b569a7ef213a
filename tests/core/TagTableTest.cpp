/** @file TagTableTest.cpp Tests of the tag table: the built-in tags, the counties and the look-ups. */
#include "core/TagTable.h"

#include "countries/TagTestFolder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>

namespace {

// Exercises the global tag table: look-ups between tags and ids, refilling the built-in tags, and
// the county names, colours and flags built from the loaded texts. Ids 1 to 999 are counties, and
// 1422 is the last slot. The table is shared by the tests, so what one writes to an entry can
// still be there for the next; the county tests therefore load their texts and run InitCountyTags
// first.
TEST(TagTableTest, BuiltInTagsAndIdsBothWays)
{
    const struct {
        const char* tag;
        int id;
    } cases[] = {
        {"----", 0}, {"C001", 1},    {"C017", 17},   {"C999", 999},  {"ABYD", 1000}, {"DBAS", 1028},
        {"OSTR", 1262}, {"ALEP", 1263}, {"GERM", 1280}, {"TEMP", 1400}, {"NONE", 1401}, {"U000", 1402},
        {"U019", 1421}, {"REBE", 1422},
    };
    for (const auto& entry : cases) {
        EXPECT_STREQ(GetTagFromId(entry.id), entry.tag) << entry.id;
        EXPECT_EQ(GetIdFromTag(entry.tag), entry.id) << entry.tag;
        std::string lower = entry.tag;
        for (char& c : lower) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        EXPECT_EQ(GetIdFromTag(lower.c_str()), entry.id) << lower;
    }
    EXPECT_EQ(GetIdFromTag("aByD"), 1000);
}

TEST(TagTableTest, UnknownTagsAndIds)
{
    // Tags match only as a whole: a prefix such as "ABY" or a longer "ABYDO" finds nothing, and
    // "U020" is one past the last U tag. The 0 returned is also the id of "----", so it does not
    // tell the two apart.
    for (const char* tag : {"XXXX", "", "ABY", "ABYDO", "C1000", "U020"}) {
        EXPECT_EQ(GetIdFromTag(tag), 0) << tag;
    }
    EXPECT_EQ(GetIdFromTag(nullptr), 0);
    // 1423 is the first id past the table. "NONE" is also the real tag of slot 1401, so only the
    // null entry shows that an id is invalid.
    for (int id : {-1, 1423, 5000}) {
        EXPECT_STREQ(GetTagFromId(id), "NONE") << id;
        EXPECT_EQ(GetTagEntry(id), nullptr) << id;
        EXPECT_STREQ(GetIdName(id), "") << id;
        EXPECT_STREQ(GetTagEntryName(id), "") << id;
    }
}

TEST(TagTableTest, EverySlotHasItsOwnTagAndItsIndexAsId)
{
    // A tag given twice would send the second slot's look-ups to the first.
    for (int id = 1; id < kCountrySlotCount; ++id) {
        const CTagEntry* entry = GetTagEntry(id);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->id, static_cast<std::uint32_t>(id));
        EXPECT_EQ(std::strlen(entry->tag), 4U) << id;
        EXPECT_EQ(GetIdFromTag(entry->tag), id) << entry->tag;
    }
    for (int id = 1000; id <= 1400; ++id) {
        const char* tag = GetTagFromId(id);
        EXPECT_TRUE(std::isupper(tag[0]) && std::isupper(tag[1]) && std::isupper(tag[2]) && std::isupper(tag[3]))
            << id << " " << tag;
    }
}

TEST(TagTableTest, FillTagTablesWritesOnlyTagsAndIds)
{
    // The first and last slots are included, so a refill that stops short at either end is
    // noticed.
    for (int id : {0, 1000, 1300, 1422}) {
        CTagEntry& entry = *GetTagEntry(id);
        std::strcpy(entry.tag, "ZZZZ");
        entry.id = 7;
        std::strcpy(entry.name, "kept");
        entry.colour = 5;
        entry.culture = 9;
        entry.palette.entries[3].red = 77;
    }
    // Also puts back the tags and ids overwritten above, on which look-ups in other tests rely.
    FillTagTables();
    for (int id : {0, 1000, 1300, 1422}) {
        const CTagEntry& entry = *GetTagEntry(id);
        EXPECT_EQ(entry.id, static_cast<std::uint32_t>(id));
        EXPECT_STREQ(entry.name, "kept");
        EXPECT_EQ(entry.colour, 5U);
        EXPECT_EQ(entry.culture, 9U);
        EXPECT_EQ(entry.palette.entries[3].red, 77);
    }
    EXPECT_STREQ(GetTagFromId(0), "----");
    EXPECT_STREQ(GetTagFromId(1000), "ABYD");
    EXPECT_STREQ(GetTagFromId(1300), "TRAN");
    EXPECT_STREQ(GetTagFromId(1422), "REBE");
    EXPECT_EQ(GetIdFromTag("ZZZZ"), 0);
}

TEST(TagTableTest, RealCountryIds)
{
    // Not real are 0, 1401 and 1422; the cases on either side of them pin the edges of the real
    // ranges.
    const struct {
        int id;
        bool real;
    } cases[] = {{0, false}, {1401, false}, {1422, false}, {1, true}, {999, true},
                 {1000, true}, {1400, true}, {1402, true}, {1421, true}};
    for (const auto& entry : cases) {
        EXPECT_EQ(IsRealCountryId(entry.id), entry.real) << entry.id;
    }
}

class CountyTagsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The texts must be loaded before InitCountyTags, which builds each county's name from
        // them. PROV2 is left out on purpose, to show a county whose province has no text.
        folder_.LoadTexts({{"COUNTY_OF", "County of"}, {"PROV1", "Avenmoor"}, {"PROV999", "Lastreach"}});
        InitCountyTags();
    }

    TagTestFolder folder_;
};

TEST_F(CountyTagsTest, NamesComeFromTheProvinces)
{
    EXPECT_STREQ(GetTagEntry(1)->name, "County of Avenmoor");
    EXPECT_STREQ(GetTagEntry(999)->name, "County of Lastreach");
    EXPECT_EQ(std::string(GetTagEntry(2)->name), std::string("County of ") + CNewText::kUnknownString);
    // For a county GetIdName gives the province's name alone, while GetTagEntryName gives the
    // entry's full name. For id 1000 GetIdName reads the entry's name.
    EXPECT_STREQ(GetIdName(1), "Avenmoor");
    EXPECT_STREQ(GetTagEntryName(1), "County of Avenmoor");
    EXPECT_STREQ(GetIdName(2), CNewText::kUnknownString);
    std::strcpy(GetTagEntry(1000)->name, "Highmarch");
    EXPECT_STREQ(GetIdName(1000), "Highmarch");
}

TEST_F(CountyTagsTest, ColoursGoRoundTheTwentyThree)
{
    // The colour is (id - 1) modulo 23: id 24 gives 23 mod 23 = 0, and id 999 gives 998 - 43 x 23
    // = 9.
    const struct {
        int id;
        std::uint32_t colour;
    } cases[] = {{1, 0}, {2, 1}, {23, 22}, {24, 0}, {47, 0}, {999, 9}};
    for (const auto& entry : cases) {
        EXPECT_EQ(GetTagEntry(entry.id)->colour, entry.colour) << entry.id;
    }
}

TEST_F(CountyTagsTest, CountiesFlyTheCountyFlag)
{
    for (int id : {1, 500, 999}) {
        const CTagEntry& entry = *GetTagEntry(id);
        EXPECT_STREQ(entry.tag, GetTagFromId(id));
        EXPECT_EQ(entry.id, static_cast<std::uint32_t>(id));
        // The flag is recognised by marker values in the red channel of palette entries 1, 2 and
        // 142.
        EXPECT_EQ(entry.palette.entries[1].red, kGreenBaseMarker) << id;
        EXPECT_EQ(entry.palette.entries[2].red, kCountyBottomMarker) << id;
        EXPECT_EQ(entry.palette.entries[142].red, kCountyTopMarker) << id;
    }
}

TEST(CountyTagsWithoutTextsTest, MissingTextsGiveTheMissingKeyText)
{
    TagTestFolder folder;
    folder.LoadTexts({});
    InitCountyTags();
    const std::string missing = CNewText::kUnknownString;
    // Both the prefix and the province name are missing, so the placeholder appears twice, joined
    // by the usual space.
    EXPECT_EQ(std::string(GetTagEntry(5)->name), missing + " " + missing);
}

} // namespace
