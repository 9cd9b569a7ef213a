/** @file ScoreTest.cpp Tests of the simple and composite scores: arithmetic, display text and score blocks. */
#include "core/CCompositeScore.h"
#include "core/CSimpleScore.h"

#include "data/CLSymbol.h"
#include "data/CLexer.h"
#include "data/CNewText.h"
#include "data/CScriptReader.h"
#include "data/FatalError.h"
#include "data/KeywordTable.h"
#include "data/Keywords.h"
#include "support/BlockFileTest.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Exercises simple scores of gold, prestige and piety, and composite scores that hold one such
// triple per term and answer with the sum. The first tests cover arithmetic in memory, the next
// the display text, which takes its names from the text database, and the last the script blocks
// that scores are read from and written to. Reading starts after the opening brace and must stop
// right after the closing one. A composite score keeps more terms than it saves, so a round trip
// through a file can lose some.
void ExpectAmounts(const CScore& score, float gold, float prestige, float piety, const char* what = "")
{
    // Compared exactly, without tolerance, which works because the tests use amounts such as 0.25
    // and 1.5 that a float holds exactly.
    EXPECT_EQ(score.GetGold(), gold) << what;
    EXPECT_EQ(score.GetPrestige(), prestige) << what;
    EXPECT_EQ(score.GetPiety(), piety) << what;
}

TEST(ScoreTest, IsZeroOnlyWhenAllThreeAmountsAreExactlyZero)
{
    struct Case {
        CSimpleScore score;
        bool zero;
    };
    // Negative zero equals zero, yet an amount as small as 1e-30 already counts, so there is no
    // rounding or threshold.
    const Case cases[] = {
        {{0.0F, 0.0F, 0.0F}, true},
        {{-0.0F, 0.0F, -0.0F}, true},
        {{-0.0001F, 0.0F, 0.0F}, false},
        {{0.0F, 1e-30F, 0.0F}, false},
        {{0.0F, 0.0F, -2.0F}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.score.IsZero(), c.zero) << c.score.GetGold() << " " << c.score.GetPrestige() << " "
                                            << c.score.GetPiety();
    }
    // A composite score is zero by its total, whatever its terms.
    CCompositeScore composite = CCompositeScore::CCompositeScoreTerm(0, {1.0F, 0.0F, 0.0F});
    composite.AddTerm(8, {-1.0F, 0.0F, 0.0F});
    EXPECT_TRUE(composite.IsZero());
}

TEST(ScoreTest, SimpleArithmetic)
{
    CSimpleScore score(2.0F, -1.5F, 4.0F);
    score.Add({1.0F, 0.5F, -4.0F});
    ExpectAmounts(score, 3.0F, -1.0F, 0.0F);

    // Multiplication goes amount by amount: 3 x 2 gold, -1 x 3 prestige and 0 x 5 piety.
    score.MultiplyBy(CSimpleScore(2.0F, 3.0F, 5.0F));
    ExpectAmounts(score, 6.0F, -3.0F, 0.0F);

    const CSimpleScore source(1.5F, -2.0F, 0.25F);
    ExpectAmounts(CSimpleScore::CSimpleScoreScaled(source, 2.0F), 3.0F, -4.0F, 0.5F);
    const CSimpleScore scaled = CSimpleScore::CSimpleScoreScaled(source, -1.0F);
    ExpectAmounts(scaled, -1.5F, 2.0F, -0.25F);
    const CSimpleScore negated = CSimpleScore::CSimpleScoreNegated(source);
    ExpectAmounts(negated, scaled.GetGold(), scaled.GetPrestige(), scaled.GetPiety());
    ExpectAmounts(score.GetTotal(), 6.0F, -3.0F, 0.0F);
}

