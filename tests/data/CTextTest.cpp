/** @file CTextTest.cpp The binary tree of tagged texts: lookups in any case and fatal duplicates. */
#include "data/CText.h"

#include "data/FatalError.h"

#include <gtest/gtest.h>

TEST(CTextTest, FindsTagsInAnyCaseAndRefusesDuplicates)
{
    CText tree;
    // An empty tree answers -1, the same as for an unknown tag.
    EXPECT_EQ(tree.FindIdByTag("anything"), -1);

    const struct {
        const char* tag;
        std::int32_t id;
    } entries[] = {{"mango", 1}, {"Apple", 2}, {"zebra", 3}, {"a_b", 4}, {"ab", 5}, {"caf\xE9", 6}};
    for (const auto& entry : entries) {
        tree.Insert(entry.tag, entry.tag, entry.id);
    }
    // Case is folded for ASCII letters only, so \xC9 does not find \xE9. The underscore counts,
    // keeping "a_b" and "ab" apart, and a mere beginning of a tag finds nothing.
    const struct {
        const char* tag;
        std::int32_t id;
    } lookups[] = {{"MANGO", 1}, {"apple", 2}, {"ZeBrA", 3}, {"A_B", 4}, {"aB", 5}, {"CAF\xE9", 6},
                   {"caf\xC9", -1}, {"app", -1}, {"apples", -1}, {"", -1}};
    for (const auto& lookup : lookups) {
        EXPECT_EQ(tree.FindIdByTag(lookup.tag), lookup.id) << lookup.tag;
    }

    // Duplicates are compared in any case too. The message quotes the refused spelling, and the
    // first entry keeps its id.
    EXPECT_THROW(tree.Insert("ZEBRA", "other", 7), CFatalDataError);
    EXPECT_STREQ(GetFatalErrorText(), " Duplicate string in text database ZEBRA");
    EXPECT_EQ(tree.FindIdByTag("zebra"), 3);
}
