/** @file CFileTest.cpp The game's binary file: opening, wide mode, lines and the sticky error. */
#include "data/CFile.h"

#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::string_literals;

// The file is written under a forward slash and opened with a backslash, so the open has to
// translate the separator, while GetName still hands back the spelling it was given.
TEST(CFileTest, BackslashPathOpensInsideTheDataFolderAndKeepsItsName)
{
    TempDataFolder folder;
    folder.Write("map/id.tbl", "\x01\x02\x03\x04");

    CFile file("map\\id.tbl");
    EXPECT_EQ(file.ResetError(), 0);
    EXPECT_STREQ(file.GetName(), "map\\id.tbl");
    EXPECT_EQ(file.GetSize(), 4);
    unsigned char bytes[4] = {};
    // Read answers 1 for success, not the byte count: four bytes were asked for, and only the
    // position shows 4. The last argument 0 lets a short read set the error flag.
    EXPECT_EQ(file.Read(bytes, 4, 0), 1);
    EXPECT_EQ(bytes[3], 4);
    EXPECT_EQ(file.GetPosition(), 4u);

    // A failed read reports with the name as the game wrote it.
    EXPECT_EQ(file.Read(bytes, 1, 0), 0);
    EXPECT_NE(std::string(file.GetMessage()).find("map\\id.tbl"), std::string::npos);
}

TEST(CFileTest, EmptyFileIsInErrorForReadingButNotForWriting)
{
    TempDataFolder folder;
    folder.Write("empty.bin", "");

    CFile reading("empty.bin", "rb");
    // ResetError returns the flag it clears, so 1 here means that opening for reading had already
    // failed on the missing content.
    EXPECT_EQ(reading.ResetError(), 1);

    CFile writing("empty.bin", "wb");
    EXPECT_EQ(writing.ResetError(), 0);
    EXPECT_EQ(writing.Write("ab", 2), 1);
}

TEST(CFileTest, AppendingFileAcceptsWrites)
{
    TempDataFolder folder;
    folder.Write("log.txt", "one");
    {
        // The inner block destroys the CFile before the folder reads the file back, so "two" has
        // left the file's buffer by then.
        CFile file("log.txt", "a");
        EXPECT_EQ(file.Write("two", 3), 1);
    }
    EXPECT_EQ(folder.Read("log.txt"), "onetwo");
}

TEST(CFileTest, ByteOrderMarkSelectsWideMode)
{
    TempDataFolder folder;
    // The literal is split behind the mark because a hex escape swallows every hex digit that
    // follows, so "\xFEA" would be one escape. The s suffix keeps the NUL bytes in the string.
    folder.Write("little.txt", "\xFF\xFE" "A\0B\0"s);
    folder.Write("big.txt", "\xFE\xFF" "\0A\0B"s);

    for (const char* name : {"little.txt", "big.txt"}) {
        CFile file(name);
        ASSERT_EQ(file.ResetError(), 0) << name;
        EXPECT_TRUE(file.IsWide()) << name;
        EXPECT_EQ(file.ReadChar(0), 'A') << name;
        // Positions count bytes: two for the mark and two for 'A' make 4. Rewind returns to 2,
        // behind the mark, so that the mark is not read as a character.
        EXPECT_EQ(file.GetPosition(), 4u) << name;
        EXPECT_EQ(file.ReadChar(0), 'B') << name;
        EXPECT_EQ(file.Rewind(), 1) << name;
        EXPECT_EQ(file.GetPosition(), 2u) << name;
        EXPECT_EQ(file.ReadChar(0), 'A') << name;
    }
}

TEST(CFileTest, ReadLineGivesEachLineThenTheEmptyRestAfterCr)
{
    TempDataFolder folder;
    folder.Write("lines.txt", "ab\r\ncd\r\n");

    CFile file("lines.txt");
    char buffer[16];
    std::vector<std::pair<int, std::string>> lines;
    for (int i = 0; i < 4; ++i) {
        // The result counts the text and its NUL. CR ends "ab" with 3, and the LF left behind is
        // then an empty line with 1.
        const int n = file.ReadLine(buffer, sizeof(buffer));
        lines.emplace_back(n, buffer);
    }
    const std::vector<std::pair<int, std::string>> expected = {{3, "ab"}, {1, ""}, {3, "cd"}, {1, ""}};
    EXPECT_EQ(lines, expected);
}

