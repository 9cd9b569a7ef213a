/** @file TraitTableTest.cpp Tests of the trait keywords, the trait records' texts, the trait file and the demo traits. */
#include "realm/TraitTable.h"

#include "data/CNewText.h"
#include "data/CToken.h"
#include "data/DataPath.h"
#include "data/FatalError.h"
#include "data/KeywordTable.h"
#include "data/Keywords.h"
#include "realm/CTraitType.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

namespace {

/// The traits in index order, as every data file and save names them.
constexpr const char* kTraitKeywords =
    "chaste lustful energetic lazy forgiving vengeful generous selfish honest deceitful just arbitrary merciful "
    "cruel modest proud zealous sceptical wise reckless temperate indulgent trusting suspicious valorous coward "
    "kinslayer heretic illness plagueinfested leper pneumonia stress_symptom depression schizofrenia maniac "
    "hunchback clubfooted intestinal_worm lisp stutter inbred harelip canonized saint bastard "
    "ecclesiastical_education court_education martial_education detached_priest martial_cleric "
    "scholarly_theologian mastermind_theologian naive_wirepuller flamboyant_schemer intricate_webweaver "
    "illusive_shadow misguided_warrior tough_soldier knowledged_tactician brilliant_strategist "
    "amateurish_pettifogger proven_dealbreaker charismatic_negotiator grey_eminence hole_in_the_pocket "
    "proven_accountant fortune_builder midas_touched war_invalid excommunicated crusader";

// Splits the keyword list on blanks and takes each word's position as its trait index, then checks
// keyword, text and index against one another. A trait inserted in the middle would shift the
// later ones and fail here.
TEST(TraitTableTest, KeywordsAndIndexesMapBothWays)
{
    std::istringstream words(kTraitKeywords);
    int index = 0;
    for (std::string word; words >> word; ++index) {
        const std::uint32_t keyword = GetTraitKeyword(index);
        // Stops the test on a null text, because the next line compares the text with a
        // std::string and must not read through a null pointer.
        ASSERT_NE(GetKeywordText(keyword), nullptr) << index;
        EXPECT_EQ(GetKeywordText(keyword), word) << index;
        EXPECT_EQ(GetTraitIndex(keyword), index) << word;
    }
    // After the loop the index equals the number of words, so the list and kTraitCount have to
    // grow together.
    EXPECT_EQ(index, kTraitCount);

    struct Case {
        std::uint32_t keyword;
        int index;
    };
    // The keyword numbers aren't one run: 794 to 820 are traits 0 to 26, heretic is 1158 for trait
    // 27, and 821 to 864 continue with 28 to 71. A plain subtraction of 794 would therefore be
    // wrong from trait 27 on. The neighbours 793, 865, 1157 and 1159 check the edges of these
    // runs.
    const Case cases[] = {
        {794, 0},  {820, 26}, {1158, 27}, {821, 28}, {864, 71}, {793, kNoTrait}, {865, kNoTrait},
        {1157, kNoTrait}, {1159, kNoTrait}, {140, kNoTrait}, {0, kNoTrait}, {kTokenString, kNoTrait},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetTraitIndex(c.keyword), c.index) << c.keyword;
    }
    // Keyword 0 for an index out of range leads back to kNoTrait, as the table above shows.
    for (const int outside : {-1, kTraitCount, 1000}) {
        EXPECT_EQ(GetTraitKeyword(outside), 0U) << outside;
        EXPECT_EQ(GetTraitType(outside), nullptr) << outside;
    }
}

/// A throw-away data folder with the keyword tree, for trait files and texts written on the spot.
class TraitFileTest : public ::testing::Test {
protected:
    void SetUp() override { BuildKeywordTree(); }
    // Runs after every test of the fixture, including those that never create a text database or
    // whose last load failed, so each of these calls has to cope with having nothing to free. The
    // keyword tree, built first, goes last.
    void TearDown() override
    {
        FreeTraitTable();
        DeleteTextDatabase();
        FreeKeywordTree();
    }

    // Replaces the trait file and reads it at once. The added newline means that Load("") gives a
    // file without any trait block, which is valid and leaves the traits at their defaults.
    void Load(const std::string& text)
    {
        folder_.Write("db/traits.txt", text + "\n");
        LoadTraitTable();
    }

    // Uses EXPECT_THROW because GoogleTest's fatal assertions can't be used in a function that
    // returns a value. The returned text belongs to this load only if it threw, which the
    // expectation checks.
    std::string FailureOf(const std::string& text)
    {
        EXPECT_THROW(Load(text), CFatalDataError) << text;
        return GetFatalErrorText();
    }

    // Dereferences the record directly, so the index must lie in 0 to kTraitCount - 1;
    // GetTraitType gives null outside that range.
    static const CTraitType& Trait(int index) { return *GetTraitType(index); }

    TempDataFolder folder_;
};

