/** @file CProvinceImprovementTupleTest.cpp Tests of a set of province improvements: flags, block and combined modifier. */
#include "world/CProvinceImprovementTuple.h"

#include "WorldFixture.h"
#include "data/CLSymbol.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "realm/CModifier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

namespace {

// Both helpers work on the db and save files in folder_. reader_ is a member because the tests
// call Read on the same reader that Open has just positioned, and Open can be called several times
// in one test.
class ProvinceImprovementTupleTest : public WorldFixture {
protected:
    // Improvement types are reached through free functions, so what one test loads would still be
    // there for the next. They are unloaded and the reader is closed before the base class takes
    // its own part down.
    void TearDown() override
    {
        reader_.Close();
        UnloadProvinceImprovements();
        WorldFixture::TearDown();
    }

    /// A reader inside a block whose "{" has been taken, followed by "after = 1".
    CScriptReader& Open(const std::string& block)
    {
        // A test may call Open again while the previous block is still open, and the next line
        // rewrites that same file. The reader therefore lets go of it first.
        reader_.Close();
        folder_.Write("db/block.txt", block + " after = 1 ");
        reader_.Open("db\\block.txt", "r");
        return reader_;
    }

    // Gives the text a tuple leaves in a save file. The writer lives in an inner scope so that it
    // is gone before the file is read back.
    std::string Written(CProvinceImprovementTuple& tuple)
    {
        {
            CScriptReader writer;
            writer.Open("save.txt", "w");
            // Write yields the contents of the block. The symbol made here puts the improvements
            // key in front, so the expected texts start with "improvements = {".
            auto* section = new CLSymbol(kw_improvements, tuple.Write());
            EXPECT_EQ(section->Write(writer, 0), 0);
            delete section;
        }
        return folder_.Read("save.txt");
    }

