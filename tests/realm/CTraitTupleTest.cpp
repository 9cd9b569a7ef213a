/** @file CTraitTupleTest.cpp Tests of a character's trait set and the per-trait numbers: indexes, blocks and save trees. */
#include "realm/CTraitTuple.h"

#include "data/Keywords.h"
#include "realm/CTraitFloatTuple.h"
#include "support/BlockFileTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Valid indexes run from 0 to 71, so the test sets both ends of the table first and then tries the
// nearest indexes beyond them, -1 and 72.
TEST(CTraitTupleTest, TraitsOutsideTheTableReadFalseAndChangeNothing)
{
    CTraitTuple traits;
    traits.AddTrait(0);
    traits.AddTrait(71);
    EXPECT_TRUE(traits.HasTrait(0));
    EXPECT_TRUE(traits.HasTrait(71));
    traits.RemoveTrait(0);
    EXPECT_FALSE(traits.HasTrait(0));

    // The copy is taken once trait 0 is gone, so it holds trait 71 alone; the comparison after the
    // loop would show a stray write to the set.
    CTraitTuple untouched = traits;
    // The last entry is the smallest 32-bit int, spelled as a subtraction because 2147483648 does
    // not fit an int before the minus sign is applied.
    for (const int index : {-1, 72, 1000, -2147483647 - 1}) {
        EXPECT_FALSE(traits.HasTrait(index)) << index;
        traits.AddTrait(index);
        traits.RemoveTrait(index);
    }
    EXPECT_EQ(traits, untouched);

    CTraitFloatTuple numbers;
    numbers.SetValue(5, 2.0F);
    for (const int index : {-1, 72, 1000}) {
        numbers.SetValue(index, 9.0F);
        EXPECT_EQ(numbers.GetValue(index), 0.0F) << index;
    }
    EXPECT_EQ(numbers.GetValue(5), 2.0F);
}

using TraitBlockTest = BlockFileTest;

// Only the value "yes" has an effect: "no" and "maybe" are both passed over, so "lustful = yes
// lustful = no" still ends with the trait held.
TEST_F(TraitBlockTest, YesSetsATraitAndNothingClearsOne)
{
    struct Case {
        const char* block;
        bool lustful;
        bool lazy;
    };
    const Case cases[] = {
        {"lustful = yes }", true, false},
        {"lustful = no }", false, false},
        {"lustful = yes lustful = no }", true, false},
        {"LAZY = yes lustful = maybe }", false, true},
        {"lazy = yes stray word lustful = yes }", true, true}, // a word without "=" goes with the next token
        {"}", false, false},
    };
    for (const Case& c : cases) {
        CTraitTuple traits;
        // The block text starts behind its opening brace, where Read takes over. The key added
        // after it proves that Read consumes the closing brace and nothing more.
        EXPECT_EQ(traits.Read(Open(std::string(c.block) + " after = 1")), 0) << c.block;
        EXPECT_EQ(traits.HasTrait(1), c.lustful) << c.block;
        EXPECT_EQ(traits.HasTrait(3), c.lazy) << c.block;
        EXPECT_EQ(NextKey(), "after") << c.block;
    }
    // A set read over one that holds lustful keeps it.
    CTraitTuple held;
    held.AddTrait(1);
    held.Read(Open("lustful = no }"));
    EXPECT_TRUE(held.HasTrait(1));
}

TEST_F(TraitBlockTest, ReadFaultsAreScriptErrors)
{
    const auto readSet = [](CScriptReader& reader) { CTraitTuple().Read(reader); };
    const auto readNumbers = [](CScriptReader& reader) { CTraitFloatTuple().Read(reader); };
    EXPECT_NE(FailureOf("martial = yes }", readSet).find("Unknown trait type"), std::string::npos);
    // The first pair is valid, so the error comes from the second name, after a number has already
    // been read.
    EXPECT_NE(FailureOf("lazy = 1 loyalty = 2 }", readNumbers).find("Unknown trait type"), std::string::npos);
    EXPECT_NE(FailureOf("lazy = yes", readSet).find("end of file"), std::string::npos);
    EXPECT_NE(FailureOf("lazy = 1", readNumbers).find("end of file"), std::string::npos);
}

TEST_F(TraitBlockTest, WritesHeldTraitsInTraitOrder)
{
    // Traits go in as 27, 3, 0 and come out as 0, 3, 27: the output follows the table index, not
    // the order of adding.
    CTraitTuple traits;
    traits.AddTrait(27);
    traits.AddTrait(3);
    traits.AddTrait(0); // the first of the table is written too
    EXPECT_EQ(Written(kw_traits, traits.Write()), "traits = { chaste = yes lazy = yes heretic = yes } ");
    EXPECT_EQ(Written(kw_traits, CTraitTuple().Write()), "traits = { } ");

    // What is written reads back as the same set.
    CTraitTuple back;
    back.Read(Open("chaste = yes lazy = yes heretic = yes }"));
    EXPECT_EQ(back, traits);
}

TEST_F(TraitBlockTest, WritesNumbersAwayFromZeroOnly)
{
    struct Case {
        float value;
        const char* written;
    };
    // Whether a number is written depends on its size before rounding: 0.00005 is left out, while
    // 0.0001 is kept although three decimals print it as 0.000, and its negative keeps the sign.
    const Case cases[] = {
        {0.00005F, "opinion = { } "},
        {-0.00005F, "opinion = { } "},
        {-2.0F, "opinion = { vengeful = -2.000 } "},
        {0.0001F, "opinion = { vengeful = 0.000 } "},
        {-0.0001F, "opinion = { vengeful = -0.000 } "},
    };
    for (const Case& c : cases) {
        CTraitFloatTuple numbers;
        numbers.SetValue(5, c.value);
        EXPECT_EQ(Written(kw_opinion, numbers.Write()), c.written) << c.value;
    }
    CTraitFloatTuple read;
    read.Read(Open("vengeful = -2 crusader = 0.5 }"));
    // Exact comparison works here because -2 and 0.5 have exact binary forms.
    EXPECT_EQ(read.GetValue(5), -2.0F);
    EXPECT_EQ(read.GetValue(71), 0.5F);
}

} // namespace
