/** @file CProvinceEffectTupleTest.cpp Tests of a province's set of effects: flags, block and combined modifier. */
#include "world/CProvinceEffectTuple.h"

#include "WorldFixture.h"
#include "data/CLSymbol.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "realm/CModifier.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One reader serves the whole fixture: a test lets a tuple read from it, then goes on reading to
// see where the tuple stopped.
class ProvinceEffectTupleTest : public WorldFixture {
protected:
    // The effect types are shared by all tests, so they are unloaded even after tests that never
    // loaded the file.
    void TearDown() override
    {
        reader_.Close();
        UnloadProvinceEffects();
        WorldFixture::TearDown();
    }

    /// A reader inside a block whose "{" has been taken, followed by "after = 1".
    CScriptReader& Open(const std::string& block)
    {
        // A test may call this several times, so the block before is closed before its file is
        // written anew.
        reader_.Close();
        folder_.Write("db/block.txt", block + " after = 1 ");
        reader_.Open("db\\block.txt", "r");
        return reader_;
    }

    // The inner scope ends the writer's life before the file is read back, so the text returned is
    // the finished one.
    std::string Written(CProvinceEffectTuple& tuple)
    {
        {
            CScriptReader writer;
            writer.Open("save.txt", "w");
            auto* section = new CLSymbol(kw_effects, tuple.Write());
            EXPECT_EQ(section->Write(writer, 0), 0);
            delete section;
        }
        return folder_.Read("save.txt");
    }

    CScriptReader reader_;
};

TEST_F(ProvinceEffectTupleTest, FlagsOfValidIndicesOnly)
{
    CProvinceEffectTuple tuple;
    // Runs one step past both ends: -1 and kProvinceEffectCount read as 0, just like an effect
    // that is not set.
    for (int index = -1; index <= kProvinceEffectCount; ++index) {
        EXPECT_EQ(tuple.Get(index), 0U) << index;
    }
    tuple.Set(14);
    tuple.Set(0);
    // Setting or clearing an index outside the range does nothing, and the flags beside it keep
    // their values.
    tuple.Set(kProvinceEffectCount);
    tuple.Set(-1);
    EXPECT_EQ(tuple.Get(0), 1U);
    EXPECT_EQ(tuple.Get(14), 1U);
    EXPECT_EQ(tuple.Get(kProvinceEffectCount), 0U);
    tuple.Clear(14);
    tuple.Clear(-1);
    EXPECT_EQ(tuple.Get(14), 0U);
    EXPECT_EQ(tuple.Get(0), 1U);
}

TEST_F(ProvinceEffectTupleTest, WritesPresentEffectsInOrderAndReadsThemBack)
{
    CProvinceEffectTuple empty;
    EXPECT_EQ(Written(empty), "effects = { } ");

    CProvinceEffectTuple tuple;
    // Set in the order 14, 9, 0 but written as 0, 9, 14: the block follows the index, and effects
    // not set are left out.
    tuple.Set(14);
    tuple.Set(9);
    tuple.Set(0);
    const std::string text = Written(tuple);
    EXPECT_EQ(text, "effects = { looted = yes typhoid_fever = yes revolt = yes } ");

    CProvinceEffectTuple read;
    // Read expects to start inside the block, so the statement that opens it is taken first.
    ASSERT_EQ(Open(text).ReadStatement(), CScriptReader::kStatement); // effects = {
    read.Read(reader_);
    for (int index = 0; index < kProvinceEffectCount; ++index) {
        EXPECT_EQ(read.Get(index), tuple.Get(index)) << index;
    }
}

TEST_F(ProvinceEffectTupleTest, ABlockChangesOnlyTheEffectsItNames)
{
    struct Case {
        const char* block;
        bool looted;
        bool poor;
    };
    // Both effects are set before each block, so a flag that ends up false was cleared by it. Only
    // "yes" sets: "looted = 1" clears the effect. The last row shows that case does not matter,
    // since an unknown name would be fatal, and that words without "=" are skipped.
    const Case cases[] = {
        {"looted = no }", false, true},
        {"poor = yes }", true, true},
        {"}", true, true},
        {"looted = 1 poor = no }", false, false},
        {"LOOTED = yes stray words poor = no }", true, false},
    };
    for (const Case& c : cases) {
        CProvinceEffectTuple tuple;
        tuple.Set(0);
        tuple.Set(11);
        tuple.Read(Open(c.block));
        EXPECT_EQ(tuple.Get(0), c.looted ? 1U : 0U) << c.block;
        EXPECT_EQ(tuple.Get(11), c.poor ? 1U : 0U) << c.block;
        // The next statement must be "after", which shows that Read took the closing "}" and
        // nothing beyond it.
        EXPECT_EQ(reader_.ReadStatement(), CScriptReader::kStatement) << c.block;
        EXPECT_STREQ(reader_.GetLhs().text, "after") << c.block;
    }

    CProvinceEffectTuple tuple;
    EXPECT_EQ(FailureOf([&] { tuple.Read(Open("looted = yes\nfamine = yes }")); }),
              "ERROR : (Unknown ) 'famine = yes' Line = 2 file = db\\block.txt");
    // Open is not used for the cut file, as its added "after = 1" would be met as an unknown
    // effect before the end of the file.
    reader_.Close();
    folder_.Write("db/cut.txt", "looted = yes ");
    reader_.Open("db\\cut.txt", "r");
    EXPECT_EQ(FailureOf([&] { tuple.Read(reader_); }),
              "ERROR : (end of file inside a set of province effects) 'looted = yes' Line = 1 file = db\\cut.txt");
}

TEST_F(ProvinceEffectTupleTest, TheCombinedModifierIsOneSharedObject)
{
    folder_.Write("db/ProvinceEffects.txt", "looted = { effects = { percentage_score = { gold = 0.5 } supportable = -2 } }\n"
                                            "rich = { effects = { percentage_score = { gold = 1.5 } supportable = 1 } }\n");
    LoadProvinceEffects();

    // The tuple is a temporary that is gone after this line. The reference stays good because the
    // modifier belongs to no single tuple.
    const CModifier& neutral = CProvinceEffectTuple().GetModifiers();
    EXPECT_EQ(neutral.GetScoreModifier().GetGold(), 1.0F);
    EXPECT_EQ(neutral.GetSupportTerm(), 0.0F);

    CProvinceEffectTuple looted;
    looted.Set(0);
    CProvinceEffectTuple both;
    both.Set(0);
    both.Set(13);
    const CModifier* first = &looted.GetModifiers();
    EXPECT_EQ(first->GetScoreModifier().GetGold(), 0.5F);
    // This call refills the object that first points to, so a caller must use or copy the values
    // before asking again. Factors multiply, 0.5 * 1.5 = 0.75, while terms add, -2 + 1 = -1.
    const CModifier* second = &both.GetModifiers();
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->GetScoreModifier().GetGold(), 0.75F);
    EXPECT_EQ(first->GetSupportTerm(), -1.0F);
    EXPECT_EQ(&neutral, first);
}

} // namespace
