/** @file PathSeparatorsTest.cpp Between the game's backslash paths and the system's slashes. */
#include "platform/shell/PathSeparators.h"

#include <gtest/gtest.h>

#include <string>

TEST(PathSeparatorsTest, SlashesAndBackslashesTurnIntoEachOtherInPlace)
{
    // An array and not a pointer to a literal, because the separators are overwritten in place.
    // The functions return the pointer they were given, and null for null.
    char path[] = "dir\\sub\\file.txt";
    EXPECT_EQ(Tarsk::ToSlashes(path), path);
    EXPECT_STREQ(path, "dir/sub/file.txt");
    EXPECT_EQ(Tarsk::ToBackslashes(path), path);
    EXPECT_STREQ(path, "dir\\sub\\file.txt");
    EXPECT_EQ(Tarsk::ToSlashes(nullptr), nullptr);
    EXPECT_EQ(Tarsk::ToBackslashes(nullptr), nullptr);
}

TEST(PathSeparatorsTest, FilePartIsBehindTheLastBackslashElseTheLastSlash)
{
    struct Case {
        const char* path;
        const char* part; ///< null for none
    };
    // A slash counts only where there is no backslash: "a\b/c" gives "b/c", although the slash
    // comes later. A separator at the very end gives an empty part, which callers must tell apart
    // from null, the answer for a path without any separator.
    const Case cases[] = {
        {"a/b\\c", "c"},
        {"a\\b/c", "b/c"},
        {"a/b/c", "c"},
        {"dir\\", ""},
        {"name.txt", nullptr},
        {"", nullptr},
        {nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const char* part = Tarsk::FilePart(c.path);
        if (c.part == nullptr) {
            EXPECT_EQ(part, nullptr) << (c.path ? c.path : "null");
        } else {
            ASSERT_NE(part, nullptr) << c.path;
            EXPECT_STREQ(part, c.part) << c.path;
        }
    }
}
