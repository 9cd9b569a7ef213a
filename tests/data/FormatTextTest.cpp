/** @file FormatTextTest.cpp Tests of formatting database texts only when their conversions fit the arguments. */
#include "data/FormatText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

TEST(FormatTextTest, ValuesChosenAtRunTimeFillTheConversionsThatLeadThem)
{
    struct Case {
        const char* text;
        std::vector<TextValue> values;
        std::string result;
    };
    const std::string name(5000, 'x');
    const Case cases[] = {
        {"%s took %d men", {"Ulf", 300}, "Ulf took 300 men"},
        {"%s lost", {"Ulf", "Ragna", 7}, "Ulf lost"},          // a line may leave values out
        {"Nothing to say", {"Ulf"}, "Nothing to say"},
        {"100%% of %s", {"Ulf"}, "100% of Ulf"},
        {"[%*d|%-4s]", {3, 7, "ab"}, "[  7|ab  ]"},
        {"<%s>", {static_cast<const char*>(nullptr)}, "<>"},  // a text the caller had none for
        {"%d men", {"Ulf"}, "%d men"},                          // another kind
        {"%s and %s", {"Ulf"}, "%s and %s"},                    // more conversions than values
        {"%s and %s", {"Ulf", 2}, "%s and %s"},                 // the second of another kind
        {"%s %n", {"Ulf", 2}, "%s %n"},                         // never allowed
        {"%s %", {"Ulf"}, "%s %"},
        {"<%s|%s>", {name.c_str(), name.c_str()}, "<" + name + "|" + name + ">"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatTextValues(c.text, c.values), c.result) << c.text;
    }
    EXPECT_EQ(FormatTextValues(nullptr, {}), "");
}

} // namespace
