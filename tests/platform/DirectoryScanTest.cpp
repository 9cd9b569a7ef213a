/** @file DirectoryScanTest.cpp The walk through a folder's names behind a Win32 find handle. */
#include "platform/shell/DirectoryScan.h"

#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <utime.h>
#include <vector>

namespace {

/// Every name a scan lists, sorted (folders list their names in any order), with "/" behind folders.
std::vector<std::string> Scan(const std::string& pattern)
{
    Tarsk::DirectoryScan scan(pattern.c_str(), false, false);
    std::vector<std::string> names;
    // An empty optional ends the walk. It also comes at once from a scan that did not open, so a
    // missing folder yields an empty list.
    while (std::optional<Tarsk::ScanEntry> entry = scan.Next()) {
        names.push_back(entry->name + (entry->isDirectory ? "/" : ""));
    }
    std::sort(names.begin(), names.end());
    return names;
}

class DirectoryScanTest : public testing::Test {
protected:
    // The names differ in one respect each: b.TQG only in case, save1.txt and savegame.tqg in
    // their ending behind a common prefix, and .hidden in its leading dot.
    DirectoryScanTest()
    {
        for (const char* name : {"dir/a.tqg", "dir/b.TQG", "dir/save1.txt", "dir/savegame.tqg", "dir/.hidden",
                                 "dir/sub/inner.tqg"}) {
            folder_.Write(name, "x");
        }
        // A link's own type says nothing of what it points to.
        std::filesystem::create_directory_symlink("sub", folder_.Root() / "dir/link");
    }
    TempDataFolder folder_; ///< also the current directory
};

} // namespace

TEST_F(DirectoryScanTest, PatternsChooseNamesByPrefixAndSuffix)
{
    struct Case {
        const char* pattern;
        std::vector<std::string> names;
    };
    // A pattern without a star is a prefix, so "save" finds both saves. The suffix minds case and
    // leaves out b.TQG. "*.*" also takes names without a dot, such as sub. The folder itself is
    // listed as ".", but neither its parent nor the hidden file is.
    const Case cases[] = {
        {"dir\\*.*", {"./", "a.tqg", "b.TQG", "link/", "save1.txt", "savegame.tqg", "sub/"}},
        {"dir\\*", {"./", "a.tqg", "b.TQG", "link/", "save1.txt", "savegame.tqg", "sub/"}},
        {"dir\\*.tqg", {"a.tqg", "savegame.tqg"}},
        {"dir\\save", {"save1.txt", "savegame.tqg"}},
        {"dir/save*.tqg", {"savegame.tqg"}},
        {"dir\\sub\\*.tqg", {"inner.tqg"}},
        {"dir\\none*", {}},
        {"*.*", {"./", "dir/"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Scan(c.pattern), c.names) << c.pattern;
    }
}

TEST_F(DirectoryScanTest, AMissingFolderDoesNotOpen)
{
    Tarsk::DirectoryScan scan("missing\\*.*", false, false);
    EXPECT_FALSE(scan.IsOpen());
    // Asking a scan that did not open is allowed and simply yields nothing.
    EXPECT_FALSE(scan.Next());
    EXPECT_TRUE(Tarsk::DirectoryScan("dir\\*.*", false, false).IsOpen());
}

TEST_F(DirectoryScanTest, TimesAreReadOnlyWhenAskedFor)
{
    // The first number is the access time and the second the modification time. They differ, so
    // mixing them up would show.
    const utimbuf times{1000000000, 1234567890};
    ASSERT_EQ(utime((folder_.Root() / "dir/a.tqg").c_str(), &times), 0);

    Tarsk::DirectoryScan withTimes("dir\\a.tqg", true, true);
    std::optional<Tarsk::ScanEntry> entry = withTimes.Next();
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->name, "a.tqg");
    EXPECT_FALSE(entry->isDirectory);
    EXPECT_EQ(entry->modificationTime, 1234567890);
    // The system sets the status change time itself when utime runs, so only its presence can be
    // checked.
    EXPECT_NE(entry->statusChangeTime, 0);
    // The pattern is a prefix, but a.tqg is the only name beginning with it.
    EXPECT_FALSE(withTimes.Next());

    Tarsk::DirectoryScan withoutTimes("dir\\a.tqg", false, false);
    entry = withoutTimes.Next();
    ASSERT_TRUE(entry);
    // The file does have both times, as the first scan showed; the zeros mean that they were not
    // read.
    EXPECT_EQ(entry->modificationTime, 0);
    EXPECT_EQ(entry->statusChangeTime, 0);
}