TEST(ScoreTest, CompositeBehavesAsTheSumOfItsTerms)
{
    CCompositeScore composite;
    composite.AddTerm(2, {1.0F, 0.0F, 0.0F});
    composite.AddTerm(7, {0.0F, 2.0F, 0.0F});
    // Adding to term 2 again accumulates instead of replacing: 1 + 0.5 makes 1.5 gold, and the 3
    // piety joins the same term.
    composite.AddTerm(2, {0.5F, 0.0F, 3.0F});
    ExpectAmounts(composite, 1.5F, 2.0F, 3.0F);
    ExpectAmounts(composite.GetTotal(), 1.5F, 2.0F, 3.0F);
    ExpectAmounts(CSimpleScore::CSimpleScoreOf(composite), 1.5F, 2.0F, 3.0F);
    ExpectAmounts(CSimpleScore::CSimpleScoreTerm(composite, 2), 1.5F, 0.0F, 3.0F);
    ExpectAmounts(CSimpleScore::CSimpleScoreTerm(composite, 7), 0.0F, 2.0F, 0.0F);

    // A term index from outside 0..8 touches nothing.
    composite.AddTerm(9, {100.0F, 100.0F, 100.0F});
    composite.AddTerm(-1, {100.0F, 100.0F, 100.0F});
    ExpectAmounts(composite, 1.5F, 2.0F, 3.0F);
    ExpectAmounts(CSimpleScore::CSimpleScoreTerm(composite, 9), 0.0F, 0.0F, 0.0F);

    const CCompositeScore negated = CCompositeScore::CCompositeScoreNegated(composite);
    ExpectAmounts(negated, -1.5F, -2.0F, -3.0F);
    // The sign changes inside each term, not just in the total, so a single term can still be read
    // from the negated score.
    ExpectAmounts(CSimpleScore::CSimpleScoreTerm(negated, 7), 0.0F, -2.0F, 0.0F);

    // A simple score multiplied by a composite one takes its total.
    CSimpleScore simple(2.0F, 2.0F, 2.0F);
    // The total is 1.5, 2 and 3, so the three amounts of 2 become 3, 4 and 6.
    simple.MultiplyBy(composite);
    ExpectAmounts(simple, 3.0F, 4.0F, 6.0F);
}

TEST(ScoreTest, CompositeMultipliesEveryTerm)
{
    CCompositeScore composite;
    composite.AddTerm(0, {1.0F, 1.0F, 1.0F});
    composite.AddTerm(5, {3.0F, 0.0F, 2.0F});
    // The same three factors apply to both terms: the 3 gold of term 5 becomes 6, and its 2 piety
    // becomes 0.
    composite.MultiplyBy(CSimpleScore(2.0F, 1.0F, 0.0F));
    ExpectAmounts(CSimpleScore::CSimpleScoreTerm(composite, 0), 2.0F, 1.0F, 0.0F);
    ExpectAmounts(CSimpleScore::CSimpleScoreTerm(composite, 5), 6.0F, 0.0F, 0.0F);

    // Multiplied by itself, each term meets the total as the terms before it left it.
    CCompositeScore self;
    self.AddTerm(0, {1.0F, 0.0F, 0.0F});
    self.AddTerm(1, {1.0F, 0.0F, 0.0F});
    // The total starts at 2 gold, so term 0 becomes 1 x 2 = 2. That raises the total to 2 + 1 = 3,
    // and term 1 becomes 1 x 3 = 3. Taking the total once before the loop would give 2 for both
    // and change the result.
    self.MultiplyBy(self);
    ExpectAmounts(CSimpleScore::CSimpleScoreTerm(self, 0), 2.0F, 0.0F, 0.0F);
    ExpectAmounts(CSimpleScore::CSimpleScoreTerm(self, 1), 3.0F, 0.0F, 0.0F);
}

// Loads the three names that Format prints beside the amounts, and removes them after each test
// because the text database is global.
class ScoreTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_.Write("config/text.csv", "SCOREGOLD;Gold;Or;;;;;;;;;\r\n"
                                         "PRESTIGE;Prestige;;;;;;;;;;\r\n"
                                         "PIETY;Piety;;;;;;;;;;\r\n");
        CreateTextDatabase()->LoadTextDatabase(0);
    }
    void TearDown() override { DeleteTextDatabase(); }

    static std::string Format(const CSimpleScore& score)
    {
        // Starting with old text shows that Format replaces the buffer's contents, even for a zero
        // score that prints nothing.
        char buffer[256] = "old text";
        score.Format(buffer, sizeof(buffer));
        return buffer;
    }

    TempDataFolder folder_;
};

TEST_F(ScoreTextTest, FormatNamesTheAmountsThatAreNotZero)
{
    EXPECT_EQ(Format({1.0F, 0.0F, 2.5F}), "1.00 Gold 2.50 Piety ");
    EXPECT_EQ(Format({0.0F, -3.5F, 0.0F}), "-3.50 Prestige ");
    // An amount is left out only when it is exactly zero, not when it rounds to it: 0.004 is
    // printed as 0.00.
    EXPECT_EQ(Format({12.0F, 1.0F, 0.004F}), "12.00 Gold 1.00 Prestige 0.00 Piety ");
    EXPECT_EQ(Format({}), "");
}

TEST_F(ScoreTextTest, FormatStaysInsideItsBuffer)
{
    char buffer[12];
    // Twelve bytes take the first eleven characters and the terminator, so the text breaks off in
    // the middle of the prestige amount.
    CSimpleScore(1.0F, 2.0F, 3.0F).Format(buffer, sizeof(buffer));
    EXPECT_STREQ(buffer, "1.00 Gold 2");
}