TEST_F(TraitFileTest, NamesAndDescriptionsComeFromTheTraitsTextKeys)
{
    // The text keys aren't simply the keywords in capitals: plagueinfested looks up
    // PLAGUE_INFESTED and clubfooted CLUB_FOOTED. A doubled percent sign in a text comes back as a
    // single one.
    folder_.Write("config/trait_names.csv",
                  "TRAIT_NAME_CHASTE;Chaste;;;;;;;;;;x\r\n"
                  "TRAIT_NAME_PLAGUE_INFESTED;Plague;;;;;;;;;;x\r\n"
                  "TRAIT_NAME_CLUB_FOOTED;Club foot;;;;;;;;;;x\r\n"
                  "TRAIT_NAME_;No trait;;;;;;;;;;x\r\n"
                  "TRAIT_DESC_LUSTFUL;50%% or 100%%;;;;;;;;;;x\r\n");
    CreateTextDatabase()->LoadTextDatabase(0);
    Load("");
    EXPECT_STREQ(Trait(0).GetName(), "Chaste");
    EXPECT_STREQ(Trait(29).GetName(), "Plague");
    EXPECT_STREQ(Trait(37).GetName(), "Club foot");
    EXPECT_STREQ(Trait(1).GetDescription(), "50% or 100%");
    EXPECT_STREQ(Trait(2).GetName(), CNewText::kUnknownString);
    EXPECT_STREQ(Trait(2).GetDescription(), CNewText::kUnknownString);

    // A record made with an index past the last trait has no word to add to its key, so it finds
    // the row "TRAIT_NAME_".
    const CTraitType outside(kTraitCount);
    EXPECT_STREQ(outside.GetName(), "No trait");
}

TEST_F(TraitFileTest, ReadsEveryKeyOfATraitBlock)
{
    Load("chaste = {\n"
         "  antithesis = { lustful = yes lazy = no }\n"
         "  terminates = { heretic = yes }\n"
         "  opinion = { lustful = -10 crusader = 2.5 }\n"
         "  opinion_of = 5\n"
         "  attributes = { martial = 1 fertility = -2 }\n"
         "  periodic_score = { gold = 1.5 piety = 0.25 }\n"
         "}\n"
         "chaste = { antithesis = { energetic = yes } opinion_of = -1 }\n"
         "lustful = { opinion = { chaste = -4 } }");
    const CTraitType& chaste = Trait(0);
    EXPECT_EQ(chaste.GetIndex(), 0);
    // A second block adds to the sets and overwrites the numbers.
    for (int index = 0; index < kTraitCount; ++index) {
        // Lustful (1) comes from the first block and energetic (2) from the second, while "lazy =
        // no" leaves trait 3 out of the set.
        EXPECT_EQ(chaste.GetAntithesis().HasTrait(index), index == 1 || index == 2) << index;
        EXPECT_EQ(chaste.GetTerminates().HasTrait(index), index == 27) << index;
    }
    EXPECT_EQ(chaste.GetOpinion().GetValue(1), -10.0F);
    EXPECT_EQ(chaste.GetOpinion().GetValue(71), 2.5F);
    EXPECT_EQ(chaste.GetOpinion().GetValue(0), 0.0F);
    // The second block's -1 replaces the first block's 5 instead of adding up to 4. The attributes
    // and scores below keep their values because the second block doesn't mention them.
    EXPECT_EQ(chaste.GetOpinionOf(), -1.0F);
    EXPECT_EQ(chaste.GetAttributes().GetMartial(), 1.0F);
    EXPECT_EQ(chaste.GetAttributes().GetFertility(), -2.0F);
    EXPECT_EQ(chaste.GetPeriodicScore().GetGold(), 1.5F);
    EXPECT_EQ(chaste.GetPeriodicScore().GetPiety(), 0.25F);

    // A trait the file says nothing of displaces nothing, sways nobody and gives nothing.
    const CTraitType& lazy = Trait(3);
    EXPECT_EQ(lazy.GetIndex(), 3);
    EXPECT_EQ(lazy.GetAntithesis(), CTraitTuple());
    EXPECT_EQ(lazy.GetOpinionOf(), 0.0F);
    EXPECT_EQ(lazy.GetAttributes().GetMartial(), 0.0F);
    EXPECT_TRUE(lazy.GetPeriodicScore().IsZero());

    // The opinion of a set of {chaste, lustful} towards {energetic}, and towards {lustful, crusader}.
    CTraitTuple a;
    a.AddTrait(0);
    a.AddTrait(1);
    CTraitTuple b;
    b.AddTrait(2);
    // Neither chaste nor lustful holds an opinion of energetic, so nothing is added.
    EXPECT_EQ(a.GetOpinionTowards(b), 0.0F);
    CTraitTuple c;
    c.AddTrait(1);
    c.AddTrait(71);
    // Chaste contributes -10 for lustful and 2.5 for crusader, lustful contributes nothing, and
    // the sum is -7.5.
    EXPECT_EQ(a.GetOpinionTowards(c), -10.0F + 2.5F);
    CTraitTuple d;
    d.AddTrait(0);
    // Opinions have a direction: the -4 is what lustful holds of chaste, and chaste holds nothing
    // of itself.
    EXPECT_EQ(a.GetOpinionTowards(d), -4.0F);
    EXPECT_EQ(a.GetOpinionTowards(CTraitTuple()), 0.0F);
    EXPECT_EQ(CTraitTuple().GetOpinionTowards(a), 0.0F);
    // The sums over the set count only chaste's values here, since the file gives lustful no
    // opinion_of, attributes or score.
    EXPECT_EQ(a.GetGeneralOpinion(), -1.0F);
    EXPECT_EQ(a.GetAttributeBonus().GetFertility(), -2.0F);
    EXPECT_EQ(a.GetPeriodicScore().GetGold(), 1.5F);
}

