/** @file FindFileTest.cpp Tests of the Win32 find functions and the file calls that take backslash paths, on a folder of their own. */
#include "platform/win32/FileFunctions.h"
#include "platform/win32/FindFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <utime.h>

namespace {

namespace fs = std::filesystem;

/// A folder "dir" of saves, a text, a hidden file and a sub-folder, inside a folder that
/// the test makes its current directory, so that patterns name it relatively.
class FindFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "findfile-XXXXXX").string();
        // mkdtemp replaces the X's in place, so the string needs writable storage and afterwards
        // holds the path of the new folder.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        // Remembered before the change, since the current directory belongs to the whole process
        // and later tests need it back.
        previous = fs::current_path();
        fs::current_path(root);
        fs::create_directories("dir/sub");
        for (const char* name : {"dir/a.tqg", "dir/save1.tqg", "dir/savegame.txt", "dir/notes.txt", "dir/.hidden.tqg"}) {
            std::ofstream(name) << "x";
        }
        // Access time first, then modification time. The two differ, so that the record's
        // last-write time can be told from the wrong one.
        const utimbuf times{1'000'000'000, 1'100'000'000};
        ASSERT_EQ(utime("dir/a.tqg", &times), 0);
    }
    void TearDown() override
    {
        // Leaves the folder before removing it, so the process does not stay in a directory that
        // no longer exists.
        fs::current_path(previous);
        fs::remove_all(root);
    }

    /// Every name that the pattern finds, with its directory attribute.
    static std::map<std::string, bool> FindAll(const char* pattern)
    {
        std::map<std::string, bool> names;
        Windows::WIN32_FIND_DATA found;
        Windows::HANDLE finder = Windows::FindFirstFile(pattern, &found);
        // Nothing was opened in this case, so there is no handle to close.
        if (finder == Windows::INVALID_HANDLE_VALUE) {
            return names;
        }
        // FindFirstFile has already filled in the first match, so the record is stored before the
        // next one is asked for.
        do {
            // Compares the whole attribute word, so a folder must carry the directory bit and no
            // other. The map sorts the names, which makes the folder's own order irrelevant.
            names[found.cFileName] = found.dwFileAttributes == Windows::FILE_ATTRIBUTE_DIRECTORY;
        } while (Windows::FindNextFile(finder, &found) != 0);
        EXPECT_EQ(Windows::FindClose(finder), 1);
        return names;
    }

    fs::path root;
    fs::path previous;
};

TEST_F(FindFileTest, PatternsFindTheNamesOfTheirFolderButNeverHiddenOnesOrTheParent)
{
    using Names = std::map<std::string, bool>;
    EXPECT_EQ(FindAll("dir\\*.*"), (Names{{".", true},
                                         {"a.tqg", false},
                                         {"notes.txt", false},
                                         {"save1.tqg", false},
                                         {"savegame.txt", false},
                                         {"sub", true}}));
    // .hidden.tqg has the right ending and is still left out.
    EXPECT_EQ(FindAll("dir\\*.tqg"), (Names{{"a.tqg", false}, {"save1.tqg", false}}));
    // Without a star the text is taken as a prefix, whatever the ending.
    EXPECT_EQ(FindAll("dir\\save"), (Names{{"save1.tqg", false}, {"savegame.txt", false}}));
    EXPECT_EQ(FindAll("dir/*.txt"), (Names{{"notes.txt", false}, {"savegame.txt", false}}));
}

