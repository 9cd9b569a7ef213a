/** @file CAttributeTupleTest.cpp Tests of the attribute tuple: arithmetic, factors and the attributes block. */
#include "realm/CAttributeTuple.h"

#include "data/CLSList.h"
#include "data/Keywords.h"
#include "support/BlockFileTest.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Values = std::array<float, CAttributeTuple::kAttributeCount>;

// Uses the named getters in the order of the constructor's arguments, which is also the order of
// the indexes 0 to 5. The array lets a test compare all six values at once.
Values ValuesOf(const CAttributeTuple& tuple)
{
    return {tuple.GetMartial(), tuple.GetDiplomacy(), tuple.GetIntrigue(),
            tuple.GetStewardship(), tuple.GetHealth(), tuple.GetFertility()};
}

TEST(CAttributeTupleTest, FactorDoublesEveryTenPoints)
{
    struct Case {
        float value;
        float factor;
    };
    // The factor is 0.5 x 2^(value / 10). A value of 10 is therefore neutral, 0 halves, and 5
    // gives 0.5 x 1.41421 = 0.70711.
    const Case cases[] = {{0.0F, 0.5F}, {10.0F, 1.0F}, {-10.0F, 0.25F}, {5.0F, 0.70710677F}, {20.0F, 2.0F}};
    for (const Case& c : cases) {
        const CAttributeTuple tuple(c.value, c.value, 0.0F, c.value, 0.0F, 0.0F);
        EXPECT_FLOAT_EQ(tuple.GetMartialFactor(), c.factor) << c.value;
        EXPECT_FLOAT_EQ(tuple.GetDiplomacyFactor(), c.factor) << c.value;
        EXPECT_FLOAT_EQ(tuple.GetStewardshipFactor(), c.factor) << c.value;
    }
    // Each factor reads its own attribute.
    const CAttributeTuple mixed(10.0F, 0.0F, 30.0F, -10.0F, 0.0F, 0.0F);
    EXPECT_FLOAT_EQ(mixed.GetMartialFactor(), 1.0F);
    EXPECT_FLOAT_EQ(mixed.GetDiplomacyFactor(), 0.5F);
    // Stewardship at -10 gives 0.25; the intrigue value of 30 beside it would give 4 if it were
    // read by mistake.
    EXPECT_FLOAT_EQ(mixed.GetStewardshipFactor(), 0.25F);
}

TEST(CAttributeTupleTest, DiplomacyLoyaltyTermIsHalvedAboveTenAndCappedAtOne)
{
    struct Case {
        float diplomacy;
        float term;
    };
    // The term is (diplomacy - 10) / 200, with positive results halved. 30 gives 20 / 200 / 2 =
    // 0.05 while 0 gives the full -0.05. 410 reaches 1 exactly, and 1000 would give 2.475 but is
    // held at 1.
    const Case cases[] = {{10.0F, 0.0F}, {30.0F, 0.05F}, {0.0F, -0.05F}, {410.0F, 1.0F}, {1000.0F, 1.0F},
                          {-190.0F, -1.0F}};
    for (const Case& c : cases) {
        const CAttributeTuple tuple(0.0F, c.diplomacy, 0.0F, 0.0F, 0.0F, 0.0F);
        EXPECT_FLOAT_EQ(tuple.GetDiplomacyLoyaltyTerm(), c.term) << c.diplomacy;
    }
}

TEST(CAttributeTupleTest, Arithmetic)
{
    const CAttributeTuple a(1.0F, 2.0F, 3.0F, 4.0F, 5.0F, 6.0F);
    const CAttributeTuple b(-1.0F, 0.0F, 1.0F, 0.0F, -5.0F, 2.0F);
    // The constructor from two tuples adds them attribute by attribute and leaves both as they
    // were.
    EXPECT_EQ(ValuesOf(CAttributeTuple(a, b)), (Values{0.0F, 2.0F, 4.0F, 4.0F, 0.0F, 8.0F}));

    CAttributeTuple sum = a;
    sum.Add(b);
    sum.Scale(0.5F);
    // Add and Scale change the tuple in place, so their order counts: fertility is (6 + 2) x 0.5 =
    // 4.
    EXPECT_EQ(ValuesOf(sum), (Values{0.0F, 1.0F, 2.0F, 2.0F, 0.0F, 4.0F}));

    CAttributeTuple clamped(-1.0F, 2.0F, -0.5F, 0.0F, 3.0F, -7.0F);
    clamped.ClampNonNegative();
    EXPECT_EQ(ValuesOf(clamped), (Values{0.0F, 2.0F, 0.0F, 0.0F, 3.0F, 0.0F}));

    CAttributeTuple added;
    // The adders return the new total, not the amount added, as the second call for martial shows
    // with 3. They do not clamp either: intrigue goes to -3.
    EXPECT_EQ(added.AddMartial(1.5F), 1.5F);
    EXPECT_EQ(added.AddDiplomacy(2.0F), 2.0F);
    EXPECT_EQ(added.AddIntrigue(-3.0F), -3.0F);
    EXPECT_EQ(added.AddStewardship(4.0F), 4.0F);
    EXPECT_EQ(added.AddHealth(5.0F), 5.0F);
    EXPECT_EQ(added.AddFertility(6.0F), 6.0F);
    EXPECT_EQ(added.AddMartial(1.5F), 3.0F);
    EXPECT_EQ(ValuesOf(added), (Values{3.0F, 2.0F, -3.0F, 4.0F, 5.0F, 6.0F}));
}

