/** @file CultureTableTest.cpp Tests of the culture names. */
#include "realm/CultureTable.h"

#include <gtest/gtest.h>

namespace {

TEST(CultureTableTest, NamesGiveTheirIndexInAnyCase)
{
    const struct {
        const char* name;
        int index;
    } cases[] = {
        {"none", 0},       {"lappish", 1},   {"Greek", 26},          {"BYZANTINE", 40},
        {"norse", 46},     {"Templar_Knight", 47}, {"hospitaler_knights", 49},
        {"elvish", 0},     {"", 0},          {"greek ", 0},          {"lappishx", 0},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(GetCultureIndex(entry.name), entry.index) << entry.name;
    }
    EXPECT_EQ(GetCultureIndex(nullptr), 0);
}

TEST(CultureTableTest, IndexesGiveTheNamesTheDataFilesWrite)
{
    EXPECT_STREQ(GetCultureName(0), "none");
    EXPECT_STREQ(GetCultureName(26), "greek");
    EXPECT_STREQ(GetCultureName(49), "hospitaler_knights");
    for (int index = 0; index < kCultureCount; ++index) {
        EXPECT_EQ(GetCultureIndex(GetCultureName(index)), index);
    }
    EXPECT_EQ(GetCultureName(-1), nullptr);
    EXPECT_EQ(GetCultureName(50), nullptr);
}

} // namespace