TEST_F(FindFileTest, AFoundRecordCarriesTheTimesInItsLowWordsAndNothingElse)
{
    Windows::WIN32_FIND_DATA found;
    // A stale value that the call has to clear; the check for 0 below depends on it.
    found.nFileSizeLow = 77;
    Windows::HANDLE finder = Windows::FindFirstFile("dir\\a.tqg", &found);
    ASSERT_NE(finder, Windows::INVALID_HANDLE_VALUE);
    EXPECT_STREQ(found.cFileName, "a.tqg");
    EXPECT_EQ(found.dwFileAttributes, 0U);
    // The low word holds plain Unix seconds, not the 100-nanosecond steps of a real FILETIME, so
    // code that converts it as one would go wrong.
    EXPECT_EQ(found.ftLastWriteTime.dwLowDateTime, 1'100'000'000U);
    EXPECT_EQ(found.ftLastWriteTime.dwHighDateTime, 0U);
    EXPECT_NE(found.ftCreationTime.dwLowDateTime, 0U); // the status change: when the test set the times
    EXPECT_EQ(found.ftCreationTime.dwHighDateTime, 0U);
    EXPECT_EQ(found.nFileSizeLow, 0U);
    EXPECT_EQ(Windows::FindNextFile(finder, &found), 0);
    EXPECT_EQ(Windows::FindClose(finder), 1);
}

TEST_F(FindFileTest, NothingFoundGivesTheInvalidHandleWhichClosesToZero)
{
    Windows::WIN32_FIND_DATA found;
    EXPECT_EQ(Windows::FindFirstFile("missing\\*.*", &found), Windows::INVALID_HANDLE_VALUE);
    // This folder exists but has no such file; the result is the same as for a missing folder.
    EXPECT_EQ(Windows::FindFirstFile("dir\\*.bmp", &found), Windows::INVALID_HANDLE_VALUE);
    // Neither null nor the invalid handle is an open search, and both are answered with 0 by the
    // next and close calls.
    EXPECT_EQ(Windows::FindNextFile(nullptr, &found), 0);
    EXPECT_EQ(Windows::FindNextFile(Windows::INVALID_HANDLE_VALUE, &found), 0);
    EXPECT_EQ(Windows::FindClose(Windows::INVALID_HANDLE_VALUE), 0);
    EXPECT_EQ(Windows::FindClose(nullptr), 0);
}

TEST_F(FindFileTest, BackslashPathsOpenAndMakeWhatTheyName)
{
    EXPECT_EQ(Tarsk::MakeDirectory("dir\\sub\\maps"), 0);
    EXPECT_TRUE(fs::is_directory("dir/sub/maps"));
    // A folder that already exists counts as a failure, so a caller cannot take -1 to mean that
    // the folder is absent.
    EXPECT_EQ(Tarsk::MakeDirectory("dir\\sub\\maps"), -1);
    // Only the last folder of a path is made; a missing parent is not created on the way.
    EXPECT_EQ(Tarsk::MakeDirectory("missing\\maps"), -1);

    const int descriptor = Tarsk::OpenDescriptor("dir\\sub\\maps\\tile.bin", O_CREAT | O_RDWR);
    // Everything below uses the descriptor, so the test stops when it could not be opened.
    ASSERT_GE(descriptor, 0);
    ASSERT_EQ(write(descriptor, "twelve bytes", 12), 12);
    // A position that is neither the start nor the end, so a length found by seeking must put it
    // back to pass.
    ASSERT_EQ(lseek(descriptor, 5, SEEK_SET), 5);
    EXPECT_EQ(Tarsk::DescriptorLength(descriptor), 12U);
    EXPECT_EQ(lseek(descriptor, 0, SEEK_CUR), 5); // the position is kept
    close(descriptor);
    // OpenDescriptor was given no mode, so it has to supply one itself when it creates a file. The
    // owner gets read, write and execute.
    EXPECT_EQ(fs::status("dir/sub/maps/tile.bin").permissions() & fs::perms::owner_all, fs::perms::owner_all);
    EXPECT_EQ(Tarsk::OpenDescriptor("missing\\file", O_RDONLY), -1);
}

TEST(FullPathTest, SeparatorsAndBareNamesAreNormalizedWithTheFilePartInTheBuffer)
{
    struct Case {
        const char* path;
        const char* result;
        const char* filePart;
    };
    // A bare name gets ".\" in front, while a path with a separator only has its slashes turned.
    // The result stays relative. For "." and ".." the file part is empty but not null: it points
    // at the terminator.
    const Case cases[] = {
        {"data", ".\\data", "data"}, {"a/b", "a\\b", "b"}, {".", ".\\", ""}, {"..", "..\\", ""},
        {"db\\map/x.txt", "db\\map\\x.txt", "x.txt"},
    };
    for (const Case& c : cases) {
        char buffer[32] = "junk";
        char* filePart = nullptr;
        // The returned length leaves out the terminating zero: "a\b" gives 3.
        EXPECT_EQ(Windows::GetFullPathName(c.path, sizeof(buffer), buffer, &filePart), std::string(c.result).size())
            << c.path;
        EXPECT_STREQ(buffer, c.result);
        ASSERT_NE(filePart, nullptr) << c.path;
        // The file part points into the caller's buffer and is valid only as long as that is.
        EXPECT_GE(filePart, buffer);
        EXPECT_STREQ(filePart, c.filePart);
    }
    // A buffer too small gets the start of the result and no file part.
    char small[4] = "";
    char* filePart = small;
    // The full result ".\data" has 6 characters, and that is returned although only three and the
    // terminator fit. filePart starts as non-null to show that the call sets it to null.
    EXPECT_EQ(Windows::GetFullPathName("data", sizeof(small), small, &filePart), 6U);
    EXPECT_STREQ(small, ".\\d");
    EXPECT_EQ(filePart, nullptr);
}

TEST(FullPathTest, ABackslashIsAppendedOnlyWhereItIsMissingAndOnlyWhereItFits)
{
    char path[8] = "db";
    Tarsk::AppendBackslashOrThrow(path, sizeof(path));
    EXPECT_STREQ(path, "db\\");
    // A second call finds the backslash in place and changes nothing, so the function may be
    // applied to a path repeatedly.
    Tarsk::AppendBackslashOrThrow(path, sizeof(path));
    EXPECT_STREQ(path, "db\\");

    // Three letters and the terminator fill the array, leaving no room for another character.
    char full[4] = "map";
    // Caught by hand because the exception's text, which includes the path, is checked as well.
    try {
        Tarsk::AppendBackslashOrThrow(full, sizeof(full));
        ADD_FAILURE() << "no room, yet appended";
    } catch (const std::length_error& error) {
        EXPECT_STREQ(error.what(), "couldn't expand:map");
    }
    // The path is unchanged after the throw, so the caller can still use it.
    EXPECT_STREQ(full, "map");
}

TEST(FullPathTest, AnUnfinishedCallGoesOnWithTheFirstWordItWasHanded)
{
    const std::uint32_t words[2] = {0xCAFE0001, 2};
    // Only the first word comes back and the second is ignored. A null pointer is not followed but
    // gives 0.
    EXPECT_EQ(Tarsk::NotDone(words), 0xCAFE0001U);
    EXPECT_EQ(Tarsk::NotDone(nullptr), 0U);
}

} // namespace