TEST(CAttributeTupleTest, IndexesOutsideTheSixReadZeroAndWriteNothing)
{
    CAttributeTuple tuple(1.0F, 2.0F, 3.0F, 4.0F, 5.0F, 6.0F);
    for (int index = 0; index < CAttributeTuple::kAttributeCount; ++index) {
        // Each attribute holds its index plus one, so a swapped pair of indexes would be noticed.
        EXPECT_EQ(tuple.GetAttribute(index), static_cast<float>(index + 1));
    }
    tuple.SetAttribute(CAttributeTuple::kHealth, 9.0F);
    EXPECT_EQ(tuple.GetHealth(), 9.0F);

    // The last entry is the smallest int. It is written as a subtraction because 2147483648 does
    // not fit an int, so its negation would not be one.
    for (const int index : {-1, 6, 1000, -2147483647 - 1}) {
        EXPECT_EQ(tuple.GetAttribute(index), 0.0F) << index;
        tuple.SetAttribute(index, 42.0F);
    }
    // Only health differs from the start, from the one valid write; none of the 42s has landed
    // anywhere.
    EXPECT_EQ(ValuesOf(tuple), (Values{1.0F, 2.0F, 3.0F, 4.0F, 9.0F, 6.0F}));
}

using AttributesBlockTest = BlockFileTest;

TEST_F(AttributesBlockTest, ReadsTheSixKeys)
{
    struct Case {
        const char* block;
        Values expected;
    };
    // Of a key given twice the last value wins, and a word in place of a number reads as 0. Keys
    // match in either letter case and stray words are passed over, as in the advance sets.
    const Case cases[] = {
        {"martial = 4 diplomacy = 5.5 intrigue = -2 stewardship = 0.25 health = 7 fertility = 3 }",
         {4.0F, 5.5F, -2.0F, 0.25F, 7.0F, 3.0F}},
        {"martial = 4 martial = 6 }", {6.0F, 0.0F, 0.0F, 0.0F, 0.0F, 0.0F}},
        {"}", {}},
        {"health = strong }", {}}, // no number
        {"MARTIAL = 2 stray words fertility = 1 }", {2.0F, 0.0F, 0.0F, 0.0F, 0.0F, 1.0F}},
    };
    for (const Case& c : cases) {
        CAttributeTuple tuple;
        EXPECT_EQ(tuple.Read(Open(std::string(c.block) + " after = 1")), 0) << c.block;
        EXPECT_EQ(ValuesOf(tuple), c.expected) << c.block;
        // The next key must be the one behind the block, so Read() has consumed its closing brace
        // and nothing more.
        EXPECT_EQ(NextKey(), "after") << c.block;
    }

    // Keys the block does not give keep their values.
    CAttributeTuple tuple(1.0F, 2.0F, 3.0F, 4.0F, 5.0F, 6.0F);
    // A 0 that is given counts as a value and replaces the 3, unlike a key that is left out.
    tuple.Read(Open("intrigue = 0 }"));
    EXPECT_EQ(ValuesOf(tuple), (Values{1.0F, 2.0F, 0.0F, 4.0F, 5.0F, 6.0F}));
}

TEST_F(AttributesBlockTest, UnknownKeyAndEndOfFileAreFatal)
{
    // A temporary tuple will do, since only the error text is looked at.
    const auto read = [](CScriptReader& reader) { CAttributeTuple().Read(reader); };
    EXPECT_EQ(FailureOf("martial = 4\ncharm = 3 }", read),
              "ERROR : (unknown lhs in scenario file (attributes)) 'charm = 3' Line = 2 file = db\\block.txt");
    EXPECT_EQ(FailureOf("martial = 4", read),
              "ERROR : (end of file inside an attributes block) 'martial = 4' Line = 1 file = db\\block.txt");
    // The message joins the newest left side with the right side of the statement before, because
    // a lone word replaces only the left one. Hence 'stray = 4'.
    EXPECT_EQ(FailureOf("martial = 4 stray", read),
              "ERROR : (end of file inside an attributes block) 'stray = 4' Line = 1 file = db\\block.txt");
}

TEST_F(AttributesBlockTest, WritesAllSixAndReadsThemBack)
{
    CAttributeTuple zero;
    CLScript* tree = zero.Write();
    const CLSList* list = tree->AsSList();
    ASSERT_NE(list, nullptr);
    const std::uint32_t keys[] = {kw_martial, kw_diplomacy, kw_intrigue, kw_stewardship, kw_health, kw_fertility};
    // Has to stop the test on failure: with more than six statements the loop below would run past
    // the end of keys.
    ASSERT_EQ(list->GetCount(), 6U);
    int i = 0;
    for (const CLScript* statement : *list) {
        EXPECT_EQ(statement->GetKeyword(), keys[i++]);
        EXPECT_EQ(statement->GetValue()->GetFloat(), 0.0F);
    }
    // The tree is inspected before it is handed to Written and not touched afterwards. Zeros are
    // written out as well, so a block read back sets all six attributes.
    EXPECT_EQ(Written(kw_attributes, tree), "attributes = { \n"
                                            "    martial = 0.000 \n"
                                            "    diplomacy = 0.000 \n"
                                            "    intrigue = 0.000 \n"
                                            "    stewardship = 0.000 \n"
                                            "    health = 0.000 \n"
                                            "    fertility = 0.000 \n"
                                            "    } ");

    // These values need no more than the three decimals written and are exact in binary, so they
    // can be compared for equality after the round trip.
    CAttributeTuple written(1.5F, -2.0F, 3.25F, 4.0F, 0.5F, 12.0F);
    const std::string text = Written(kw_attributes, written.Write());
    CAttributeTuple read;
    Open(text);
    // Consumes the key and the opening brace, since Read() expects to start inside the block.
    ASSERT_EQ(reader_.ReadStatement(), CScriptReader::kStatement); // attributes = {
    read.Read(reader_);
    EXPECT_EQ(ValuesOf(read), ValuesOf(written));
}

} // namespace
