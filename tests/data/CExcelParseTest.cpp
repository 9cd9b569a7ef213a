/** @file CExcelParseTest.cpp Tests of the reader of the semicolon-separated tables. */
#include "data/CExcelParse.h"

#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

struct Field {
    std::string text;
    int result;
    bool operator==(const Field&) const = default;
};

void PrintTo(const Field& field, std::ostream* out)
{
    *out << '"' << field.text << "\" " << field.result;
}

class CExcelParseTest : public ::testing::Test {
protected:
    void Write(std::string_view bytes) { folder_.Write("db/table.csv", bytes); }

    /// Every field up to the end of the file, the last one with result 0.
    static std::vector<Field> ReadAll(CExcelParse& csv)
    {
        std::vector<Field> fields;
        char buffer[64];
        int result = 1;
        while (result) {
            result = csv.ReadString(buffer, sizeof(buffer));
            fields.push_back({buffer, result});
        }
        return fields;
    }

    TempDataFolder folder_;
};

TEST_F(CExcelParseTest, CutsFieldsAtSemicolonAndRecordsAtCarriageReturn)
{
    struct Case {
        std::string bytes;
        std::vector<Field> fields;
    };
    const Case cases[] = {
        {"a;b;c\r\nd\r\n", {{"a", 1}, {"b", 1}, {"c", 1}, {"d", 1}, {"", 0}}},
        {"a;;c\r", {{"a", 1}, {"", 1}, {"c", 1}, {"", 0}}},
        // Only CR ends a record: a file with LF line ends is a single record.
        {"a\nb\nc\n", {{"abc", 0}}},
        {"x;y", {{"x", 1}, {"y", 0}}},
        {"\"q\";#c\r", {{"\"q\"", 1}, {"#c", 1}, {"", 0}}},
        // A NUL byte is a character of the table, not its end.
        {std::string("a\0b;c\r", 6), {{"a", 1}, {"c", 1}, {"", 0}}},
        // UTF-16 with a byte-order mark: one character per 2-byte unit.
        {std::string("\xFF\xFEq\0;\0r\0\r\0", 10), {{"q", 1}, {"r", 1}, {"", 0}}},
        {std::string("\xFE\xFF\0q\0;\0r\0\r", 10), {{"q", 1}, {"r", 1}, {"", 0}}},
        // An odd last byte is half a unit: no character.
        {std::string("\xFF\xFEq\0;\0r", 7), {{"q", 1}, {"", 0}}},
        {"", {{"", 0}}},
    };
    for (const Case& c : cases) {
        Write(c.bytes);
        CExcelParse csv("db\\table.csv");
        EXPECT_EQ(ReadAll(csv), c.fields) << "bytes: " << c.bytes;
    }
}

TEST_F(CExcelParseTest, ConvertsFieldsToIntegersOfEachWidth)
{
    Write("12.5; -7x;abc;;99999999999;70000;300;-1\r");
    CExcelParse csv("db\\table.csv");
    std::int32_t values[5] = {-1, -1, -1, -1, -1};
    for (std::int32_t& value : values) {
        EXPECT_EQ(csv.ReadInt(value), 1);
    }
    EXPECT_EQ(values[0], 12);
    EXPECT_EQ(values[1], -7);
    EXPECT_EQ(values[2], 0);
    EXPECT_EQ(values[3], 0);
    EXPECT_EQ(values[4], INT32_MAX);

    std::int16_t shortValue = 0;
    EXPECT_EQ(csv.ReadShort(shortValue), 1);
    EXPECT_EQ(shortValue, 70000 - 65536);
    std::uint8_t byteValue = 0;
    EXPECT_EQ(csv.ReadByte(byteValue), 1);
    EXPECT_EQ(byteValue, 300 - 256);
    EXPECT_EQ(csv.ReadByte(byteValue), 1);
    EXPECT_EQ(byteValue, 255);

    std::int32_t untouched = 42;
    EXPECT_EQ(csv.ReadInt(untouched), 0);
    EXPECT_EQ(untouched, 42);
}

TEST_F(CExcelParseTest, ScansFloatsAndLeavesNonNumbersAlone)
{
    Write("2.5;;x;0.1;;-3\r");
    CExcelParse csv("db\\table.csv");
    float values[3] = {9.0f, 9.0f, 9.0f};
    for (float& value : values) {
        EXPECT_EQ(csv.ReadFloat(value), 1);
    }
    EXPECT_EQ(values[0], 2.5f);
    EXPECT_EQ(values[1], 9.0f);
    EXPECT_EQ(values[2], 9.0f);

    double wide = 7.0;
    EXPECT_EQ(csv.ReadDouble(wide), 1);
    EXPECT_EQ(wide, static_cast<double>(0.1f));
    EXPECT_EQ(csv.ReadDouble(wide), 1);
    EXPECT_EQ(wide, static_cast<double>(0.1f));
    // The last field has no CR behind it: it reaches the end of the file.
    EXPECT_EQ(csv.ReadDouble(wide), 1);
    EXPECT_EQ(wide, -3.0);
    EXPECT_EQ(csv.ReadDouble(wide), 0);
    EXPECT_EQ(wide, -3.0);
}

TEST_F(CExcelParseTest, ANumberThatIsNoFiniteFloatLeavesTheValueAlone)
{
    Write("nan;INF;-infinity;1e40;-1e40;3e38\r");
    CExcelParse csv("db\\table.csv");
    for (int field = 0; field < 5; ++field) {
        float value = 9.0f;
        EXPECT_EQ(csv.ReadFloat(value), 1);
        EXPECT_EQ(value, 9.0f) << "field " << field;
    }
    double wide = 7.0;
    EXPECT_EQ(csv.ReadDouble(wide), 1);
    EXPECT_EQ(wide, static_cast<double>(3e38f));
}

