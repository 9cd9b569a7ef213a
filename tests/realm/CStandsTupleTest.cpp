/** @file CStandsTupleTest.cpp Tests of the estates tuple: arithmetic, clamping, normalising and the estates block. */
#include "realm/CStandsTuple.h"

#include "data/CLSList.h"
#include "data/Keywords.h"
#include "support/BlockFileTest.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

using Values = std::array<float, CStandsTuple::kStandCount>;

// The order peasants, burghers, clergy, nobles is that of the constructor arguments in TupleOf and
// of the indexes GetStand takes. The tests compare whole arrays, so a changed order here would set
// one estate's value against another's.
Values ValuesOf(const CStandsTuple& tuple)
{
    return {tuple.GetPeasants(), tuple.GetBurghers(), tuple.GetClergy(), tuple.GetNobles()};
}

CStandsTuple TupleOf(const Values& v)
{
    return CStandsTuple(v[0], v[1], v[2], v[3]);
}

// Each value is divided by the sum of the four: 2 + 1 + 1 + 0 = 4 turns 2 into 0.5. A sum close to
// 1 leaves the tuple as it is, and a sum close to 0 gives every estate 0.25 instead of dividing by
// almost nothing.
TEST(CStandsTupleTest, Normalize)
{
    struct Case {
        Values before;
        Values after;
    };
    // A negative sum is divided by as well, so every sign flips: 1 + 1 - 3 + 0 = -1 turns -3 into
    // 3, and a zero estate into -0. In the second row the sum is 0.9995; dividing by it would give
    // about 0.250125 for the first estate and fail the comparison.
    const Case cases[] = {
        {{2.0F, 1.0F, 1.0F, 0.0F}, {0.5F, 0.25F, 0.25F, 0.0F}},
        {{0.25F, 0.25F, 0.25F, 0.2495F}, {0.25F, 0.25F, 0.25F, 0.2495F}}, // within 0.001 of 1
        {{0.0F, 0.0F, 0.0F, 0.0F}, {0.25F, 0.25F, 0.25F, 0.25F}},
        {{0.0005F, 0.0F, 0.0F, 0.0F}, {0.25F, 0.25F, 0.25F, 0.25F}},      // within 0.001 of 0
        {{-1.0F, 0.0F, 0.0F, 0.0F}, {1.0F, -0.0F, -0.0F, -0.0F}},
        {{1.0F, 1.0F, -3.0F, 0.0F}, {-1.0F, -1.0F, 3.0F, -0.0F}},
    };
    for (const Case& c : cases) {
        CStandsTuple tuple = TupleOf(c.before);
        tuple.Normalize();
        const Values got = ValuesOf(tuple);
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_FLOAT_EQ(got[i], c.after[i]) << c.before[0] << " " << c.before[1] << " estate " << i;
            // EXPECT_FLOAT_EQ takes 0 and -0 as equal, so the sign bit needs a check of its own
            // for the rows that expect -0.
            EXPECT_EQ(std::signbit(got[i]), std::signbit(c.after[i])) << c.before[0] << " estate " << i;
        }
    }
}

TEST(CStandsTupleTest, ClampAndAdd)
{
    CStandsTuple clamped(-0.2F, 0.5F, 1.7F, 1.0F);
    clamped.Clamp();
    EXPECT_EQ(ValuesOf(clamped), (Values{0.0F, 0.5F, 1.0F, 1.0F}));

    // Adding to one estate clamps all four.
    CStandsTuple stands(0.9F, -0.1F, 0.8F, 0.5F);
    // Clergy goes from 0.8 to 1.1 and is cut to 1. Burghers, which nothing was added to, still
    // rises from -0.1 to 0.
    stands.AddToStand(CStandsTuple::kClergy, 0.3F);
    EXPECT_EQ(ValuesOf(stands), (Values{0.9F, 0.0F, 1.0F, 0.5F}));

    // Adding a tuple does not.
    CStandsTuple sum(0.9F, 0.0F, 0.0F, 0.0F);
    // Peasants reaches 0.9 + 0.5 = 1.4 and clergy falls to -0.25, both outside 0 to 1, so a caller
    // that needs the range has to call Clamp itself.
    sum.Add(CStandsTuple(0.5F, 0.0F, -0.25F, 0.0F));
    EXPECT_FLOAT_EQ(sum.GetPeasants(), 1.4F);
    EXPECT_EQ(sum.GetClergy(), -0.25F);

    // Two tuples multiply estate by estate, for nobles 0.1 x 2 = 0.2, and the product is not
    // brought back to a sum of 1. Exact comparison works because the factors 1, 0.5, 0 and 2 add
    // no rounding error.
    const CStandsTuple product(CStandsTuple(0.5F, 0.3F, 0.1F, 0.1F), CStandsTuple(1.0F, 0.5F, 0.0F, 2.0F));
    EXPECT_EQ(ValuesOf(product), (Values{0.5F, 0.15F, 0.0F, 0.2F}));
    const CStandsTuple scaled(CStandsTuple(0.5F, 0.3F, 0.0F, -1.0F), 10.0F);
    EXPECT_EQ(ValuesOf(scaled), (Values{5.0F, 3.0F, 0.0F, -10.0F}));
}

