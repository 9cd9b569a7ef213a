/** @file CProvinceEffectTypeTest.cpp Tests of the province effect types: keywords, texts and the effect file. */
#include "world/CProvinceEffectType.h"

#include "WorldFixture.h"
#include "data/Keywords.h"
#include "world/ProvinceEffectTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The effect types form one table shared by the program, so what a test loads stays until TearDown
// unloads it.
class ProvinceEffectTypeTest : public WorldFixture {
protected:
    void TearDown() override
    {
        UnloadProvinceEffects();
        WorldFixture::TearDown();
    }

    // The added newline counts in the line numbers of the error messages: an error noticed only
    // after the last line has been read is reported one line further on.
    void Load(const std::string& text)
    {
        folder_.Write("db/ProvinceEffects.txt", text + "\n");
        LoadProvinceEffects();
    }

    std::string FailureOfLoading(const std::string& text)
    {
        return FailureOf([&] { Load(text); });
    }

    // The index must be a valid one, since GetProvinceEffectType gives null for others and the
    // result is used unchecked.
    static const CModifier& ModifierOf(int index) { return GetProvinceEffectType(index)->GetModifiers(); }
};

TEST_F(ProvinceEffectTypeTest, KeywordsIndicesAndTexts)
{
    EXPECT_EQ(GetEffectIndexFromToken(kw_looted), 0);
    EXPECT_EQ(GetEffectIndexFromToken(kw_typhoid_fever), 9);
    EXPECT_EQ(GetEffectIndexFromToken(kw_revolt), 14);
    // Keywords that exist but name no effect, among them an improvement's, give kNoProvinceEffect
    // and not a wrong index.
    EXPECT_EQ(GetEffectIndexFromToken(kw_yes), kNoProvinceEffect);
    EXPECT_EQ(GetEffectIndexFromToken(kw_small_castle), kNoProvinceEffect);
    // Going from index to keyword and back must return the same index, so no two effects can share
    // a keyword. The types have their indices here although no effect file was loaded.
    for (int index = 0; index < kProvinceEffectCount; ++index) {
        EXPECT_EQ(GetEffectIndexFromToken(GetEffectToken(index)), index);
        EXPECT_EQ(GetProvinceEffectType(index)->GetIndex(), index);
    }
    EXPECT_EQ(GetProvinceEffectType(kNoProvinceEffect), nullptr);
    EXPECT_EQ(GetProvinceEffectType(-1), nullptr);

    // Each key is loaded as its own text in brackets, so the checks show which key a type looks
    // up.
    LoadKeysAsTexts({"PE_TYPHOID", "PEX_TYPHOID", "PE_LOOTED", "PEX_REVOLT"});
    EXPECT_STREQ(GetProvinceEffectType(9)->GetText(), "[PE_TYPHOID]");
    EXPECT_STREQ(GetProvinceEffectType(9)->GetExplanationText(), "[PEX_TYPHOID]");
    EXPECT_STREQ(GetProvinceEffectType(0)->GetText(), "[PE_LOOTED]");
    EXPECT_STREQ(GetProvinceEffectType(14)->GetExplanationText(), "[PEX_REVOLT]");
    // These types are built directly because the table has none for such indices. They have no
    // texts, so callers must be ready for null.
    for (const int index : {kNoProvinceEffect, -1}) {
        EXPECT_EQ(CProvinceEffectType(index).GetText(), nullptr) << index;
        EXPECT_EQ(CProvinceEffectType(index).GetExplanationText(), nullptr) << index;
    }
}

TEST_F(ProvinceEffectTypeTest, TheFileGivesEachTypeItsModifier)
{
    Load("typhoid_fever = { effects = { percentage_score = { gold = 0.9 } attrition = 0.02 } }\n"
         "# a type named twice keeps what the second block does not name\n"
         "looted = { effects = { supportable = -2 tolls = 0.5 } }\n"
         "looted = { effects = { tolls = 0.75 } }\n"
         "rich = { }");
    EXPECT_EQ(ModifierOf(9).GetScoreModifier().GetGold(), 0.9F);
    EXPECT_EQ(ModifierOf(9).GetAttritionTerm(), 0.02F);
    // The second block names only tolls, so the -2 of the first stays. The later toll factor
    // replaces the earlier one and is not multiplied with it: 0.75, not 0.5 * 0.75 = 0.375.
    EXPECT_EQ(ModifierOf(0).GetSupportTerm(), -2.0F);
    EXPECT_EQ(ModifierOf(0).GetTollFactor(), 0.75F);
    // Types the file leaves out, or names without effects, stay neutral and keep their index.
    for (const int index : {13, 3}) {
        EXPECT_EQ(ModifierOf(index).GetScoreModifier().GetGold(), 1.0F) << index;
        EXPECT_EQ(ModifierOf(index).GetSupportTerm(), 0.0F) << index;
        EXPECT_EQ(GetProvinceEffectType(index)->GetIndex(), index);
    }

    // Loading again starts from neutral types.
    Load("rich = { effects = { tolls = 2 } }");
    // The -2 from the first file is gone although nothing was unloaded in between, so loading
    // itself resets types the new file does not name.
    EXPECT_EQ(ModifierOf(0).GetSupportTerm(), 0.0F);
    EXPECT_EQ(ModifierOf(13).GetTollFactor(), 2.0F);
}

TEST_F(ProvinceEffectTypeTest, ErrorsInTheFileAreFatal)
{
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"looted = { }\nfamine = { }",
         "ERROR : (unknown lhs in ProvinceEffect file) 'famine = {' Line = 2 file = db\\ProvinceEffects.txt"},
        {"looted = { modifier = { tolls = 2 } }",
         "ERROR : (unknown lhs in ProvinceEffect file) 'modifier = {' Line = 1 file = db\\ProvinceEffects.txt"},
        {"looted = { effects = { tolls = 2\n taxes = 3 } }",
         "ERROR : (unknown lhs in CModifier) 'taxes = 3' Line = 2 file = db\\ProvinceEffects.txt"},
        {"looted = { effects = 2 }",
         "ERROR : (a block must follow) 'effects = 2' Line = 1 file = db\\ProvinceEffects.txt"},
        {"looted = yes", "ERROR : (a block must follow) 'looted = yes' Line = 2 file = db\\ProvinceEffects.txt"},
        {"looted = { effects = { tolls = 2 }",
         "ERROR : (end of file inside a province effect) 'tolls = 2' Line = 2 file = db\\ProvinceEffects.txt"},
        {"looted = { effects = { tolls = 2",
         "ERROR : (end of file inside a modifier block) 'tolls = 2' Line = 2 file = db\\ProvinceEffects.txt"},
        // Neither may end the file early and leave the rest unread.
        {"looted = { }\nstray\nheretic = { effects = { tolls = 2 } }",
         "ERROR : (a word without \"=\" in ProvinceEffect file) 'stray = {' Line = 3 file = db\\ProvinceEffects.txt"},
        {"}\nlooted = { effects = { tolls = 2 } }",
         "ERROR : (\"}\" without its \"{\" in ProvinceEffect file) '  ' Line = 1 file = db\\ProvinceEffects.txt"},
    };
    // The loads follow one another without an unload, so each one must also work after a load that
    // stopped halfway.
    for (const Case& c : cases) {
        EXPECT_EQ(FailureOfLoading(c.text), c.message) << c.text;
    }
}

} // namespace