// Uses the plain test without the fixture, so no text database is loaded and the name falls back
// to the unknown-string text.
TEST(ScoreTest, FormatWithoutTextsShowsTheMissingKeyText)
{
    char buffer[64];
    CSimpleScore(1.0F, 0.0F, 0.0F).Format(buffer, sizeof(buffer));
    EXPECT_EQ(std::string(buffer), std::string("1.00 ") + CNewText::kUnknownString + " ");
}

/// Score blocks in files: read from a file whose opening "{" the caller has already
/// taken, written as the save writer writes a section.
class ScoreBlockTest : public BlockFileTest {
protected:
    /// The text of the score's block written under the keyword "score" at depth 0.
    std::string Written(CScore& score) { return BlockFileTest::Written(kw_score, score.Write()); }

    /// Writes the score's block and reads it back into the other score.
    void RoundTrip(CScore& from, CScore& to)
    {
        // Write returns a new script block that belongs to the caller, hence the delete below.
        CLScript* block = from.Write();
        {
            // The inner scope destroys the writer before the same file is opened for reading.
            CScriptReader writer;
            writer.Open("score.txt", "w");
            ASSERT_EQ(block->Write(writer, 0), 0);
        }
        delete block;
        reader_.Close();
        reader_.Open("score.txt", "r");
        reader_.GetLexer()->GetToken(); // the "{"
        to.Read(reader_);
        // Meeting the end of the file here shows that Read consumed its closing brace and that
        // nothing was written after it.
        EXPECT_EQ(reader_.ReadStatement(), CScriptReader::kEndOfFile);
    }

    /// The fatal error text of reading the block into the score.
    std::string FailureOf(CScore& score, const std::string& text)
    {
        return BlockFileTest::FailureOf(text, [&score](CScriptReader& reader) { score.Read(reader); });
    }
};

TEST_F(ScoreBlockTest, SimpleBlock)
{
    struct Case {
        const char* block;
        CSimpleScore start;
        CSimpleScore expected;
    };
    // The start values show that reading changes only the amounts a block names: "piety = 2"
    // leaves gold and prestige at 1. When a key is repeated, the last value wins.
    const Case cases[] = {
        {"gold = 12.5 prestige = -3 piety = 0.25 }", {}, {12.5F, -3.0F, 0.25F}},
        {"piety = 2 }", {1.0F, 1.0F, 1.0F}, {1.0F, 1.0F, 2.0F}},
        {"gold = 1 gold = 7 }", {}, {7.0F, 0.0F, 0.0F}},
        // A right side that is no number leaves the amount as it was.
        {"gold = plenty prestige = 4 }", {5.0F, 0.0F, 0.0F}, {5.0F, 4.0F, 0.0F}},
        // Words without "=" are skipped.
        {"gold = 1 stray words piety = 2 }", {}, {1.0F, 0.0F, 2.0F}},
        {"}", {1.0F, 2.0F, 3.0F}, {1.0F, 2.0F, 3.0F}},
    };
    for (const Case& c : cases) {
        CSimpleScore score = c.start;
        // The extra statement after the block checks that Read stops right behind the brace and
        // does not swallow what follows.
        score.Read(Open(std::string(c.block) + " after = 1"));
        ExpectAmounts(score, c.expected.GetGold(), c.expected.GetPrestige(), c.expected.GetPiety(), c.block);
        EXPECT_EQ(NextKey(), "after") << c.block;
    }
}

TEST_F(ScoreBlockTest, CompositeBlock)
{
    CCompositeScore score;
    // Term 7 is not named in the block and survives the reading, so the total prestige is 2 + 0.5
    // = 2.5.
    score.AddTerm(7, {0.0F, 2.0F, 0.0F});
    score.Read(Open("income_tax_peasants = { gold = 1 }\n"
                    "income_tax_clergy = { piety = 2 prestige = 0.5 }\n"
                    "income_buildings = { gold = 3 }\n"
                    "} after = 1"));
    ExpectAmounts(CSimpleScore::CSimpleScoreTerm(score, 0), 1.0F, 0.0F, 0.0F);
    ExpectAmounts(CSimpleScore::CSimpleScoreTerm(score, 2), 0.0F, 0.5F, 2.0F);
    ExpectAmounts(CSimpleScore::CSimpleScoreTerm(score, 5), 3.0F, 0.0F, 0.0F);
    ExpectAmounts(score, 4.0F, 2.5F, 2.0F);
    EXPECT_EQ(NextKey(), "after");
}

