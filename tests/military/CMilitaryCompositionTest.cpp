/** @file CMilitaryCompositionTest.cpp Tests of the military composition: counts, arithmetic, texts, network form and blocks. */
#include "military/CMilitaryComposition.h"

#include "data/CLSymbol.h"
#include "data/CLexer.h"
#include "data/CNewText.h"
#include "data/CScriptReader.h"
#include "data/FatalError.h"
#include "data/KeywordTable.h"
#include "data/Keywords.h"
#include "support/BlockFileTest.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

/// The exact values of a composition, read through AddToType without changing them.
std::array<float, kTroopTypeCount> Values(CMilitaryComposition composition)
{
    // Works on a copy of the composition. AddToType returns the value after the addition, so
    // adding zero gives the stored value with its fraction, which GetCount would cut off.
    std::array<float, kTroopTypeCount> values{};
    for (int type = 0; type < kTroopTypeCount; ++type) {
        values[type] = composition.AddToType(type, 0.0F);
    }
    return values;
}

// Builds a composition from values in type order: heavy cavalry, light cavalry, archer cavalry,
// pikemen, heavy infantry, archers, militia. Trailing values left out of the braces are zero.
CMilitaryComposition Of(std::array<float, kTroopTypeCount> byType)
{
    CMilitaryComposition composition;
    for (int type = 0; type < kTroopTypeCount; ++type) {
        composition.AddToType(type, byType[type]);
    }
    return composition;
}

TEST(CMilitaryCompositionTest, CountsTruncateAndTheTotalSumsFirst)
{
    // 0.6 + 0.6 + 0.6 is 1.8, cut to a total of 1. Cutting each type before adding would give 0,
    // as the single count below does.
    const CMilitaryComposition thirds = Of({0.6F, 0.6F, 0.6F, 0, 0, 0, 0});
    EXPECT_EQ(thirds.GetTotal(), 1);
    EXPECT_EQ(thirds.GetCount(HEAVY_CAV), 0);

    // Counts are cut toward zero: 2.7 gives 2 and -2.7 gives -2, where flooring would give -3. The
    // not-a-number value makes the whole sum not-a-number, and that reads as a total of 0.
    const CMilitaryComposition mixed = Of({2.7F, -2.7F, 0, 1e20F, -1e20F, std::nanf(""), 0});
    EXPECT_EQ(mixed.GetCount(HEAVY_CAV), 2);
    EXPECT_EQ(mixed.GetCount(LIGHT_CAV), -2);
    // Beyond the int range and not-a-number stay defined: values arrive from peers.
    EXPECT_EQ(mixed.GetCount(PIKEMEN), std::numeric_limits<int>::max());
    EXPECT_EQ(mixed.GetCount(HEAVY_INF), std::numeric_limits<int>::min());
    EXPECT_EQ(mixed.GetCount(ARCHERS), 0);
    EXPECT_EQ(mixed.GetTotal(), 0);

    EXPECT_EQ(CMilitaryComposition(true).GetTotal(), 7);
    EXPECT_EQ(CMilitaryComposition().GetTotal(), 0);
}

TEST(CMilitaryCompositionTest, TroopTypesOutsideTheTableReadZeroAndChangeNothing)
{
    CMilitaryComposition composition(true);
    // Both edges of the valid range 0 to 6 are tried, along with values far outside it. An
    // unchecked index would read or overwrite memory outside the table.
    for (const int type : {-1, 7, 100, std::numeric_limits<int>::min()}) {
        EXPECT_EQ(composition.GetCount(type), 0) << type;
        composition.SetCount(type, 5);
        EXPECT_EQ(composition.AddToType(type, 5.0F), 0.0F) << type;
    }
    EXPECT_TRUE(composition == CMilitaryComposition(true));

    composition.SetCount(MILITIA, 40);
    EXPECT_EQ(composition.GetCount(MILITIA), 40);
    EXPECT_EQ(composition.AddToType(MILITIA, 2.5F), 42.5F);
}

