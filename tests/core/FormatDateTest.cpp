/** @file FormatDateTest.cpp Tests of a date written by the pattern of the texts. */
#include "core/CDate.h"
#include "core/FormatDate.h"
#include "support/TempDataFolder.h"
#include "support/TestTexts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Loads a small text database for each test, then writes dates through a shared pattern into a
// caller's buffer. CDate counts days and months from 0, so CDate(14, 2, 1066) is 15 March.
class FormatDateTest : public ::testing::Test {
protected:
    void SetUp() override { LoadTestTexts(folder_, {{"MARCH", "Mars"}, {"JANUARY", "Janvier"}}); }
    void TearDown() override
    {
        // The pattern outlives a test; null brings back the default.
        SetDatePattern(nullptr);
        DeleteTextDatabase();
    }

    TempDataFolder folder_;
};

TEST_F(FormatDateTest, WritesTheDateByThePattern)
{
    struct Case {
        const char* pattern;
        CDate date;
        const char* expected;
    };
    const Case cases[] = {
        {nullptr, CDate(14, 2, 1066), "Mars 15, 1066"},
        {"D.M.Y", CDate(14, 2, 1066), "15.Mars.1066"},
        {"", CDate(14, 2, 1066), ""},
        // The month's name is taken by the month modulo 12.
        {"M", CDate(0, 12, 1066), "Janvier"},
    };
    for (const Case& c : cases) {
        SetDatePattern(c.pattern);
        // The old contents show that an empty pattern still writes an empty string.
        char out[kFormattedDateSize] = "untouched";
        FormatDate(out, sizeof(out), c.date);
        EXPECT_STREQ(out, c.expected) << (c.pattern != nullptr ? c.pattern : "the default");
    }
}

TEST_F(FormatDateTest, CutsTheDateToTheRoomGiven)
{
    char out[6] = {};
    // Six bytes hold "Mars " and the terminator.
    FormatDate(out, sizeof(out), CDate(14, 2, 1066));
    EXPECT_STREQ(out, "Mars ");
}

} // namespace