TEST_F(CExcelParseTest, CutsLongFieldsAndGoesOnBehindThem)
{
    const std::string longField(3000, '7');
    Write("abcdefghijkl;next\r" + longField + ";5\r");
    CExcelParse csv("db\\table.csv");
    char small[8];
    EXPECT_EQ(csv.ReadString(small, sizeof(small)), 1);
    EXPECT_STREQ(small, "abcdefg");
    EXPECT_EQ(csv.ReadString(small, sizeof(small)), 1);
    EXPECT_STREQ(small, "next");

    std::int32_t value = 0;
    EXPECT_EQ(csv.ReadInt(value), 1);
    EXPECT_EQ(value, INT32_MAX);
    EXPECT_EQ(csv.ReadInt(value), 1);
    EXPECT_EQ(value, 5);
}

TEST_F(CExcelParseTest, SkipsFieldsAndLines)
{
    Write("h1;h2;h3\r\na;b\r\nc;d\r\n");
    CExcelParse csv("db\\table.csv");
    char buffer[16];
    EXPECT_EQ(csv.SkipLines(0), 1);
    EXPECT_EQ(csv.SkipLines(1), 1);
    EXPECT_EQ(csv.ReadString(buffer, sizeof(buffer)), 1);
    EXPECT_STREQ(buffer, "a");
    // From the start of the record's last field, two field ends lead past "c".
    EXPECT_EQ(csv.SkipFields(0), 1);
    EXPECT_EQ(csv.SkipFields(2), 1);
    EXPECT_EQ(csv.ReadString(buffer, sizeof(buffer)), 1);
    EXPECT_STREQ(buffer, "d");
    EXPECT_EQ(csv.SkipLines(1), 0);
    EXPECT_EQ(csv.SkipFields(1), 0);
}

TEST_F(CExcelParseTest, ReadsWholeRecordsAndCountsTheirEnds)
{
    using Fields = std::vector<std::string>;
    const std::string longField(1500, 'x');
    Write("a;b\r\n\r\n;c;\n\r" + longField + ";d\r\nlast;one");
    CExcelParse csv("db\\table.csv");
    Fields fields;
    // A field about to be read lies in the record after the ends read so far.
    EXPECT_EQ(csv.GetRecordEnds(), 0);
    EXPECT_EQ(csv.ReadRecord(fields), 1);
    EXPECT_EQ(fields, (Fields{"a", "b"}));
    EXPECT_EQ(csv.ReadRecord(fields), 1);
    EXPECT_EQ(fields, (Fields{""}));
    EXPECT_EQ(csv.ReadRecord(fields), 1);
    EXPECT_EQ(fields, (Fields{"", "c", ""}));
    EXPECT_EQ(csv.GetRecordEnds(), 3);
    // A field longer than a typed read looks at is cut; the rest of the record stays its own.
    EXPECT_EQ(csv.ReadRecord(fields), 1);
    EXPECT_EQ(fields, (Fields{std::string(CExcelParse::kFieldBuffer - 1, 'x'), "d"}));
    // The last record without its CR comes with the end of the file, then nothing does.
    EXPECT_EQ(csv.ReadRecord(fields), 0);
    EXPECT_EQ(fields, (Fields{"last", "one"}));
    EXPECT_EQ(csv.ReadRecord(fields), 0);
    EXPECT_TRUE(fields.empty());
    EXPECT_EQ(csv.GetRecordEnds(), 4);
    csv.Rewind();
    EXPECT_EQ(csv.GetRecordEnds(), 0);
    EXPECT_EQ(csv.SkipFields(3), 1);
    EXPECT_EQ(csv.GetRecordEnds(), 2);
}

TEST_F(CExcelParseTest, CountLinesCountsCarriageReturnsAndRewinds)
{
    Write("a;1\r\nb;2\r\nc;3\r\n");
    CExcelParse csv("db\\table.csv");
    char buffer[16];
    EXPECT_EQ(csv.ReadString(buffer, sizeof(buffer)), 1);
    EXPECT_EQ(csv.CountLines(), 3);
    EXPECT_EQ(csv.ReadString(buffer, sizeof(buffer)), 1);
    EXPECT_STREQ(buffer, "a");
}

TEST_F(CExcelParseTest, EndOfFileStaysEvenAfterRewind)
{
    Write("a\r");
    CExcelParse csv("db\\table.csv");
    char buffer[16];
    EXPECT_EQ(csv.ReadString(buffer, sizeof(buffer)), 1);
    EXPECT_EQ(csv.ReadString(buffer, sizeof(buffer)), 0);
    csv.Rewind();
    EXPECT_EQ(csv.ReadString(buffer, sizeof(buffer)), 0);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(csv.CountLines(), 0);
}

TEST_F(CExcelParseTest, MissingFileReadsNothing)
{
    CExcelParse csv("db\\absent.csv");
    char buffer[16] = "stale";
    std::int32_t value = 3;
    float number = 1.5f;
    EXPECT_EQ(csv.ReadString(buffer, sizeof(buffer)), 0);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(csv.ReadInt(value), 0);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(csv.ReadFloat(number), 0);
    EXPECT_EQ(number, 1.5f);
    EXPECT_EQ(csv.SkipFields(1), 0);
    EXPECT_EQ(csv.SkipLines(1), 0);
    EXPECT_EQ(csv.CountLines(), 0);
    EXPECT_EQ(csv.Flush(), 1);
}

} // namespace