TEST_F(ScoreBlockTest, UnknownKeysAreFatal)
{
    CSimpleScore simple;
    // The message quotes the offending statement and its line, here the second because of the line
    // break.
    EXPECT_EQ(FailureOf(simple, "gold = 1\nwealth = 3 }"),
              "ERROR : (unknown lhs in scenario file (score)) 'wealth = 3' Line = 2 file = db\\block.txt");
    // A composite block accepts term names only, so even gold, valid in a simple block, is refused
    // at this level.
    CCompositeScore composite;
    EXPECT_EQ(FailureOf(composite, "gold = 1 }"),
              "ERROR : (unknown lhs in scenario file (score)) 'gold = 1' Line = 1 file = db\\block.txt");
    EXPECT_EQ(FailureOf(composite, "income_tax_burgers = { year = 2 } }"),
              "ERROR : (unknown lhs in scenario file (score)) 'year = 2' Line = 1 file = db\\block.txt");
    EXPECT_EQ(FailureOf(composite, "income_tax_burgers = 4 }"),
              "ERROR : (score term is not a block) 'income_tax_burgers = 4' Line = 1 file = db\\block.txt");
}

TEST_F(ScoreBlockTest, TheEndOfTheFileInsideABlockIsFatal)
{
    // The message quotes the last statement read, so it is the same whether the file ends inside
    // the term's block or just after it, with only the outer block still open. With a stray last
    // word, that word is shown beside the 1 left over from the statement before.
    const char* const message = "ERROR : (end of file inside a score block) 'gold = 1' Line = 1 file = db\\block.txt";
    CSimpleScore simple;
    EXPECT_EQ(FailureOf(simple, "gold = 1"), message);
    CCompositeScore composite;
    EXPECT_EQ(FailureOf(composite, "income_tax_nobles = { gold = 1"), message);
    EXPECT_EQ(FailureOf(composite, "income_tax_nobles = { gold = 1 }"), message);
    // A word without "=" at the very end is skipped like any other, then the end is met.
    EXPECT_EQ(FailureOf(simple, "gold = 1 stray"),
              "ERROR : (end of file inside a score block) 'stray = 1' Line = 1 file = db\\block.txt");
}

TEST_F(ScoreBlockTest, SimpleWritesTheAmountsThatAreNotZero)
{
    struct Case {
        CSimpleScore score;
        const char* text;
    };
    // Amounts are written with three decimals. Negative zero counts as zero and is left out, so a
    // score without amounts still gives an empty block.
    const Case cases[] = {
        {{12.5F, 0.0F, 3.0F}, "score = { gold = 12.500 piety = 3.000 } "},
        {{0.0F, -0.25F, 0.0F}, "score = { prestige = -0.250 } "},
        {{1.0F, 2.0F, 3.0F}, "score = { gold = 1.000 prestige = 2.000 piety = 3.000 } "},
        {{-0.0F, 0.0F, 0.0F}, "score = { } "},
    };
    for (const Case& c : cases) {
        CSimpleScore score = c.score;
        EXPECT_EQ(Written(score), c.text) << c.text;
    }
}

TEST_F(ScoreBlockTest, CompositeWritesOnlyTheSavedTermsThatAreNotZero)
{
    CCompositeScore score;
    score.AddTerm(2, {1.0F, 0.0F, 0.0F});
    score.AddTerm(7, {0.0F, 2.0F, 0.0F});
    // Term 7 holds 2 prestige but is not among the saved terms, so only the clergy's gold is
    // written.
    EXPECT_EQ(Written(score), "score = { income_tax_clergy = { gold = 1.000 } } ");

    CCompositeScore read;
    RoundTrip(score, read);
    // The prestige of term 7 is lost on the way through the file.
    ExpectAmounts(read, 1.0F, 0.0F, 0.0F);

    CCompositeScore empty;
    EXPECT_EQ(Written(empty), "score = { } ");
}

TEST_F(ScoreBlockTest, EverySavedTermReadsBack)
{
    CCompositeScore written;
    for (int term = 0; term < CCompositeScore::kTerms; ++term) {
        // Gold is at least 1 for each term, so none is skipped as zero. The amounts are multiples
        // of 0.25, which three decimals write exactly: term 3 gets 4, 1.5 and -0.75.
        written.AddTerm(term, {term + 1.0F, term * 0.5F, -term * 0.25F});
    }
    CCompositeScore read;
    RoundTrip(written, read);
    for (int term = 0; term < CCompositeScore::kTerms; ++term) {
        // Terms from kSavedTerms upwards are not written, so they must come back as zero.
        const CSimpleScore expected =
            term < CCompositeScore::kSavedTerms ? CSimpleScore::CSimpleScoreTerm(written, term) : CSimpleScore();
        const CSimpleScore got = CSimpleScore::CSimpleScoreTerm(read, term);
        ExpectAmounts(got, expected.GetGold(), expected.GetPrestige(), expected.GetPiety(),
                      ("term " + std::to_string(term)).c_str());
    }
}

} // namespace