TEST(CStandsTupleTest, IndexesOutsideTheFourReadZeroAndWriteNothing)
{
    CStandsTuple stands(0.1F, 0.2F, 0.3F, 1.5F);
    EXPECT_EQ(stands.GetStand(CStandsTuple::kBurghers), 0.2F);
    stands.SetStand(CStandsTuple::kNobles, 0.4F);
    EXPECT_EQ(stands.GetNobles(), 0.4F);

    // Nobles starts above 1 on purpose: AddToStand with a valid index would clamp it to 1, so
    // finding 1.5 at the end shows that a bad index skips the clamping too.
    CStandsTuple unclamped(0.1F, 0.2F, 0.3F, 1.5F);
    // -1 and 4 are the nearest indexes on either side of the valid 0 to 3, and the last is the
    // largest 32-bit int.
    for (const int index : {-1, 4, 255, 2147483647}) {
        EXPECT_EQ(stands.GetStand(index), 0.0F) << index;
        stands.SetStand(index, 9.0F);
        unclamped.AddToStand(index, 0.5F);
    }
    EXPECT_EQ(ValuesOf(stands), (Values{0.1F, 0.2F, 0.3F, 0.4F}));
    EXPECT_EQ(ValuesOf(unclamped), (Values{0.1F, 0.2F, 0.3F, 1.5F}));
}

using EstatesBlockTest = BlockFileTest;

TEST_F(EstatesBlockTest, ReadsTheFourKeysWithoutClampingOrNormalising)
{
    struct Case {
        const char* block;
        Values expected;
    };
    // A repeated key keeps its last value, so nobles ends at 0.75 and not at 0.5 or 1.25. Keys
    // left out and a value that is no number come out as 0, and stray words are passed over
    // without losing the key behind them.
    const Case cases[] = {
        {"peasants = 1 burghers = 2 clergy = -0.5 nobles = 0.125 }", {1.0F, 2.0F, -0.5F, 0.125F}},
        {"nobles = 0.5 nobles = 0.75 }", {0.0F, 0.0F, 0.0F, 0.75F}},
        {"}", {}},
        {"clergy = many }", {}},
        {"peasants = 1 stray words burghers = 1 }", {1.0F, 1.0F, 0.0F, 0.0F}},
    };
    for (const Case& c : cases) {
        CStandsTuple tuple;
        // The blocks start behind their opening brace, as Read expects. The extra statement shows
        // that Read takes the closing brace and nothing more, since NextKey must then find
        // "after".
        EXPECT_EQ(tuple.Read(Open(std::string(c.block) + " after = 1")), 0) << c.block;
        EXPECT_EQ(ValuesOf(tuple), c.expected) << c.block;
        EXPECT_EQ(NextKey(), "after") << c.block;
    }
}

TEST_F(EstatesBlockTest, UnknownKeyAndEndOfFileAreFatal)
{
    const auto read = [](CScriptReader& reader) { CStandsTuple().Read(reader); };
    // The line break puts the unknown key on the second line, which is the line the message has to
    // give.
    EXPECT_EQ(FailureOf("peasants = 1\nmerchants = 3 }", read),
              "ERROR : (unknown lhs in scenario file (score)) 'merchants = 3' Line = 2 file = db\\block.txt");
    // Without a closing brace there is no faulty statement to quote, so the message shows the last
    // one that was read.
    EXPECT_EQ(FailureOf("peasants = 1", read),
              "ERROR : (end of file inside an estates block) 'peasants = 1' Line = 1 file = db\\block.txt");
}

TEST_F(EstatesBlockTest, WritesAllFourAndReadsThemBack)
{
    // These values survive being written with three decimals unchanged, which is what allows the
    // exact comparison after reading them back.
    CStandsTuple written(0.5F, 0.0F, 0.25F, 1.0F);
    CLScript* tree = written.Write();
    const CLSList* list = tree->AsSList();
    ASSERT_NE(list, nullptr);
    const std::uint32_t keys[] = {kw_peasants, kw_burghers, kw_clergy, kw_nobles};
    // The count is asserted before the loop because a fifth statement would index past the end of
    // keys.
    ASSERT_EQ(list->GetCount(), 4U);
    int i = 0;
    for (const CLScript* statement : *list) {
        EXPECT_EQ(statement->GetKeyword(), keys[i]);
        EXPECT_EQ(statement->GetValue()->GetFloat(), written.GetStand(i));
        ++i;
    }

    const std::string text = Written(kw_loyalty, tree);
    // An estate of zero is written out as well, not left out as a default.
    EXPECT_NE(text.find("burghers = 0.000"), std::string::npos) << text;
    // None of the written values is 9, so an estate that the read left untouched shows up in the
    // comparison.
    CStandsTuple read(9.0F, 9.0F, 9.0F, 9.0F);
    Open(text);
    ASSERT_EQ(reader_.ReadStatement(), CScriptReader::kStatement); // loyalty = {
    read.Read(reader_);
    EXPECT_EQ(ValuesOf(read), ValuesOf(written));
}

} // namespace
