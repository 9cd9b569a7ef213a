/** @file WorldDemoDataTest.cpp The demo data's terrain, effects and improvements load, with every text and icon they name. */
#include "data/CNewText.h"
#include "data/DataPath.h"
#include "data/FatalError.h"
#include "data/KeywordTable.h"
#include "realm/AdvanceTable.h"
#include "support/RecordingSprite.h"
#include "world/CProvinceEffectType.h"
#include "world/CProvinceImprovementType.h"
#include "world/ProvinceEffectTable.h"
#include "world/TerrainTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Each test loads its own table on top of the keywords and texts set up here. The tables are
// reached through free functions and outlive the test object, which is why TearDown has to clear
// them.
class WorldDemoDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, but TearDown still runs.
        const std::filesystem::path demo(BRANNOCH_DEMO_DATA);
        ASSERT_TRUE(UseDataFolder(demo.string()));
        BuildKeywordTree();
        CreateTextDatabase()->LoadTextDatabase(0);
    }
    void TearDown() override
    {
        // All three tables are unloaded whichever one the test loaded, so the unload functions are
        // also called for tables that this test never filled.
        UnloadProvinceImprovements();
        UnloadProvinceEffects();
        UnloadTerrainTable();
        DeleteTextDatabase();
        FreeKeywordTree();
    }

    static void ExpectText(const char* text, const std::string& what)
    {
        // The null check has to come first: EXPECT_STRNE counts null as different from the
        // placeholder and would pass it. The assertion leaves only this helper, so the calling
        // loop goes on to its next text.
        ASSERT_NE(text, nullptr) << what;
        EXPECT_STRNE(text, CNewText::kUnknownString) << what;
    }
};

TEST_F(WorldDemoDataTest, TerrainHasACostAndTextsForEveryType)
{
    // Without the table the checks below mean nothing, so a failed load ends the test, with the
    // fatal error text as its message.
    ASSERT_NO_THROW(LoadTerrainTable()) << GetFatalErrorText();
    for (int type = 0; type < kTerrainTypeCount; ++type) {
        EXPECT_GT(TerrainCost[type], 0.0) << type;
        ExpectText(GetTerrainName(type), "terrain name " + std::to_string(type));
        ExpectText(GetTerrainDescription(type), "terrain description " + std::to_string(type));
    }
}

TEST_F(WorldDemoDataTest, EveryEffectHasTextsAndEveryNamedOneAModifier)
{
    ASSERT_NO_THROW(LoadProvinceEffects()) << GetFatalErrorText();
    for (int index = 0; index < kProvinceEffectCount; ++index) {
        const CProvinceEffectType& type = *GetProvinceEffectType(index);
        ExpectText(type.GetText(), "effect " + std::to_string(index));
        ExpectText(type.GetExplanationText(), "effect explanation " + std::to_string(index));
        // The word is searched for anywhere in the description, since ExpectText notices only a
        // text that equals the placeholder as a whole.
        EXPECT_EQ(std::string(type.GetModifiers().GetDescription()).find("UNKNOWN"), std::string::npos) << index;
    }
    EXPECT_LT(GetProvinceEffectType(0)->GetModifiers().GetScoreModifier().GetGold(), 1.0F); // looting costs income

    // What the demo file gives each effect, in effect order, so that a file cut short
    // or an effect read into the wrong type shows: income factors, attrition and support.
    struct Case {
        // The first three are factors, where 1 changes nothing; the last two are terms, where 0
        // does. An effect without any influence is thus 1, 1, 1, 0, 0.
        float gold, prestige, piety, attrition, support;
    };
    // Rows are matched to effects by position alone. A row too many does not compile, while a
    // missing one is filled with zeros, so its factors of 0 are then compared with the file's.
    const Case cases[kProvinceEffectCount] = {
        {0.5F, 1, 1, 0, -2},        // looted
        {1, 1, 0.8F, 0, 0},         // heretic
        {1, 1, 1, 0, 0},            // immune to the bubonic plague
        {0.7F, 1, 1, 0.02F, -3},    // bubonic plague
        {1, 1, 1, 0, 0},            // immune to the pneumonic plague
        {0.6F, 1, 1, 0.03F, -4},    // pneumonic plague
        {0.9F, 1, 1, 0.01F, 0},     // malaria
        {0.9F, 1, 1, 0.02F, 0},     // dysentery
        {0.85F, 1, 1, 0, -1},       // small pox
        {0.9F, 1, 1, 0.01F, 0},     // typhoid fever
        {0.9F, 1, 1, 0, 0},         // struggling
        {0.8F, 1, 1, 0, 0},         // poor
        {1.1F, 1, 1, 0, 0},         // prosperous
        {1.25F, 1, 1, 0, 0},        // rich
        {0, 0.5F, 1, 0, 0},         // revolt
    };
    for (int index = 0; index < kProvinceEffectCount; ++index) {
        const CModifier& modifier = GetProvinceEffectType(index)->GetModifiers();
        const Case& c = cases[index];
        // EXPECT_FLOAT_EQ allows a difference of a few units in the last place, which suits
        // fractions such as 0.85 that a float cannot hold exactly.
        EXPECT_FLOAT_EQ(modifier.GetScoreModifier().GetGold(), c.gold) << index;
        EXPECT_FLOAT_EQ(modifier.GetScoreModifier().GetPrestige(), c.prestige) << index;
        EXPECT_FLOAT_EQ(modifier.GetScoreModifier().GetPiety(), c.piety) << index;
        EXPECT_FLOAT_EQ(modifier.GetAttritionTerm(), c.attrition) << index;
        EXPECT_FLOAT_EQ(modifier.GetSupportTerm(), c.support) << index;
    }
}

