/** @file CModifierTest.cpp Tests of modifiers: the block, combining, the description and the incomes they shape. */
#include "realm/CModifier.h"

#include "countries/CTQCountry.h"
#include "data/CNewText.h"
#include "support/BlockFileTest.h"
#include "support/ProvinceOwner.h"
#include "world/CProvince.h"
#include "world/CProvinceImprovementType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <string>

namespace {

/// Every text key a description uses.
const char* const kDescriptionKeys[] = {
    "GOLD_BONUS", "PIETY_BONUS", "PRESTIGE_BONUS", "BUILDTIME_BONUS", "SPEED_BONUS", "ASSASINATION_BONUS",
    "TOLL_MODIFIER", "RECRUIT_MODIFIER", "ATTRITION_MODIFIER", "SUPPORT_MODIFIER", "DEMESNE_MODIFIER",
    "ABSOLUTE_GOLD_BONUS", "ABSOLUTE_PRESTIGE_BONUS", "ABSOLUTE_PIETY_BONUS",
    "PEASANTS_PERIODIC_LOYALTY_BONUS", "BURGHERS_PERIODIC_LOYALTY_BONUS", "CLERGY_PERIODIC_LOYALTY_BONUS",
    "NOBLES_PERIODIC_LOYALTY_BONUS", "ABSOLUTE_PILLAGE_GOLD_BONUS", "ABSOLUTE_PILLAGE_PRESTIGE_BONUS",
    "ABSOLUTE_PILLAGE_PIETY_BONUS", "PEASANTS_LOYALTY_BONUS", "BURGHERS_LOYALTY_BONUS", "CLERGY_LOYALTY_BONUS",
    "NOBLES_LOYALTY_BONUS",
};

/// Every field away from neutral, each with a value of its own.
const char* const kEveryField = "percentage_score = { gold = 1.5 prestige = 0.5 piety = 2 }\n"
                                "percentage_build_time = 0.8 percentage_speed = 1.1\n"
                                "percentage_assasination_success = 1.25 percentage_transportation_cost = 0.5\n"
                                "demesne = 0.1 tolls = 1.2 speed = 0.9 attrition = 0.05 supportable = 300\n"
                                "periodic_score = { gold = 2 prestige = 1 piety = -1 }\n"
                                "periodic_loyalty = { peasants = 0.01 burghers = 0.02 clergy = -0.005 nobles = 0.1 }\n"
                                "pillage_score = { gold = 50 prestige = 5 piety = -5 }\n"
                                "loyalty = { peasants = 1 burghers = 2 clergy = 3 nobles = -4 }\n"
                                "}";

// Splits the composite score into its terms and compares the gold of each; prestige and piety are
// not looked at. The array parameter has exactly kTerms places, and a shorter braced list is
// filled up with zeros, so terms left out are expected to be 0.
void ExpectGold(const CCompositeScore& score, const float (&gold)[CCompositeScore::kTerms], const char* what)
{
    for (int term = 0; term < CCompositeScore::kTerms; ++term) {
        const CSimpleScore amounts = CSimpleScore::CSimpleScoreTerm(score, term);
        EXPECT_FLOAT_EQ(amounts.GetGold(), gold[term]) << what << ", term " << term;
    }
}

class ModifierTest : public BlockFileTest {
protected:
    // Reads a modifier from text that starts inside the block and must bring its own closing
    // brace. The statement appended behind it has to be the next key found, which shows that Read
    // took the closing brace and nothing more. The checks here do not stop the test: after a
    // failed one the modifier is returned as far as it was read.
    CModifier ModifierOf(const std::string& block)
    {
        CModifier modifier;
        EXPECT_EQ(modifier.Read(Open(block + " after = 1")), 0) << block;
        EXPECT_EQ(NextKey(), "after") << block;
        return modifier;
    }