TEST(CFileTest, LongLinesAndStringsAreCutButConsumedWhole)
{
    TempDataFolder folder;
    folder.Write("long.txt", "abcdefgh\nxy\n");
    folder.Write("strings.bin", "abcdefgh\0xy\0"s);

    CFile lines("long.txt");
    char small[4];
    // Three characters and the NUL fill the buffer. The rest, "defgh" and the LF, is consumed too,
    // or the next call would return it instead of "xy".
    EXPECT_EQ(lines.ReadLine(small, sizeof(small)), 4);
    EXPECT_STREQ(small, "abc");
    EXPECT_EQ(lines.ReadLine(small, sizeof(small)), 3);
    EXPECT_STREQ(small, "xy");

    CFile strings("strings.bin");
    // Without a buffer the call measures: eight characters and the NUL give 9. It still moves the
    // position, hence the Seek before the real read.
    EXPECT_EQ(strings.ReadString(nullptr, 0), 9);
    EXPECT_EQ(strings.Seek(0), 1);
    EXPECT_EQ(strings.ReadString(small, sizeof(small)), 4);
    EXPECT_STREQ(small, "abc");
    EXPECT_EQ(strings.ReadString(small, sizeof(small)), 3);
    EXPECT_STREQ(small, "xy");
}

TEST(CFileTest, FailedOpenReportsOnceThroughResetError)
{
    TempDataFolder folder;
    CFile file("missing.bin");
    EXPECT_EQ(file.ResetError(), 1);
    // The first call cleared the flag, yet Read still fails below because no file is open.
    EXPECT_EQ(file.ResetError(), 0);
    char c;
    EXPECT_EQ(file.Read(&c, 1, 1), 0);
    EXPECT_FALSE(CFile::Exists("missing.bin"));
}

TEST(CFileTest, OverlongNameIsRefused)
{
    TempDataFolder folder;
    // One character over the limit is refused although the file exists; a name of exactly kMaxName
    // characters is accepted.
    const std::string name(CFile::kMaxName + 1, 'a');
    folder.Write(name, "data");
    CFile file(name.c_str());
    EXPECT_EQ(file.ResetError(), 1);
    // Whoever asks first is told the same.
    EXPECT_FALSE(CFile::Exists(name.c_str()));
    const std::string longest(CFile::kMaxName, 'a');
    folder.Write(longest, "data");
    EXPECT_TRUE(CFile::Exists(longest.c_str()));
    EXPECT_EQ(CFile(longest.c_str()).ResetError(), 0);
}

TEST(CFileTest, ErrorStaysUntilResetEvenAfterSeek)
{
    TempDataFolder folder;
    folder.Write("short.bin", "abcd");

    CFile file("short.bin");
    char buffer[8];
    // A quiet short read leaves the error flag alone.
    EXPECT_EQ(file.Read(buffer, 8, 1), 0);
    EXPECT_EQ(file.Seek(0), 1);
    EXPECT_EQ(file.Read(buffer, 2, 0), 1);

    // Asking for 8 of 4 bytes with 0 as last argument sets the flag. Seek still answers 1, but
    // Read and Tell fail until ResetError, after which reading starts at the place Seek chose.
    EXPECT_EQ(file.Read(buffer, 8, 0), 0);
    EXPECT_EQ(file.Seek(0), 1);
    EXPECT_EQ(file.Read(buffer, 1, 0), 0);
    EXPECT_EQ(file.Tell(), -1);
    EXPECT_EQ(file.ResetError(), 1);
    EXPECT_EQ(file.Read(buffer, 1, 0), 1);
    EXPECT_EQ(buffer[0], 'a');
}
