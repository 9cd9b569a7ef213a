/** @file FormatTextTest.cpp Tests of formatting database texts only when their conversions fit the arguments. */
#include "data/FormatText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FormatTextTest, FormatsTextsWhoseConversionsFitTheArguments)
{
    EXPECT_EQ(FormatText("Attack against %s", "Pikemen"), "Attack against Pikemen");
    EXPECT_EQ(FormatText("%s %+.0f\\%%\n", "Tolls", -20.0), "Tolls -20\\%\n");
    EXPECT_EQ(FormatText("%5.1f%% of %d", 2.5F, 7), "  2.5% of 7");
    EXPECT_EQ(FormatText("[%*d|%-*.*s]", 3, 7, 4, 2, "abc"), "[  7|ab  ]");
    EXPECT_EQ(FormatText("%c%hhd%hd%ld%lld%lf", 'A', 1, 2, 3L, 4LL, 0.5), "A12340.500000");
    EXPECT_EQ(FormatText("%u %x %o %X %e %g", 5U, 255U, 8U, 255U, 1.0, 0.25), "5 ff 10 FF 1.000000e+00 0.25");
    EXPECT_EQ(FormatText("100%% sure"), "100% sure");
    EXPECT_EQ(FormatText(nullptr, 1), "");
}

TEST(FormatTextTest, ShowsTextsThatDoNotFitAsTheyStand)
{
    struct Case {
        const char* text;
        std::string result;
    };
    // Each text is given one text argument.
    const Case cases[] = {
        {"Attack against %d", "Attack against %d"}, // wrong kind
        {"Attack %s and %s", "Attack %s and %s"},   // too few arguments
        {"Attack", "Attack"},                       // too many
        {"Stored %n", "Stored %n"},                 // never allowed
        {"At %p", "At %p"},
        {"Wide %ls", "Wide %ls"},
        {"First %1$s", "First %1$s"}, // positions are not understood
        {"Half %", "Half %"},
        {"%*s", "%*s"}, // the width would take the text
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatText(c.text, "Pikemen"), c.result) << c.text;
    }
    EXPECT_EQ(FormatText("%d%%"), "%d%%");
    EXPECT_EQ(FormatText("%ld", 3), "%ld");  // an int where a long is read
    EXPECT_EQ(FormatText("%d", 3L), "%d");   // a long where an int is read
    EXPECT_EQ(FormatText("%zu %jd", 3UL, 4LL), "%zu %jd");
    EXPECT_EQ(FormatText("%Lf", 1.0), "%Lf");
    EXPECT_EQ(FormatText("%f", 1), "%f");
}

TEST(FormatTextTest, ResultGrowsToAnyLength)
{
    const std::string name(10000, 'x');
    const std::string result = FormatText("<%s|%s>", name.c_str(), name.c_str());
    EXPECT_EQ(result, "<" + name + "|" + name + ">");
}

TEST(FormatTextTest, ConversionsAreMatchedByKindAndCount)
{
    const TextArgument integers[] = {TextArgument::kInt, TextArgument::kInt};
    EXPECT_TRUE(TextConversionsMatch("%d and %i", integers));
    EXPECT_TRUE(TextConversionsMatch("%*d", integers));
    EXPECT_FALSE(TextConversionsMatch("%d", integers));
    EXPECT_FALSE(TextConversionsMatch("%d %d %d", integers));
    EXPECT_FALSE(TextConversionsMatch("%d %s", integers));
    EXPECT_TRUE(TextConversionsMatch("no conversion %%", {}));
    EXPECT_FALSE(TextConversionsMatch("%", {}));
}

} // namespace
