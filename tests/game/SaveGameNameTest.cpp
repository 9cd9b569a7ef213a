/** @file SaveGameNameTest.cpp A save given by name: it goes into the saves' folder, and a name that leaves it is refused. */
#include "game/SaveGameName.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SaveGameNameTest, APlainNameIsSavedInTheSavesFolder)
{
    ASSERT_TRUE(IsPlainSaveName("headless"));
    EXPECT_EQ(SaveGamePathOfName("headless"), "scenarios\\save games\\headless.tqg");
    EXPECT_TRUE(IsPlainSaveName("year 1100"));
    EXPECT_EQ(SaveGamePathOfName("year 1100"), "scenarios\\save games\\year 1100.tqg");
}

TEST(SaveGameNameTest, ANameWithAFolderOrAStepUpIsRefused)
{
    for (const char* name : {"", "..", "..\\settings", "../settings", "a..b", "scenarios\\save games\\first.tqg",
                             "save games/first", "/tmp/first", "C:first"}) {
        EXPECT_FALSE(IsPlainSaveName(name)) << name;
    }
}

} // namespace