TEST_F(WorldDemoDataTest, EveryImprovementHasTextsIconsAndKnownAdvances)
{
    // Created before the load and alive until the end of the body, so it spans both the loading
    // and the width checks.
    const RecordingSprites sprites;
    ASSERT_NO_THROW(LoadProvinceImprovements()) << GetFatalErrorText();
    for (int index = 0; index < kProvinceImprovementCount; ++index) {
        const CProvinceImprovementType& type = *GetProvinceImprovementType(index);
        const std::string what = "improvement " + std::to_string(index);
        ExpectText(type.GetName(), what);
        ExpectText(type.GetDescriptionKeyText(), what);
        EXPECT_EQ(std::string(type.GetModifierText()).find("UNKNOWN"), std::string::npos) << what;
        EXPECT_GT(type.GetConstructionTime(), 0.0F) << what;
        // The next line follows the pointer, so a missing icon ends the whole test here, leaving
        // the later improvements unchecked.
        ASSERT_NE(type.GetCompletedIcon(), nullptr) << what;
        EXPECT_GT(type.GetCompletedIcon()->GetWidth(), 0) << what;
        ASSERT_NE(type.GetBuildButton(), nullptr) << what;
        EXPECT_GT(type.GetBuildButton()->GetWidth(), 0) << what;
        EXPECT_GT(type.GetUnderConstructionIcon()->GetWidth(), 0) << what;
        for (int advance = 0; advance < kAdvanceCount; ++advance) {
            // Only advances that this improvement requires are looked up. The text key is the
            // advance's keyword with "_NAME" behind it.
            if (type.GetRequiredAdvances().HasAdvance(advance)) {
                ExpectText(LookupText((std::string(GetKeywordText(GetAdvanceKeyword(advance))) + "_NAME").c_str()),
                           what + " advance");
            }
        }
    }
    // These labels are asked for by key because they belong to no single improvement, so the loop
    // above does not look them up by name. The key doubles as the failure message.
    for (const char* key : {"GOLD_COST", "CONSTRUCTION_TIME", "MONTHS", "GOLD_COMPLETION_BONUS",
                            "PRESTIGE_COMPLETION_BONUS", "PIETY_COMPLETION_BONUS", "PEASANTS_LOYALTY_COMPLETION_BONUS",
                            "BURGHERS_LOYALTY_COMPLETION_BONUS", "CLERGY_LOYALTY_COMPLETION_BONUS",
                            "NOBLES_LOYALTY_COMPLETION_BONUS"}) {
        ExpectText(LookupText(key), key);
    }

    // The castles upgrade one another in one place: a lower one is required by and
    // hidden under the higher.
    const CProvinceImprovementTuple all = GetProvinceImprovementType(43)->GetAllRequirements();
    // Each count must be exactly 1, so a castle counted twice would fail just as a missing one
    // does.
    for (const int castle : {39, 40, 41, 42}) {
        EXPECT_EQ(all.Get(castle), 1U) << castle;
    }
    // Only 42 is set, not 41, so the answers for 40 have to come from 42 alone.
    CProvinceImprovementTuple present;
    present.Set(42);
    EXPECT_TRUE(GetProvinceImprovementType(40)->IsRequiredByAny(present));
    EXPECT_TRUE(GetProvinceImprovementType(40)->OverlapsPresentIcon(present));
    // The counter-case: with the same tuple, 26 must answer false, so a check that says true for
    // everything does not pass.
    EXPECT_FALSE(GetProvinceImprovementType(26)->OverlapsPresentIcon(present));
}

} // namespace
