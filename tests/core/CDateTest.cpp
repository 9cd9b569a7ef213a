/** @file CDateTest.cpp Tests of the game date: arithmetic, comparison, the YYYYMMDD form, the calendar day and the date block. */
#include "core/CDate.h"

#include "data/CLSymbol.h"
#include "data/CLexer.h"
#include "data/CScriptReader.h"
#include "data/FatalError.h"
#include "data/KeywordTable.h"
#include "data/Keywords.h"
#include "support/BlockFileTest.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <utility>

std::ostream& operator<<(std::ostream& out, const CDate& date)
{
    return out << "(day " << int{date.day} << ", month " << int{date.month} << ", year " << date.year << ")";
}

namespace {

TEST(CDateTest, ArithmeticGoesThroughTheDayOrdinal)
{
    struct Case {
        const char* what;
        CDate start;
        void (*step)(CDate&);
        CDate expected;
    };
    const Case cases[] = {
        {"a day after the last of the year", {29, 11, 1100}, [](CDate& d) { d.AddDays(1); }, {0, 0, 1101}},
        {"a day before the first of the year", {0, 0, 1101}, [](CDate& d) { d.AddDays(-1); }, {29, 11, 1100}},
        {"many days at once", {0, 0, 1100}, [](CDate& d) { d.AddDays(725); }, {5, 0, 1102}},
        {"months past the year's end", {5, 3, 1200}, [](CDate& d) { d.AddMonths(14); }, {5, 5, 1201}},
        {"months backwards", {5, 3, 1200}, [](CDate& d) { d.AddMonths(-4); }, {5, 11, 1199}},
        {"a fresh date moved on", {}, [](CDate& d) { d.AddDays(31); }, {1, 1, 0}},
        {"a duration added", {20, 10, 1300}, [](CDate& d) { d += CDate(15, 2, 1); }, {5, 1, 1302}},
        {"a duration taken away", {5, 1, 1302}, [](CDate& d) { d -= CDate(15, 2, 1); }, {20, 10, 1300}},
        {"a field out of range is normalised", {45, 13, 1100}, [](CDate& d) { d.AddDays(0); }, {15, 2, 1101}},
    };
    for (const Case& c : cases) {
        CDate date = c.start;
        c.step(date);
        EXPECT_EQ(date, c.expected) << c.what;
    }
}

TEST(CDateTest, SumsAndDifferencesAreDatesOfTheOrdinals)
{
    const CDate a(10, 2, 1200);
    const CDate b(20, 1, 1199);
    EXPECT_EQ(CDate::CDateDifference(a, b), CDate(20, 0, 1));
    EXPECT_EQ(CDate::CDateDifference(a, b).GetOrdinal(), 380);
    EXPECT_EQ(CDate::CDateSum(b, CDate(20, 0, 1)), a);
    // A whole number of years back keeps the day and the month: an exact age.
    EXPECT_EQ(CDate::CDateDifference(CDate(17, 4, 1120), CDate(0, 0, 35)), CDate(17, 4, 1085));
    // A backward duration is negative in every field; nothing is clamped.
    EXPECT_EQ(CDate::CDateDifference(CDate(4, 6, 1200), CDate(5, 6, 1200)), CDate(-1, 0, 0));
    EXPECT_EQ(CDate::CDateDifference(CDate(0, 0, 1200), CDate(1, 1, 1201)), CDate(-1, -1, -1));
}

TEST(CDateTest, SetFromDaysSplitsByTruncatingDivision)
{
    CDate date;
    date.SetFromDays(1066 * 360 + 3 * 30 + 11);
    EXPECT_EQ(date, CDate(11, 3, 1066));
    date.SetFromDays(-395);
    EXPECT_EQ(date, CDate(-5, -1, -1));
    EXPECT_EQ(date.GetOrdinal(), -395);
}

TEST(CDateTest, AddYearsChangesTheYearAlone)
{
    CDate date(45, 13, 1100); // as a parsed text can leave it
    date.AddYears(3);
    EXPECT_EQ(date, CDate(45, 13, 1103));
    date.AddYears(-1103);
    EXPECT_EQ(date, CDate(45, 13, 0));

    CDate last(0, 0, 32767);
    last.AddYears(1);
    EXPECT_EQ(last.year, -32768);
}

TEST(CDateTest, ComparesYearThenMonthThenDay)
{
    struct Case {
        CDate a;
        CDate b;
        bool later;
        bool reached;
        bool same;
    };
    const Case cases[] = {
        {{5, 3, 1200}, {5, 3, 1200}, false, true, true},
        {{6, 3, 1200}, {5, 3, 1200}, true, true, false},
        {{0, 4, 1200}, {29, 3, 1200}, true, true, false},
        {{0, 0, 1201}, {29, 11, 1200}, true, true, false},
        {{29, 11, 1200}, {0, 0, 1201}, false, false, false},
        {{-1, 0, 0}, {0, 0, 0}, false, false, false},
        // Fields out of range are compared as they stand, not by their ordinals:
        // day 40 of January lies beyond day 0 of February but counts as earlier.
        {{40, 0, 1100}, {0, 1, 1100}, false, false, false},
        {{0, 1, 1100}, {40, 0, 1100}, true, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a > c.b, c.later) << c.a << " > " << c.b;
        EXPECT_EQ(c.a >= c.b, c.reached) << c.a << " >= " << c.b;
        EXPECT_EQ(c.a == c.b, c.same) << c.a << " == " << c.b;
    }
}

TEST(CDateTest, FormatStaysInsideItsBuffer)
{
    char buffer[CDate::kFormatSize];
    CDate(-128, -128, -32768).Format(buffer, sizeof(buffer));
    EXPECT_STREQ(buffer, "-32768-128-128");

    char small[5];
    CDate(11, 3, 1066).Format(small, sizeof(small));
    EXPECT_STREQ(small, "1066");
}

TEST(CDateTest, CalendarDayScalesByTheTrueMonthLength)
{
    for (int month = 0; month < CDate::kMonthsPerYear; ++month) {
        EXPECT_EQ(CDate(0, month, 1100).GetCalendarDay(), 0) << "month " << month;
    }
    struct Case {
        int day;
        int month;
        int expected;
    };
    const Case cases[] = {
        {29, 0, 29},  // 29 * 31 / 30
        {29, 1, 27},  // February: shown to the player as the 28th
        {29, 3, 29},
        {15, 1, 14},
        {20, 11, 20},
        // Months out of range count as the month that bears their name.
        {29, 13, 27},
        {29, 12, 29},
        {29, -1, 29},
        {29, -11, 27},
        {29, 127, 29},
        {29, -128, 29},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CDate(c.day, c.month, 1100).GetCalendarDay(), c.expected) << "day " << c.day << " month " << c.month;
    }
}