    /// A text database in which every description key reads as itself.
    void LoadKeysAsTexts()
    {
        // Giving each key itself as its text lets a test see from the description which key was
        // looked up for which line.
        std::string table;
        for (const char* key : kDescriptionKeys) {
            table += std::string(key) + ";" + key + ";;;;;;;;;;x\r\n";
        }
        // The table has to be on disk before the database is loaded, since loading reads it from
        // there.
        folder_.Write("config/extra_text.csv", table);
        CreateTextDatabase()->LoadTextDatabase(0);
    }
    // The text database is shared by the whole program, so it is deleted here lest the next test
    // find these texts. This also runs after tests that loaded none.
    void TearDown() override
    {
        DeleteTextDatabase();
        BlockFileTest::TearDown();
    }
};

// Neutral means 1 for what is multiplied and 0 for what is added, so that combining with a neutral
// modifier or applying it changes no amount.
TEST_F(ModifierTest, DefaultIsNeutral)
{
    const CModifier modifier;
    const CSimpleScore& factors = modifier.GetScoreModifier();
    EXPECT_EQ(factors.GetGold(), 1.0F);
    EXPECT_EQ(factors.GetPrestige(), 1.0F);
    EXPECT_EQ(factors.GetPiety(), 1.0F);
    for (const float factor : {modifier.GetBuildTimeFactor(), modifier.GetSpeedFactor(),
                               modifier.GetAssassinationFactor(), modifier.GetTransportCostFactor(),
                               modifier.GetTollFactor(), modifier.GetRecruitFactor()}) {
        EXPECT_EQ(factor, 1.0F);
    }
    for (const float term : {modifier.GetDemesneTerm(), modifier.GetAttritionTerm(), modifier.GetSupportTerm()}) {
        EXPECT_EQ(term, 0.0F);
    }
    EXPECT_TRUE(modifier.GetPeriodicScore().IsZero());
    EXPECT_TRUE(modifier.GetPillageBonus().IsZero());
    for (int stand = 0; stand < CStandsTuple::kStandCount; ++stand) {
        EXPECT_EQ(modifier.GetPeriodicLoyalty().GetStand(stand), 0.0F);
        EXPECT_EQ(modifier.GetLoyalty().GetStand(stand), 0.0F);
    }
    // A neutral modifier has nothing to say, so writing it gives null rather than an empty block;
    // a caller must be ready for that.
    EXPECT_EQ(CModifier().Write(), nullptr);
    // The texts are loaded before asking, so the empty description can only mean that no line was
    // due, not that no text was found.
    LoadKeysAsTexts();
    EXPECT_STREQ(modifier.GetDescription(), "");
}

TEST_F(ModifierTest, EveryKeyFillsItsField)
{
    // Values are compared exactly: each number in the text must come out as the very float that
    // the literal of the same digits gives.
    const CModifier m = ModifierOf(kEveryField);
    EXPECT_EQ(m.GetScoreModifier().GetGold(), 1.5F);
    EXPECT_EQ(m.GetScoreModifier().GetPrestige(), 0.5F);
    EXPECT_EQ(m.GetScoreModifier().GetPiety(), 2.0F);
    EXPECT_EQ(m.GetBuildTimeFactor(), 0.8F);
    EXPECT_EQ(m.GetSpeedFactor(), 1.1F);
    EXPECT_EQ(m.GetAssassinationFactor(), 1.25F);
    EXPECT_EQ(m.GetTransportCostFactor(), 0.5F);
    EXPECT_EQ(m.GetDemesneTerm(), 0.1F);
    EXPECT_EQ(m.GetTollFactor(), 1.2F);
    EXPECT_EQ(m.GetRecruitFactor(), 0.9F);
    EXPECT_EQ(m.GetAttritionTerm(), 0.05F);
    EXPECT_EQ(m.GetSupportTerm(), 300.0F);
    EXPECT_EQ(m.GetPeriodicScore().GetGold(), 2.0F);
    EXPECT_EQ(m.GetPeriodicScore().GetPiety(), -1.0F);
    EXPECT_EQ(m.GetPeriodicLoyalty().GetNobles(), 0.1F);
    EXPECT_EQ(m.GetPeriodicLoyalty().GetClergy(), -0.005F);
    EXPECT_EQ(m.GetPillageBonus().GetGold(), 50.0F);
    EXPECT_EQ(m.GetPillageBonus().GetPrestige(), 5.0F);
    EXPECT_EQ(m.GetLoyalty().GetBurghers(), 2.0F);
    EXPECT_EQ(m.GetLoyalty().GetNobles(), -4.0F);
}

TEST_F(ModifierTest, SpeedKeysAndAttritionKeys)
{
    // "speed" is recruitment, "percentage_speed" movement.
    const CModifier recruit = ModifierOf("speed = 1.5 }");
    EXPECT_EQ(recruit.GetRecruitFactor(), 1.5F);
    EXPECT_EQ(recruit.GetSpeedFactor(), 1.0F);
    const CModifier movement = ModifierOf("percentage_speed = 0.5 }");
    EXPECT_EQ(movement.GetSpeedFactor(), 0.5F);
    EXPECT_EQ(movement.GetRecruitFactor(), 1.0F);

    // Both attrition keys fill the one term; the later statement wins.
    EXPECT_EQ(ModifierOf("attrition = 0.1 }").GetAttritionTerm(), 0.1F);
    EXPECT_EQ(ModifierOf("percentage_attrition = 0.2 }").GetAttritionTerm(), 0.2F);
    // The result is 0.3 and not 0.4: the second key replaces the value of the first and is not
    // added to it.
    EXPECT_EQ(ModifierOf("attrition = 0.1 percentage_attrition = 0.3 }").GetAttritionTerm(), 0.3F);

    // A word without "=" is dropped with the word after it, and the block reads on.
    const CModifier stray = ModifierOf("speed = 1.5 stray words tolls = 2 }");
    EXPECT_EQ(stray.GetRecruitFactor(), 1.5F);
    EXPECT_EQ(stray.GetTollFactor(), 2.0F);

    // Three keys of older data are taken and change nothing.
    const CModifier ignored = ModifierOf("regiment_skill_bonus = 3 research_bonus = 0.5 character_skill_bonus = 1 }");
    LoadKeysAsTexts();
    // The description serves as a quick check over many fields at once: had one of the three keys
    // landed in a described field, a line would appear.
    EXPECT_STREQ(ignored.GetDescription(), "");
}

TEST_F(ModifierTest, ReadingFaults)
{
    struct Case {
        const char* block;
        const char* error;
    };
    const Case cases[] = {
        {"tolls = 1.2\nluck = 2 }", "(unknown lhs in CModifier) 'luck = 2' Line = 2"},
        {"percentage_score = { wealth = 2 } }", "(unknown lhs in scenario file (score)) 'wealth = 2' Line = 1"},
        {"loyalty = { merchants = 2 } }", "(unknown lhs in scenario file (score)) 'merchants = 2' Line = 1"},
        {"tolls = 1.2", "(end of file inside a modifier block) 'tolls = 1.2' Line = 1"},
        {"periodic_loyalty = { nobles = 1", "(end of file inside an estates block) 'nobles = 1' Line = 1"},
        // A score without its braces would take the modifier's own statements for its fields.
        {"pillage_score = 5 gold = 1 }", "(modifier value is not a block) 'pillage_score = 5' Line = 1"},
        // A factor or term given a block or a word would otherwise be 0.
        {"tolls = { 0.5 } }", "(modifier value is not a number) 'tolls = {' Line = 1"},
        {"supportable = high }", "(modifier value is not a number) 'supportable = high' Line = 1"},
        {"percentage_speed = 0.5x }", "(modifier value is not a number) 'percentage_speed = 0.5x' Line = 1"},
        // Words that the C library would read as numbers are not numbers of a data file.
        {"tolls = nan }", "(modifier value is not a number) 'tolls = nan' Line = 1"},
        {"demesne = inf }", "(modifier value is not a number) 'demesne = inf' Line = 1"},
        {"supportable = 0x10 }", "(modifier value is not a number) 'supportable = 0x10' Line = 1"},
        {"speed = 1e5 }", "(modifier value is not a number) 'speed = 1e5' Line = 1"},
    };
    // A fresh modifier for each case, thrown away afterwards, so no half-read values pass from one
    // faulty block to the next.
    const auto read = [](CScriptReader& reader) { CModifier().Read(reader); };
    for (const Case& c : cases) {
        // The whole message is compared, not a part of it, so the wording, the quoted statement,
        // the line and the file name are all fixed by this table.
        EXPECT_EQ(FailureOf(c.block, read), std::string("ERROR : ") + c.error + " file = db\\block.txt");
    }
}

TEST_F(ModifierTest, CombineMultipliesFactorsAndAddsTerms)
{
    // The two blocks share some fields and not others. Where one side is silent its neutral value
    // takes part: the recruit factor is 2 * 1 = 2, the build time factor 1 * 0.5 = 0.5.
    CModifier a = ModifierOf("tolls = 1.2 demesne = 0.1 percentage_score = { gold = 2 piety = 0.5 }\n"
                             "periodic_loyalty = { peasants = 0.25 } loyalty = { nobles = 1 }\n"
                             "pillage_score = { gold = 10 } supportable = 100 speed = 2 }");
    const CModifier b = ModifierOf("tolls = 1.5 demesne = 0.2 percentage_score = { gold = 1.5 prestige = 3 }\n"
                                   "periodic_loyalty = { peasants = 0.5 clergy = 1 } loyalty = { nobles = 2 }\n"
                                   "pillage_score = { gold = 5 } supportable = 50 percentage_build_time = 0.5 }");
    CModifier& combined = a.Combine(b);
    // Combine changes the modifier it is called on and returns that same object, so calls can be
    // chained; whoever needs the old values must copy them beforehand.
    EXPECT_EQ(&combined, &a);
    // 1.2 * 1.5 and 0.1 + 0.2 are not exact in binary floating point, so these two are compared
    // with a tolerance. The other values, such as 2 * 1.5 and 0.25 + 0.5, are exact.
    EXPECT_FLOAT_EQ(a.GetTollFactor(), 1.8F);
    EXPECT_FLOAT_EQ(a.GetDemesneTerm(), 0.3F);
    EXPECT_EQ(a.GetScoreModifier().GetGold(), 3.0F);
    EXPECT_EQ(a.GetScoreModifier().GetPrestige(), 3.0F);
    // The second modifier sets no piety factor, which therefore counts as 1: 0.5 * 1 = 0.5.
    EXPECT_EQ(a.GetScoreModifier().GetPiety(), 0.5F);
    EXPECT_EQ(a.GetPeriodicLoyalty().GetPeasants(), 0.75F);
    EXPECT_EQ(a.GetPeriodicLoyalty().GetClergy(), 1.0F);
    EXPECT_EQ(a.GetLoyalty().GetNobles(), 3.0F);
    EXPECT_EQ(a.GetPillageBonus().GetGold(), 15.0F);
    EXPECT_EQ(a.GetSupportTerm(), 150.0F);
    EXPECT_EQ(a.GetRecruitFactor(), 2.0F);
    EXPECT_EQ(a.GetBuildTimeFactor(), 0.5F);

    // The neutral modifier changes nothing.
    CModifier neutral;
    // Here the neutral modifier is the one changed, and 1 * x and 0 + x give x back without
    // rounding, so exact equality holds.
    neutral.Combine(a);
    EXPECT_EQ(neutral.GetTollFactor(), a.GetTollFactor());
    EXPECT_EQ(neutral.GetDemesneTerm(), a.GetDemesneTerm());
}

TEST_F(ModifierTest, DescriptionListsWhatDiffersFromNeutral)
{
    const CModifier faster = ModifierOf("percentage_build_time = 0.8 }");
    // Both factors are 0.0005 away from 1, one above and one below, which is too little to be
    // listed.
    const CModifier almost = ModifierOf("percentage_build_time = 1.0005 tolls = 0.9995 }");
    const CModifier every = ModifierOf(kEveryField);
    LoadKeysAsTexts();
    // A factor is shown as its distance from 1 in percent, with its sign: 0.8 gives -20. The
    // backslash before the percent sign is part of the text returned.
    EXPECT_STREQ(faster.GetDescription(), "BUILDTIME_BONUS -20\\%\n");
    EXPECT_STREQ(almost.GetDescription(), "");
    // The scale differs by field. Attrition is multiplied by a hundred, 0.05 giving +5, and so is
    // demesne but with its sign turned, 0.1 giving -10. The support term, the scores and the plain
    // loyalties appear as they are. Periodic loyalties are multiplied by a hundred and keep one
    // decimal, -0.005 giving -0.5. The transport cost factor of 0.5, though set, brings no line.
    // The order of lines is fixed and does not follow the block.
    EXPECT_STREQ(every.GetDescription(), "GOLD_BONUS +50\\%\n"
                                         "PIETY_BONUS +100\\%\n"
                                         "PRESTIGE_BONUS -50\\%\n"
                                         "BUILDTIME_BONUS -20\\%\n"
                                         "SPEED_BONUS +10\\%\n"
                                         "ASSASINATION_BONUS +25\\%\n"
                                         "TOLL_MODIFIER +20\\%\n"
                                         "RECRUIT_MODIFIER -10\\%\n"
                                         "ATTRITION_MODIFIER +5\n"
                                         "SUPPORT_MODIFIER +300\n"
                                         "DEMESNE_MODIFIER -10\n"
                                         "ABSOLUTE_GOLD_BONUS +2\n"
                                         "ABSOLUTE_PRESTIGE_BONUS +1\n"
                                         "ABSOLUTE_PIETY_BONUS -1\n"
                                         "PEASANTS_PERIODIC_LOYALTY_BONUS +1.0\n"
                                         "BURGHERS_PERIODIC_LOYALTY_BONUS +2.0\n"
                                         "CLERGY_PERIODIC_LOYALTY_BONUS -0.5\n"
                                         "NOBLES_PERIODIC_LOYALTY_BONUS +10.0\n"
                                         "ABSOLUTE_PILLAGE_GOLD_BONUS +50\n"
                                         "ABSOLUTE_PILLAGE_PRESTIGE_BONUS +5\n"
                                         "ABSOLUTE_PILLAGE_PIETY_BONUS -5\n"
                                         "PEASANTS_LOYALTY_BONUS +1\n"
                                         "BURGHERS_LOYALTY_BONUS +2\n"
                                         "CLERGY_LOYALTY_BONUS +3\n"
                                         "NOBLES_LOYALTY_BONUS -4\n");
    // The buffer is shared: the next description replaces it.
    const char* shared = every.GetDescription();
    // The pointer from the earlier call now reads the other modifier's text, so a description that
    // has to outlive the next call must be copied first.
    EXPECT_EQ(faster.GetDescription(), shared);
    EXPECT_STREQ(shared, "BUILDTIME_BONUS -20\\%\n");
}

// With 25 keys of 3000 characters each, the description passes 75000 characters, so its buffer
// must grow while the lines are being added, without cutting or losing one.
TEST_F(ModifierTest, DescriptionGrowsWithLongTexts)
{
    const CModifier every = ModifierOf(kEveryField);
    std::string table;
    const std::string longText(3000, 'w');
    for (const char* key : kDescriptionKeys) {
        table += std::string(key) + ";" + longText + ";;;;;;;;;;x\r\n";
    }
    folder_.Write("config/extra_text.csv", table);
    CreateTextDatabase()->LoadTextDatabase(0);
    const std::string description = every.GetDescription();
    // The 7 covers what follows the text in the first line: a space, "+50", the backslash, the
    // percent sign and the line break.
    EXPECT_EQ(description.substr(0, longText.size() + 7), longText + " +50\\%\n");
    // One line break for each key shows that no line was dropped on the way.
    EXPECT_EQ(std::count(description.begin(), description.end(), '\n'), std::ssize(kDescriptionKeys));
    EXPECT_GT(description.size(), std::size(kDescriptionKeys) * longText.size());
}

TEST_F(ModifierTest, DemoDataNamesEveryDescriptionLine)
{
    const CModifier every = ModifierOf(kEveryField);
    const std::filesystem::path demo(BRANNOCH_DEMO_DATA);
    // An assertion that ends the test, because without the demo folder the lookups below would say
    // nothing about the demo data.
    ASSERT_TRUE(UseDataFolder(demo.string()));
    CreateTextDatabase()->LoadTextDatabase(0);
    for (const char* key : kDescriptionKeys) {
        // The contents are compared, not the pointers; a key without a text would read as the
        // unknown string.
        EXPECT_STRNE(GetTextDatabase()->GetText(key), CNewText::kUnknownString) << key;
    }
    // The loop checks just the keys listed at the top. Searching the finished description also
    // catches a key that the description uses and that list lacks.
    EXPECT_EQ(std::string(every.GetDescription()).find("UNKNOWN"), std::string::npos);
}

TEST_F(ModifierTest, BuildTimeAndImprovementCost)
{
    struct Case {
        float months;
        const char* block;
        int expected;
    };
    // The product is cut toward zero, not rounded: 12 * 0.99 = 11.88 gives 11 and 100 * 0.333 =
    // 33.3 gives 33. Converting a float outside the range of int is undefined in C++, which is why
    // the two huge values have to be held at the limits before the conversion.
    const Case cases[] = {
        {100.0F, "percentage_build_time = 0.75 }", 75},
        {100.0F, "percentage_build_time = 0.333 }", 33},
        {100.0F, "}", 100},
        {12.0F, "percentage_build_time = 0.99 }", 11},
        {-10.0F, "percentage_build_time = 0.5 }", -5},
        {1e30F, "}", INT_MAX},     // data beyond any int is held at the end of the range
        {-1e30F, "}", INT_MIN},
    };
    CProvinceImprovementType type(3);
    for (const Case& c : cases) {
        type.SetConstructionTime(c.months);
        EXPECT_EQ(ModifierOf(c.block).GetBuildTime(type), c.expected) << c.months << " " << c.block;
    }

    type.SetCost(CSimpleScore(200.0F, 5.0F, 1.0F));
    // The gold factor of 2 is there to show that it does not count: the cost stays at 200 gold.
    const CCompositeScore cost = ModifierOf("percentage_score = { gold = 2 } }").GetImprovementCost(type);
    // The cost lies in term 8 with its prestige and piety. The total of 200 gold, checked last,
    // shows that no other term adds to it.
    const CSimpleScore term = CSimpleScore::CSimpleScoreTerm(cost, 8);
    EXPECT_EQ(term.GetGold(), 200.0F);
    EXPECT_EQ(term.GetPrestige(), 5.0F);
    EXPECT_EQ(term.GetPiety(), 1.0F);
    EXPECT_EQ(cost.GetGold(), 200.0F);
}

TEST_F(ModifierTest, PillageScore)
{
    CProvince province;
    province.SetEconomy(12.0F);
    const CCompositeScore score = ModifierOf("pillage_score = { gold = 3 prestige = 1 } }").GetPillageScore(province);
    const CSimpleScore term = CSimpleScore::CSimpleScoreTerm(score, 6);
    // The province's economy of 12 and the modifier's pillage gold of 3 are added, 12 + 3 = 15, in
    // term 6. Prestige comes from the bonus alone.
    EXPECT_EQ(term.GetGold(), 15.0F);
    EXPECT_EQ(term.GetPrestige(), 1.0F);
    EXPECT_EQ(score.GetGold(), 15.0F);
}

/// A province of economic value 10 and full loyalty, owned by a county at the rates 0.5
/// whose ruler's stewardship 10 makes the council's stewardship factor 1, and whose
/// demesne is empty: his intrigue 0 allows one province before 1100, so each demesne
/// province beyond it costs a tenth of the demesne factor.
class ProvinceIncomeTest : public ModifierTest {
protected:
    void SetUp() override
    {
        ModifierTest::SetUp();
        // Stewardship is the fourth attribute. With 10 there the council's factor is 1, so the
        // expected amounts below show the other factors undisturbed.
        ruler_.SetBaseAttributes(CAttributeTuple(0.0F, 0.0F, 0.0F, 10.0F, 0.0F, 0.0F));
        owner_.SetRuler(&ruler_);
        province_.SetEconomy(10.0F);
        province_.SetLoyalty(CStandsTuple(1.0F, 1.0F, 1.0F, 1.0F));
    }

