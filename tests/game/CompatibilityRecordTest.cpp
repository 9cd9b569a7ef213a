/** @file CompatibilityRecordTest.cpp The checksum of a file and the record built from the two tables. */
#include "game/CompatibilityRecord.h"

#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Writes small hand-made files, then compares the checksum and the finished record with values
// worked out beforehand. The second test reuses byte strings from the first, so its expected
// total, 2 + 6, rests on sums already checked there.
TEST(CompatibilityRecordTest, FileChecksumFoldsWholeLittleEndianWords)
{
    TempDataFolder folder;
    struct Case {
        std::string bytes;
        std::uint32_t sum;
    };
    // The explicit lengths matter, since a plain literal would end at its first zero byte. The
    // third case fits 2 + 1 + (2 | 1) = 6: the earlier sum counts too.
    const Case cases[] = {
        {std::string(), 0},
        {std::string("\x01\x00\x00\x00", 4), 2},
        {std::string("\x01\x00\x00\x00\x01\x00\x00\x00", 8), 6},
        {std::string("\x01\x00\x00\x00\x09", 5), 2}, // the short last group is ignored
        {std::string("\x00\x00\x00\xC0", 4), 0x80000000U}, // wraps: 0xC0000000 + (0 | 0xC0000000)
    };
    for (const Case& c : cases) {
        folder.Write("db/sum.bin", c.bytes);
        EXPECT_EQ(FileChecksum("db\\sum.bin"), c.sum) << c.bytes.size();
    }
    EXPECT_EQ(FileChecksum("db\\missing.bin"), 0U);
}

TEST(CompatibilityRecordTest, TheRecordHoldsTheVersionTheTablesSumAndTheText)
{
    TempDataFolder folder;
    folder.Write("db/province.csv", std::string("\x01\x00\x00\x00", 4));
    folder.Write("db/country.csv", std::string("\x01\x00\x00\x00\x01\x00\x00\x00", 8));
    BuildCompatibilityRecord();
    const CompatibilityRecord& record = GetCompatibilityRecord();
    EXPECT_EQ(record.version, 20070104U);
    EXPECT_EQ(record.checksum, 2U + 6U);
    EXPECT_STREQ(record.text, "Brannoch - 1.05 Mac UB Port");
    const std::size_t used = std::strlen(record.text);
    // Zeros must fill the array to its end, beyond the one terminator that the string comparison
    // needs.
    for (std::size_t i = used; i < CompatibilityRecord::kTextSize; ++i) {
        ASSERT_EQ(record.text[i], '\0') << i;
    }
}

} // namespace