// The unmatched brace ends reading without an error. Lazy keeps its default of 0, and "nonsense =
// 3", which would be an unknown key if it were read, raises nothing.
TEST_F(TraitFileTest, AClosingBraceAtTheTopEndsTheFile)
{
    Load("chaste = { opinion_of = 1 }\n}\nlazy = { opinion_of = 2 }\nnonsense = 3");
    EXPECT_EQ(Trait(0).GetOpinionOf(), 1.0F);
    EXPECT_EQ(Trait(3).GetOpinionOf(), 0.0F);
}

TEST_F(TraitFileTest, FaultsAreScriptErrors)
{
    struct Case {
        const char* file;
        const char* message;
    };
    // Each row pairs a faulty file with a fragment of the expected message. Piety and martial are
    // valid keys, but each stands in the other's block here, which shows that attributes and
    // periodic_score accept only their own keys. In the row with chaste_x a valid trait comes
    // first, so a bad word is caught later in a block too.
    const Case cases[] = {
        {"province = { }", "unknown lhs in trait file"},
        // Stopping at a stray word would lose every trait after it; a value where a
        // block belongs would read the rest of the file as that block.
        {"chaste = { }\nstray\nlazy = { }", "a word without \"=\" in trait file"},
        {"chaste = 5\nlazy = { }", "a block must follow"},
        {"chaste = { antithesis = lazy }", "a block must follow"},
        {"chaste = { opinion_of = 1 }\nlazy = { province = 3 }", "unknown lhs in trait file"},
        {"chaste = { antithesis = { province = yes } }", "Unknown trait type"},
        {"chaste = { terminates = { lazy = yes chaste_x = yes } }", "Unknown trait type"},
        {"chaste = { opinion = { lazy = 1 nobody = 2 } }", "Unknown trait type"},
        {"chaste = { attributes = { piety = 1 } }", "unknown lhs in scenario file (attributes)"},
        {"chaste = { periodic_score = { martial = 1 } }", "unknown lhs in scenario file (score)"},
        // The file ends inside a block: an error, never a loop.
        {"chaste = { opinion_of = 1", "end of file"},
        {"chaste = { antithesis = { lazy = yes", "end of file"},
        {"chaste = { opinion = { lazy = 1", "end of file"},
        {"chaste = { attributes = { martial = 1", "end of file"},
    };
    for (const Case& c : cases) {
        EXPECT_NE(FailureOf(c.file).find(c.message), std::string::npos) << c.file << "\n" << GetFatalErrorText();
    }
    // This has to follow the loop, since each load above writes the file again. A missing file
    // raises the same exception type as a faulty one, told apart by its message.
    std::filesystem::remove(folder_.Root() / "db" / "traits.txt");
    EXPECT_THROW(LoadTraitTable(), CFatalDataError);
    EXPECT_NE(std::string(GetFatalErrorText()).find("Couldn't open file:"), std::string::npos);
}

TEST(TraitDemoDataTest, EveryTraitHasItsTextsAndChastityAndLustExcludeEachOther)
{
    // This test has no fixture, so it picks the demo folder, builds the keyword tree and frees
    // everything itself, in the same order as TraitFileTest.
    ASSERT_TRUE(UseDataFolder(std::filesystem::path(BRANNOCH_DEMO_DATA).string()));
    BuildKeywordTree();
    CreateTextDatabase()->LoadTextDatabase(0);
    ASSERT_NO_THROW(LoadTraitTable()) << GetFatalErrorText();
    for (int index = 0; index < kTraitCount; ++index) {
        EXPECT_STRNE(GetTraitType(index)->GetName(), CNewText::kUnknownString) << index;
        EXPECT_STRNE(GetTraitType(index)->GetDescription(), CNewText::kUnknownString) << index;
    }
    // Both directions are checked because each trait has its own antithesis set, and one could
    // name the other without being named in return.
    EXPECT_TRUE(GetTraitType(0)->GetAntithesis().HasTrait(1));
    EXPECT_TRUE(GetTraitType(1)->GetAntithesis().HasTrait(0));
    FreeTraitTable();
    DeleteTextDatabase();
    FreeKeywordTree();
}

} // namespace