    /// Gives the ruler a demesne of that many provinces.
    void SetDemesneSize(int provinces)
    {
        // Cleared first, so a second call replaces the demesne and does not add to it. The ids
        // from 101 up merely fill the list; the tests depend on how many there are.
        ruler_.GetDemesne().Clear();
        for (int id = 1; id <= provinces; ++id) {
            ruler_.GetDemesne().AddTail(100 + id);
        }
    }

    CCharacter ruler_;
    CTQCountry owner_{1};
    CProvince province_;
    // Declared last because it is built from province_ and owner_: members are constructed in
    // order of declaration and destroyed in reverse, so both outlive it.
    ProvinceOwner ownership_{province_, 1, &owner_};
};

TEST_F(ProvinceIncomeTest, EstatesPayAtTheOwnersRates)
{
    const CModifier neutral;
    // Terms 0 to 3 are peasants, burghers, clergy and nobles. At full loyalty an economy of 10
    // gives them 5, 3, 1 and 1; the rates of 0.5 halve all but the clergy, leaving 2.5, 1.5, 1.0
    // and 0.5.
    ExpectGold(GetProvinceStandsScore(neutral, province_), {2.5F, 1.5F, 1.0F, 0.5F, 0, 0, 0, 0, 0}, "neutral");

    // A periodic score is added after every factor, to term 5.
    const CModifier periodic = ModifierOf("periodic_score = { gold = 4 piety = 1 } }");
    const CCompositeScore score = GetProvinceStandsScore(periodic, province_);
    ExpectGold(score, {2.5F, 1.5F, 1.0F, 0.5F, 0, 4.0F, 0, 0, 0}, "periodic");
    EXPECT_EQ(CSimpleScore::CSimpleScoreTerm(score, 5).GetPiety(), 1.0F);

    // Each rate taxes its estate; the toll factor the burghers; clergy pay no rate.
    owner_.SetCensusTaxRate(1.0F);
    owner_.SetTollsRate(0.25F);
    owner_.SetCrownDutyRate(0.0F);
    province_.SetLoyalty(CStandsTuple(0.5F, 1.0F, 0.5F, 1.0F));
    const CModifier tolls = ModifierOf("tolls = 2 }");
    // Peasants: 5 * loyalty 0.5 * census rate 1 = 2.5. Burghers: 3 * tolls rate 0.25 * toll factor
    // 2 = 1.5. Clergy: 1 * loyalty 0.5 = 0.5. Nobles: a crown duty of 0 leaves nothing.
    ExpectGold(GetProvinceStandsScore(tolls, province_), {2.5F, 1.5F, 0.5F, 0.0F, 0, 0, 0, 0, 0}, "rates");
}

TEST_F(ProvinceIncomeTest, FactorsScaleTheEstatesTerms)
{
    // The score factors, the demesne efficiency and the council's stewardship multiply
    // the estates' gold; only the score factors touch prestige and piety.
    const CModifier factors = ModifierOf("percentage_score = { gold = 2 } periodic_score = { gold = 1 } }");
    ruler_.SetBaseAttributes(CAttributeTuple(0.0F, 0.0F, 0.0F, 20.0F, 0.0F, 0.0F)); // factor 2
    SetDemesneSize(6);                                                            // factor 0.5
    // Peasants: 2.5 * 2 for the score factor * 2 for stewardship * 0.5 for the demesne = 5. The
    // periodic gold in term 5 stays at 1, untouched by all three.
    ExpectGold(GetProvinceStandsScore(factors, province_), {5.0F, 3.0F, 2.0F, 1.0F, 0, 1.0F, 0, 0, 0}, "factors");

    // The modifier's demesne term goes to the owner's demesne factor.
    const CModifier demesne = ModifierOf("demesne = 0.25 }");
    // The ruler still has stewardship 20 and six provinces, so the demesne factor is 0.5 + 0.25 =
    // 0.75, and with the stewardship factor 2 each estate pays 1.5 times its neutral amount: 2.5
    // becomes 3.75.
    ExpectGold(GetProvinceStandsScore(demesne, province_), {3.75F, 2.25F, 1.5F, 0.75F, 0, 0, 0, 0, 0}, "bonus");
}

TEST_F(ProvinceIncomeTest, DemesneFactorIsHeldWithinZeroAndOne)
{
    // The modifier's demesne term is added before the clamp.
    struct Case {
        int provinces;
        const char* modifier;
        float counted;
    };
    // An empty demesne with 0.4 added would pass 1 and is held there. Fourteen provinces are 13
    // too many, 1 - 1.3 = -0.3, held at 0. Six give 1 - 0.5 = 0.5, and with -0.6 added that falls
    // to -0.1, again held at 0.
    const Case cases[] = {{0, "demesne = 0.4 }", 1.0F}, {14, "}", 0.0F}, {6, "}", 0.5F}, {6, "demesne = -0.6 }", 0.0F}};
    for (const Case& c : cases) {
        SetDemesneSize(c.provinces);
        const CModifier modifier = ModifierOf(c.modifier);
        // The amounts of the neutral case, which the counted factor scales. The terms from 4 on
        // keep the zeros they were initialised with.
        const float base[] = {2.5F, 1.5F, 1.0F, 0.5F};
        float expected[CCompositeScore::kTerms] = {};
        for (int term = 0; term < 4; ++term) {
            expected[term] = base[term] * c.counted;
        }
        ExpectGold(GetProvinceStandsScore(modifier, province_), expected,
                   (std::to_string(c.provinces) + " " + c.modifier).c_str());
    }
}

TEST_F(ProvinceIncomeTest, ProvinceWithoutOwnerYieldsItsPeriodicScoreAlone)
{
    // Without an owner there are no rates to tax by, so the estates pay nothing. The periodic 3
    // gold still comes, and is not doubled by the gold factor of 2.
    ownership_.SetOwner(nullptr);
    const CModifier periodic = ModifierOf("periodic_score = { gold = 3 } percentage_score = { gold = 2 } }");
    ExpectGold(GetProvinceStandsScore(periodic, province_), {0, 0, 0, 0, 0, 3.0F, 0, 0, 0}, "no owner");
    // The base income holds no periodic score, so here nothing at all is left.
    ExpectGold(periodic.GetProvinceBaseIncome(province_), {0, 0, 0, 0, 0, 0, 0, 0, 0}, "no owner, base");
}

TEST_F(ProvinceIncomeTest, BaseIncomeLeavesOutCrownDutyAndEveryFactor)
{
    // Eleven provinces are ten too many, 1 - 1.0 = 0. If the demesne factor counted in the base
    // income, every term would be 0.
    SetDemesneSize(11); // factor 0
    owner_.SetCrownDutyRate(0.2F);
    const CModifier modifier = ModifierOf("tolls = 2 percentage_score = { gold = 3 } periodic_score = { gold = 9 } }");
    // The nobles' 1.0 is their full share, where a crown duty of 0.2 would leave 0.2. The
    // peasants' 2.5 still has the census rate of 0.5 in it, but not the gold factor of 3, which
    // would make it 7.5. The periodic 9 gold does not appear in term 5.
    ExpectGold(modifier.GetProvinceBaseIncome(province_), {2.5F, 3.0F, 1.0F, 1.0F, 0, 0, 0, 0, 0}, "base");
}

} // namespace