TEST(CDateTest, MonthNameKeysRunByMonthModuloTwelve)
{
    EXPECT_STREQ(CDate::GetMonthNameKey(0), "JANUARY");
    EXPECT_STREQ(CDate::GetMonthNameKey(1), "FEBRUARY");
    EXPECT_STREQ(CDate::GetMonthNameKey(11), "DECEMBER");
    EXPECT_STREQ(CDate::GetMonthNameKey(14), "MARCH");
    EXPECT_STREQ(CDate::GetMonthNameKey(-1), "DECEMBER");
    EXPECT_STREQ(CDate::GetMonthNameKey(-128), "MAY");
}

/// Date blocks in files: read from a file whose opening "{" the caller has already
/// taken, written as the save writer writes a section.
class CDateBlockTest : public BlockFileTest {
protected:
    /// The text of the date's block written under the keyword "date" at depth 0.
    std::string Written(CDate& date) { return BlockFileTest::Written(kw_date, date.Write()); }

    /// The fatal error text of reading the block into a date.
    std::string FailureOf(const std::string& text)
    {
        return BlockFileTest::FailureOf(text, [](CScriptReader& reader) { CDate().Read(reader); });
    }
};

TEST_F(CDateBlockTest, ParseTakesTheDigitsAsTheyStandAndFormatWritesThemBack)
{
    struct Case {
        const char* text;
        CDate expected;
        const char* leftText;
        const char* formatted;
    };
    const Case cases[] = {
        {"10660311", {11, 3, 1066}, "1066", "10660311"},
        {"11000000", {0, 0, 1100}, "1100", "11000000"},
        {"10661129", {29, 11, 1066}, "1066", "10661129"}, // the last day of the year
        {"0066xx11", {11, 0, 66}, "0066", "00660011"},
        // A short text has no parts beyond its end, and nothing is written there.
        {"1066", {0, 0, 1066}, "1066", "10660000"},
        {"106603", {0, 3, 1066}, "1066", "10660300"},
        {"10661", {0, 1, 1066}, "1066", "10660100"},
        {"1066031", {1, 3, 1066}, "1066", "10660301"},
        {"", {0, 0, 0}, "", "00000000"},
    };
    for (const Case& c : cases) {
        char text[16] = {};
        std::memset(text, '#', sizeof(text) - 1);
        std::memcpy(text, c.text, std::strlen(c.text) + 1);
        CDate date(7, 7, 7);
        date.Parse(reader_, text);
        EXPECT_EQ(date, c.expected) << c.text;
        EXPECT_STREQ(text, c.leftText) << c.text;
        EXPECT_EQ(std::string(text + std::strlen(c.text) + 1, 14 - std::strlen(c.text)),
                  std::string(14 - std::strlen(c.text), '#'))
            << "wrote past the end of " << c.text;

        char formatted[CDate::kFormatSize];
        date.Format(formatted, sizeof(formatted));
        EXPECT_STREQ(formatted, c.formatted) << c.text;
    }
}

