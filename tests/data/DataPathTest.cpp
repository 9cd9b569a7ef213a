/** @file DataPathTest.cpp The game's file lookup inside the data folder. */
#include "data/DataPath.h"

#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>

// Checks how a game path, with backslashes and any letter case, turns into the path of a real file
// in the data folder. Tests that resolve or open a path first lay out files in a TempDataFolder,
// and expected results are relative to it, with forward slashes and the names as stored. Where
// nothing fits, ResolveDataPath gives nullopt and OpenDataFile gives null.
TEST(DataPathTest, ConvertPathSeparatorsTurnsBackslashesInPlace)
{
    char path[] = "map\\sub\\id.tbl";
    ConvertPathSeparators(path);
    EXPECT_STREQ(path, "map/sub/id.tbl");
    // A null path has to be accepted; the test passes here by not crashing.
    ConvertPathSeparators(nullptr);
}

TEST(DataPathTest, ReadingMatchesEachComponentIgnoringCase)
{
    TempDataFolder folder;
    folder.Write("GFX/Interface/Button.bmp", "x");
    folder.Write("map/id.tbl", "x");

    struct Case {
        const char* path;
        std::optional<std::string> resolved;
    };
    const Case cases[] = {
        {"map\\id.tbl", "map/id.tbl"},
        {"MAP\\ID.TBL", "map/id.tbl"},
        {"gfx\\interface\\button.BMP", "GFX/Interface/Button.bmp"},
        {"map/./id.tbl", "map/id.tbl"},
        {"map\\missing.tbl", std::nullopt},
        {"nofolder\\id.tbl", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResolveDataPath(c.path, DataPathUse::Read), c.resolved) << c.path;
    }
}

TEST(DataPathTest, PathsThatLeaveTheDataFolderAreNotFound)
{
    TempDataFolder folder;
    folder.Write("map/id.tbl", "x");
    // The second path enters an existing folder before it climbs: one ".." returns to the root,
    // the next leaves it.
    const char* escapes[] = {"..\\map\\id.tbl", "map\\..\\..\\etc\\passwd", "/etc/passwd", "\\etc\\passwd"};
    for (const char* path : escapes) {
        EXPECT_EQ(ResolveDataPath(path, DataPathUse::Read), std::nullopt) << path;
        EXPECT_EQ(ResolveDataPath(path, DataPathUse::Write), std::nullopt) << path;
    }
    // Write accepts a last name that does not exist yet, so the length alone is what refuses this
    // path; with Read the missing file would be reason enough.
    EXPECT_EQ(ResolveDataPath(std::string(kMaxDataPath + 1, 'a'), DataPathUse::Write), std::nullopt);
}

TEST(DataPathTest, ExactNameWinsElseFirstInByteOrder)
{
    TempDataFolder folder;
    // The three names differ only in case, so the test needs a file system that keeps them apart.
    folder.Write("Text.csv", "upper");
    folder.Write("text.CSV", "mixed");
    folder.Write("TEXT.csv", "caps");

    EXPECT_EQ(ResolveDataPath("text.CSV", DataPathUse::Read), "text.CSV");
    // No exact match: "TEXT.csv" < "Text.csv" < "text.CSV" in byte order.
    EXPECT_EQ(ResolveDataPath("text.csv", DataPathUse::Read), "TEXT.csv");
}

TEST(DataPathTest, WritingMatchesFoldersAndCreatesTheLastNameAsGiven)
{
    TempDataFolder folder;
    folder.Write("Scenarios/Save Games/old.tqg", "x");

    EXPECT_EQ(ResolveDataPath("scenarios\\save games\\New.tqg", DataPathUse::Write), "Scenarios/Save Games/New.tqg");
    // Only the last name may be new: a missing folder is not created but fails the lookup.
    EXPECT_EQ(ResolveDataPath("nofolder\\New.tqg", DataPathUse::Write), std::nullopt);

    std::FILE* file = OpenDataFile("SCENARIOS\\save games\\New.tqg", "wb");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    EXPECT_TRUE(folder.Exists("Scenarios/Save Games/New.tqg"));
    EXPECT_EQ(OpenDataFile("missing\\x.tqg", "wb"), nullptr);
}