    CScriptReader reader_;
};

TEST_F(ProvinceImprovementTupleTest, FlagsUnionAndContainment)
{
    CProvinceImprovementTuple tuple;
    // An index outside 0 to kProvinceImprovementCount - 1 is ignored by Set and Clear and answered
    // with 0 by Get, so the two calls after this one must leave flag 43 as the sole member.
    tuple.Set(43);
    tuple.Set(kProvinceImprovementCount);
    tuple.Set(-1);
    EXPECT_EQ(tuple.Get(43), 1U);
    EXPECT_EQ(tuple.Get(kProvinceImprovementCount), 0U);
    EXPECT_EQ(tuple.Get(-1), 0U);

    CProvinceImprovementTuple other;
    other.Set(0);
    EXPECT_FALSE(tuple.ContainsAll(other));
    // The empty set is contained in any set, the empty one included.
    EXPECT_TRUE(tuple.ContainsAll(CProvinceImprovementTuple()));
    tuple.Add(other);
    EXPECT_TRUE(tuple.ContainsAll(other));
    EXPECT_FALSE(other.ContainsAll(tuple));
    EXPECT_EQ(tuple.Get(0), 1U);
    tuple.Clear(43);
    tuple.Clear(kProvinceImprovementCount);
    EXPECT_EQ(tuple.Get(43), 0U);
    // With 43 cleared, both tuples hold just flag 0, and equal sets contain each other.
    EXPECT_TRUE(other.ContainsAll(tuple));
}

// Flags far apart in number must never stand for one another: a flag above 31 is as
// much its own as one below, in each question and change.
TEST_F(ProvinceImprovementTupleTest, EachFlagIsItsOwnOnBothSidesOfTheThirtySecond)
{
    struct Case {
        std::initializer_list<int> held;
        std::initializer_list<int> asked;
        bool contained;
    };
    // Pairs such as 40 and 8, 43 and 11 or 32 and 0 lie exactly 32 apart, so they share a position
    // within a 32-bit word. A test that mixed the two words would call {40} a holder of {8}.
    const Case cases[] = {
        {{40}, {8}, false},       {{8}, {40}, false},       {{32}, {0}, false},   {{0}, {32}, false},
        {{31}, {32}, false},      {{32}, {31}, false},      {{43}, {11}, false},  {{0, 8, 32, 40}, {8, 40}, true},
        {{0, 31, 32, 43}, {0, 31, 32, 43}, true},           {{1, 33}, {1, 33, 34}, false},
        {{}, {}, true},           {{43}, {}, true},
    };
    for (const Case& c : cases) {
        CProvinceImprovementTuple held;
        CProvinceImprovementTuple asked;
        for (const int index : c.held) {
            held.Set(index);
        }
        for (const int index : c.asked) {
            asked.Set(index);
        }
        // The message prints -1 for an empty list, since there is no first element to dereference.
        EXPECT_EQ(held.ContainsAll(asked), c.contained) << "case with " << c.held.size() << " held, first asked "
                                                        << (c.asked.size() > 0 ? *c.asked.begin() : -1);
        CProvinceImprovementTuple joined = held;
        joined.Add(asked);
        for (int index = 0; index < kProvinceImprovementCount; ++index) {
            // Membership is looked up in the case's own lists, so the union is checked without
            // relying on ContainsAll.
            const bool expected = std::find(c.held.begin(), c.held.end(), index) != c.held.end()
                || std::find(c.asked.begin(), c.asked.end(), index) != c.asked.end();
            EXPECT_EQ(joined.Get(index), expected ? 1U : 0U) << index;
        }
    }

    CProvinceImprovementTuple tuple;
    for (const int index : {0, 8, 31, 32, 40, 43}) {
        tuple.Set(index);
    }
    // Clearing 40 must spare 8, and clearing 0 must spare 32, their partners 32 places away.
    tuple.Clear(40);
    tuple.Clear(0);
    for (int index = 0; index < kProvinceImprovementCount; ++index) {
        const bool kept = index == 8 || index == 31 || index == 32 || index == 43;
        EXPECT_EQ(tuple.Get(index), kept ? 1U : 0U) << index;
    }
}

TEST_F(ProvinceImprovementTupleTest, WritesPresentImprovementsInOrderAndReadsThemBack)
{
    CProvinceImprovementTuple empty;
    EXPECT_EQ(Written(empty), "improvements = { } ");

    CProvinceImprovementTuple tuple;
    tuple.Set(43);
    tuple.Set(40);
    tuple.Set(0);
    const std::string text = Written(tuple);
    // The flags were set as 43, 40, 0 but come out by rising index.
    EXPECT_EQ(text, "improvements = { fishing_wharf = yes small_castle = yes huge_castle = yes } ");

    CProvinceImprovementTuple read;
    // Flag 5 is set beforehand to show that Read adds to the flags already held and does not start
    // from an empty set.
    read.Set(5);
    // The written text carries its own key and "{", which this statement consumes. Read expects to
    // begin inside the block.
    ASSERT_EQ(Open(text + "}").ReadStatement(), CScriptReader::kStatement); // improvements = {
    read.Read(reader_);
    for (int index = 0; index < kProvinceImprovementCount; ++index) {
        EXPECT_EQ(read.Get(index), index == 5 || tuple.Get(index) != 0 ? 1U : 0U) << index;
    }

    // A value other than yes clears its flag: "no" removes 40 and "1" removes 5. Mine is added,
    // and 43, which the block does not name, stays.
    read.Read(Open("small_castle = no forestry = 1 mine = yes }"));
    EXPECT_EQ(read.Get(40), 0U);
    EXPECT_EQ(read.Get(5), 0U);
    EXPECT_EQ(read.Get(8), 1U);
    EXPECT_EQ(read.Get(43), 1U);

    EXPECT_EQ(FailureOf([&] { read.Read(Open("mine = yes\nquarry = yes }")); }),
              "ERROR : (Unknown ) 'quarry = yes' Line = 2 file = db\\block.txt");
    reader_.Close();
    // Open is not used here because it appends "after = 1", and Read would meet that statement
    // before the end of the file.
    folder_.Write("db/cut.txt", "mine = yes ");
    reader_.Open("db\\cut.txt", "r");
    EXPECT_EQ(FailureOf([&] { read.Read(reader_); }),
              "ERROR : (end of file inside a set of province improvements) 'mine = yes' Line = 1 file = db\\cut.txt");
}

TEST_F(ProvinceImprovementTupleTest, TheCombinedModifierIsOneSharedObject)
{
    folder_.Write("db/provinceimprovements.txt", "mine = { lasting_effects = { periodic_score = { gold = 2 } tolls = 2 } }\n"
                                                 "church = { lasting_effects = { supportable = 1 tolls = 0.25 } }\n");
    folder_.Write("gfx/provinceimprovements.txt", "");
    LoadProvinceImprovements();

    // The temporary tuple dies with this statement, yet the reference stays usable because the
    // modifier belongs to no tuple. Its values have to be checked before the next GetModifiers
    // call replaces them.
    const CModifier& neutral = CProvinceImprovementTuple().GetModifiers();
    EXPECT_EQ(neutral.GetTollFactor(), 1.0F);
    EXPECT_TRUE(neutral.GetPeriodicScore().IsZero());

    CProvinceImprovementTuple mine;
    mine.Set(8);
    CProvinceImprovementTuple both = mine;
    both.Set(26);
    const CModifier* first = &mine.GetModifiers();
    EXPECT_EQ(first->GetTollFactor(), 2.0F);
    // This call refills the object that first points to. Tolls multiply, 2 * 0.25 = 0.5, while
    // supportable and the periodic score add up. A caller who needs the earlier values must copy
    // them before asking again.
    const CModifier* second = &both.GetModifiers();
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->GetTollFactor(), 0.5F);
    EXPECT_EQ(first->GetSupportTerm(), 1.0F);
    EXPECT_EQ(first->GetPeriodicScore().GetGold(), 2.0F);
}

} // namespace