TEST_F(CDateBlockTest, ParseRefusesAMonthOrDayThatNoDateHolds)
{
    // Kept as they stand, these would be another date (a day of 257 is 1 in eight bits)
    // or a month past the month tables.
    const std::pair<const char*, const char*> cases[] = {
        {"102400257", "257"}, {"10339999", "99"}, {"10661130", "30"},
        {"10661200", "12"},   {"1066-1-2", "-2"}, {"1066-101", "-1"},
    };
    for (const auto& [digits, part] : cases) {
        const std::string failure = BlockFileTest::FailureOf(std::string("\ndate = ") + digits, [](CScriptReader& reader) {
            reader.ReadStatement();
            char text[CToken::kTextSize];
            std::memcpy(text, reader.GetRhs().text, sizeof text);
            CDate().Parse(reader, text);
        });
        EXPECT_EQ(failure, std::string("ERROR : (number out of range: ") + part + ") 'date = " + digits +
                               "' Line = 2 file = db\\block.txt");
    }
}

TEST_F(CDateBlockTest, ReadsTheBlockAndTakesItsBrace)
{
    CDate date;
    CScriptReader& reader = Open("year = 1100 month = march day = 14 } after = 1");
    ASSERT_EQ(date.Read(reader), 0);
    EXPECT_EQ(date, CDate(14, 2, 1100));
    ASSERT_EQ(reader.ReadStatement(), CScriptReader::kStatement);
    EXPECT_STREQ(reader.GetLhs().text, "after");
}