TEST(CMilitaryCompositionTest, RowArithmetic)
{
    const CMilitaryComposition row = Of({10, 20, 30, 40, 50, 60, 70});

    CMilitaryComposition subtracted = row;
    // Subtraction stops at zero for each type: 20 - 25 and 50 - 100 both give 0. Taking away a
    // negative amount adds, so 70 - -1 is 71.
    subtracted.Subtract(Of({5, 25, 30, 0, 100, 59.5F, -1}));
    EXPECT_EQ(Values(subtracted), (std::array<float, 7>{5, 0, 0, 40, 0, 0.5F, 71}));

    CMilitaryComposition added = row;
    added.Add(Of({1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(Values(added), (std::array<float, 7>{11, 21, 31, 41, 51, 61, 71}));

    CMilitaryComposition multiplied = row;
    multiplied.Multiply(Of({1, 0, 0.5F, 2, 1, 1, 1}));
    EXPECT_EQ(Values(multiplied), (std::array<float, 7>{10, 0, 15, 80, 50, 60, 70}));

    CMilitaryComposition limited = row;
    limited.LimitTo(Of({100, 15, 30, 0, 100, 100, 69}));
    EXPECT_EQ(Values(limited), (std::array<float, 7>{10, 15, 30, 0, 50, 60, 69}));

    CMilitaryComposition scaled = row;
    const CMilitaryComposition copy = scaled.Scale(0.5F);
    EXPECT_EQ(Values(scaled), (std::array<float, 7>{5, 10, 15, 20, 25, 30, 35}));
    EXPECT_TRUE(copy == scaled);
    EXPECT_TRUE(CMilitaryComposition::MakeScaled(row, 0.5F) == scaled);
    EXPECT_EQ(Values(row)[0], 10.0F); // MakeScaled leaves its source alone

    // Floor goes down, not toward zero as GetCount does: -0.5 becomes -1. The negative zero may be
    // expected as plain 0, since the two compare equal.
    CMilitaryComposition floored = Of({1.5F, -0.5F, 2, -2, 0.99F, 0, -0.0F});
    floored.Floor();
    EXPECT_EQ(Values(floored), (std::array<float, 7>{1, -1, 2, -2, 0, 0, 0}));
}

TEST(CMilitaryCompositionTest, ValuesGivenInKeywordOrderLandAtTheirTypes)
{
    // The arguments follow the keyword order, in which archers come fourth and pikemen sixth,
    // while the type order has them the other way round. So the 4 lands at index 5 and the 6 at
    // index 3.
    const CMilitaryComposition composition = CMilitaryComposition::CMilitaryCompositionOf(1, 2, 3, 4, 5, 6, 7);
    EXPECT_EQ(Values(composition), (std::array<float, 7>{1, 2, 3, 6, 5, 4, 7}));
    EXPECT_EQ(composition.GetCount(ARCHERS), 4);
    EXPECT_EQ(composition.GetCount(PIKEMEN), 6);
}

TEST(CMilitaryCompositionTest, NetworkFormIsSevenLittleEndianFloatsInTypeOrder)
{
    const CMilitaryComposition composition = Of({1.0F, -2.0F, 0.5F, 0, 0, 0, 300.0F});
    std::uint8_t bytes[CMilitaryComposition::kWireSize + 1];
    // One byte past the wire form holds a marker, so a write beyond kWireSize is noticed below.
    bytes[CMilitaryComposition::kWireSize] = 0xAB;
    composition.StoreBytes(bytes);
    const std::uint8_t expected[CMilitaryComposition::kWireSize] = {
        0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0xC0, 0x00, 0x00, 0x00, 0x3F, 0, 0, 0, 0,
        0,    0,    0,    0,    0,    0,    0,    0,    0x00, 0x00, 0x96, 0x43,
    };
    EXPECT_EQ(std::basic_string<std::uint8_t>(bytes, CMilitaryComposition::kWireSize),
              std::basic_string<std::uint8_t>(expected, CMilitaryComposition::kWireSize));
    EXPECT_EQ(bytes[CMilitaryComposition::kWireSize], 0xAB);
    EXPECT_TRUE(CMilitaryComposition::LoadBytes(bytes) == composition);
}

class CompositionTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_.Write("config/text.csv", "TTYPE_HEAVCAV;Knights;;;;;;;;;;x\r\n"
                                         "TTYPE_LIGHCAV;Riders;;;;;;;;;;x\r\n"
                                         "TTYPE_ARCHCAV;Horse archers;;;;;;;;;;x\r\n"
                                         "TTYPE_PIKEMEN;Pikemen;;;;;;;;;;x\r\n"
                                         "TTYPE_HEAVINF;Men-at-arms;;;;;;;;;;x\r\n"
                                         "TTYPE_ARCHERS;Archers;;;;;;;;;;x\r\n"
                                         "TTYPE_MILITIA;Levies;;;;;;;;;;x\r\n"
                                         "TTYPE_PIKEMEN_DESC;Long spears;;;;;;;;;;x\r\n");
        CreateTextDatabase()->LoadTextDatabase(0);
    }
    // The text database is shared by the whole program, so it is taken down here and the next
    // test's SetUp builds its own.
    void TearDown() override { DeleteTextDatabase(); }

    TempDataFolder folder_;
};

TEST_F(CompositionTextTest, TroopTypeTexts)
{
    EXPECT_STREQ(GetTroopTypeName(PIKEMEN), "Pikemen");
    EXPECT_STREQ(GetTroopTypeName(MILITIA), "Levies");
    EXPECT_STREQ(GetTroopTypeDescription(PIKEMEN), "Long spears");
    for (const int type : {-1, 7}) {
        EXPECT_STREQ(GetTroopTypeName(type), "") << type;
        EXPECT_STREQ(GetTroopTypeDescription(type), "") << type;
    }
}

TEST_F(CompositionTextTest, FormatAppendsFullOrCompactLines)
{
    struct Case {
        CMilitaryComposition composition;
        bool compact;
        const char* text;
    };
    // Values are rounded here, halves going to the even number: 1.5 gives 2 and 2.5 also gives 2,
    // where GetCount would cut 1.5 to 1. The compact form leaves out types at zero or below and
    // joins the rest with commas; the full form has a line for every type, zeros included.
    const Case cases[] = {
        {CMilitaryComposition(), true, ""},
        {Of({0, 0, 0, 300, 0, 0, 0}), true, "Pikemen: 300"},
        {Of({1.5F, 0, -4, 2.4F, 0, 0, 7}), true, "Knights: 2, Pikemen: 2, Levies: 7"},
        {Of({1, 0, 0, 0, 0, 2.5F, 0}), false,
         "Knights: 1\nRiders: 0\nHorse archers: 0\nPikemen: 0\nMen-at-arms: 0\nArchers: 2\nLevies: 0\n"},
    };
    for (const Case& c : cases) {
        std::string buffer = "before|";
        c.composition.Format(buffer, c.compact);
        EXPECT_EQ(buffer, std::string("before|") + c.text) << c.text;
    }
}

TEST_F(CompositionTextTest, FormatWithTitleDescribesValuesOrPercentages)
{
    std::string values;
    // Zero counts are left out, 2.7 is rounded to 3, and a negative value keeps its line, unlike
    // in the compact form of Format.
    Of({2, 0, 0, 0, 0, 2.7F, -1}).FormatWithTitle("attack", values, false);
    EXPECT_EQ(values, "Knights attack +2\nArchers attack +3\nLevies attack -1\n");

    std::string percent = "x";
    // Percentages are the distance from 1: 1.25 gives +25 and 0.5 gives -50, while a factor of
    // exactly 1 has no line. Here the title stands before the type name, and a backslash precedes
    // the percent sign.
    Of({1.1F, 1.25F, 1, 0.5F, 1, 1, 1}).FormatWithTitle("vs", percent, true);
    EXPECT_EQ(percent, "xvs Knights +10\\% \nvs Riders +25\\% \nvs Pikemen -50\\% \n");

    std::string none;
    // What counts as no effect depends on the mode: 1 for percentages, 0 for values.
    CMilitaryComposition(true).FormatWithTitle("vs", none, true);
    CMilitaryComposition().FormatWithTitle("attack", none, false);
    EXPECT_EQ(none, "");
}

/// Composition blocks in files: read after their "{", written as the save writer writes a section.
class CompositionBlockTest : public BlockFileTest {
protected:
    std::string Written(CMilitaryComposition& composition)
    {
        return BlockFileTest::Written(kw_strength, composition.Write());
    }

    std::string FailureOf(const std::string& text)
    {
        return BlockFileTest::FailureOf(text, [](CScriptReader& reader) { CMilitaryComposition().Read(reader); });
    }
};

TEST_F(CompositionBlockTest, ReadsTheNamedTypesAndKeepsTheOthers)
{
    struct Case {
        const char* block;
        CMilitaryComposition start;
        std::array<float, 7> expected;
    };
    // A named type is overwritten and the others keep their start value. For a repeated key the
    // last value wins, so militia ends at 9, not 10; words without a value are passed over.
    const Case cases[] = {
        {"pikemen = 300 }", CMilitaryComposition(), {0, 0, 0, 300, 0, 0, 0}},
        {"archers = 2.5 heavy_inf = 4 militia = 1 militia = 9 }", CMilitaryComposition(true), {1, 1, 1, 1, 4, 2.5F, 9}},
        {"heavy_cav = 1 light_cav = 2 archer_cav = 3 stray words pikemen = 4 }", CMilitaryComposition(),
         {1, 2, 3, 4, 0, 0, 0}},
        {"}", CMilitaryComposition(true), {1, 1, 1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        CMilitaryComposition composition = c.start;
        // Read expects the opening brace to be consumed already and stops right after the closing
        // one, so the next key in the file is still there to be read.
        EXPECT_EQ(composition.Read(Open(std::string(c.block) + " after = 1")), 0) << c.block;
        EXPECT_EQ(Values(composition), c.expected) << c.block;
        EXPECT_EQ(NextKey(), "after") << c.block;
    }
}

TEST_F(CompositionBlockTest, WritesTheValuesThatAreNotZeroInKeywordOrder)
{
    CMilitaryComposition pikemen;
    pikemen.Read(Open("pikemen = 300 }"));
    EXPECT_EQ(Written(pikemen), "strength = { pikemen = 300.000 } ");

    CMilitaryComposition three = Of({1, 0, 0, 3, 0, 2, 0});
    EXPECT_EQ(Written(three), "strength = { heavy_cav = 1.000 archers = 2.000 pikemen = 3.000 } ");

    CMilitaryComposition zeros;
    EXPECT_EQ(Written(zeros), "strength = { } ");

    // Every type written reads back to the same values.
    CMilitaryComposition full = Of({1.5F, 2, 3, 4, 5, 6, 7.25F});
    // Write hands over a new block that the caller deletes.
    CLScript* block = full.Write();
    {
        // The writer lives only in this scope, so it is gone before the same file is opened for
        // reading.
        CScriptReader writer;
        writer.Open("full.txt", "w");
        ASSERT_EQ(block->Write(writer, 0), 0);
    }
    delete block;
    reader_.Close();
    reader_.Open("full.txt", "r");
    reader_.GetLexer()->GetToken(); // the "{"
    CMilitaryComposition read;
    read.Read(reader_);
    EXPECT_TRUE(read == full);
}

TEST_F(CompositionBlockTest, UnknownKeysAndTheEndOfTheFileAreScriptErrors)
{
    EXPECT_EQ(FailureOf("pikemen = 1\nsiege_train = 3 }"),
              "ERROR : (unknown lhs in scenario file (military composition)) 'siege_train = 3' Line = 2 "
              "file = db\\block.txt");
    EXPECT_EQ(FailureOf("pikemen = 1"),
              "ERROR : (end of file inside a military composition block) 'pikemen = 1' Line = 1 file = db\\block.txt");
    // A word without a value is reported with the value left from the pair before it, hence 'stray
    // = 1'.
    EXPECT_EQ(FailureOf("pikemen = 1 stray"),
              "ERROR : (end of file inside a military composition block) 'stray = 1' Line = 1 file = db\\block.txt");
}

} // namespace