TEST_F(CDateBlockTest, HoldsMonthAndDayWithinTheirRanges)
{
    struct Case {
        const char* block;
        CDate start;
        CDate expected;
    };
    const Case cases[] = {
        {"month = december }", {}, {0, 11, 0}},
        {"month = 4 }", {}, {0, 4, 0}},
        {"month = 15 }", {}, {0, 11, 0}},
        {"month = 300 }", {}, {0, 11, 0}},
        {"month = -3 }", {}, {0, 0, 0}},
        {"month = whenever }", {0, 5, 0}, {0, 0, 0}},
        {"day = 45 }", {}, {29, 0, 0}},
        {"day = 300 }", {}, {29, 0, 0}},
        {"day = -3 }", {}, {0, 0, 0}},
        // A day that is no number keeps the old day, which is held within range too.
        {"day = soon }", {40, 0, 0}, {29, 0, 0}},
        {"day = soon }", {12, 0, 0}, {12, 0, 0}},
        {"year = soon }", {0, 0, 1200}, {0, 0, 1200}},
        {"year = 1066 year = 1067 }", {}, {0, 0, 1067}},
        {"}", {3, 4, 1250}, {3, 4, 1250}},
    };
    for (const Case& c : cases) {
        CDate date = c.start;
        ASSERT_EQ(date.Read(Open(c.block)), 0) << c.block;
        EXPECT_EQ(date, c.expected) << c.block;
        reader_.Close();
    }
}

TEST_F(CDateBlockTest, RefusesUnknownKeysAndTheEndOfTheFile)
{
    EXPECT_EQ(FailureOf("year = 1100\nhour = 3 }"),
              "ERROR : (Date : Unexpected field) 'hour = 3' Line = 2 file = db\\block.txt");
    reader_.Close();
    EXPECT_EQ(FailureOf("year = 1100 month = may"),
              "ERROR : (end of file inside a date block) 'month = may' Line = 1 file = db\\block.txt");
}

TEST_F(CDateBlockTest, AWordWithoutEqualsIsDroppedWithTheTokenAfterIt)
{
    struct Case {
        const char* block;
        CDate expected;
    };
    const Case cases[] = {
        {"year = 1100 month march day = 3 } after = 1", {3, 0, 1100}},
        {"year = 1100 month march } after = 1", {0, 0, 1100}},
    };
    for (const Case& c : cases) {
        CDate date;
        EXPECT_EQ(date.Read(Open(c.block)), 0) << c.block;
        EXPECT_EQ(date, c.expected) << c.block;
        EXPECT_EQ(NextKey(), "after") << c.block;
    }
    // The token after the word is dropped even when it is the "}": the date goes on
    // reading and names itself in the error.
    EXPECT_EQ(FailureOf("year = 1100 stray }\nafter = 1"),
              "ERROR : (Date : Unexpected field) 'after = 1' Line = 2 file = db\\block.txt");
}

TEST_F(CDateBlockTest, WritesYearMonthKeywordAndDay)
{
    struct Case {
        CDate date;
        const char* text;
    };
    const Case cases[] = {
        {{14, 2, 1100}, "date = { year = 1100 month = march day = 14 } "},
        {{29, 11, 1453}, "date = { year = 1453 month = december day = 29 } "},
        {{}, "date = { year = 0 month = january day = 0 } "},
        // A month without a name is written as January; other fields stand as they are.
        {{3, 12, 1100}, "date = { year = 1100 month = january day = 3 } "},
        {{-1, -1, -1}, "date = { year = -1 month = january day = -1 } "},
    };
    for (const Case& c : cases) {
        CDate date = c.date;
        EXPECT_EQ(Written(date), c.text) << c.date;
    }
}

TEST_F(CDateBlockTest, AWrittenDateReadsBack)
{
    CDate written(17, 8, 1337);
    auto* block = written.Write();
    {
        CScriptReader writer;
        writer.Open("date.txt", "w");
        ASSERT_EQ(block->Write(writer, 0), 0);
    }
    delete block;
    reader_.Open("date.txt", "r");
    reader_.GetLexer()->GetToken(); // the "{"
    CDate read;
    ASSERT_EQ(read.Read(reader_), 0);
    EXPECT_EQ(read, written);
}

} // namespace
