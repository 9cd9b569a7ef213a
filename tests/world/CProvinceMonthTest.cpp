/** @file CProvinceMonthTest.cpp Tests of a province's month: maximum levy, regeneration, income, loyalty drift, threat; value, construction and levy. */
#include "ProvinceEventWorld.h"

#include "core/CCompositeScore.h"
#include "core/CConfig.h"
#include "core/ConfigBlock.h"
#include "core/ControllerTable.h"
#include "data/Keywords.h"
#include "military/CMilitaryComposition.h"
#include "realm/AdvanceTable.h"
#include "realm/CAdvanceTuple.h"
#include "realm/CAttributeTuple.h"
#include "realm/CModifier.h"
#include "world/CProvinceImprovementType.h"
#include "world/CTQOwnerArea.h"

#include <gtest/gtest.h>

namespace {

/// A composition in troop type order: heavy_cav, light_cav, archer_cav, pikemen,
/// heavy_inf, archers, militia.
CMilitaryComposition Troops(float heavyCav, float lightCav, float archerCav, float pikemen, float heavyInf,
                            float archers, float militia)
{
    // The argument order is also the index order of GetValues, so the type numbers that
    // ExpectTroops prints run from 0 for heavy cavalry to 6 for militia.
    return CMilitaryComposition::FromValues({heavyCav, lightCav, archerCav, pikemen, heavyInf, archers, militia});
}

// Compares the two compositions type by type. The checks do not stop at the first mismatch, so one
// run shows the whole set of wrong types, with the label telling which case of a table failed.
void ExpectTroops(const CMilitaryComposition& actual, const CMilitaryComposition& expected, const char* what)
{
    for (int type = 0; type < kTroopTypeCount; ++type) {
        // The tolerance has to stay small beside a month's regeneration: 500 troops at a factor of
        // 0.066 regain 2.75 and at 0.05 regain 2.08, which 0.01 still tells apart.
        EXPECT_NEAR(actual.GetValues()[static_cast<std::size_t>(type)],
                    expected.GetValues()[static_cast<std::size_t>(type)], 0.01F)
            << what << ", troop type " << type;
    }
}

/// Stewardship 10 makes the stewardship factor 1.
const CAttributeTuple kPlainCouncil(0.0F, 0.0F, 0.0F, 10.0F, 0.0F, 0.0F);

// Gives both rulers the same plain council, so levy and income figures in these tests come from
// law, terrain, economy and modifiers. A test that needs martial skill replaces the whole tuple
// and must repeat the stewardship of 10.
class ProvinceMonthTest : public ProvinceEventWorld {
protected:
    void SetUp() override
    {
        ProvinceEventWorld::SetUp();
        rulerA_.SetBaseAttributes(kPlainCouncil);
        rulerB_.SetBaseAttributes(kPlainCouncil);
    }
};

// Under law 7 every estate of weight 2.5 gives n = 250 of each troop of its mix, and
// the plains add light cavalry for the clergy and heavy cavalry for the nobles: the
// nobles' 250 + 250 heavy cavalry and 500 militia among them.
TEST_F(ProvinceMonthTest, TheMaximumLevyFollowsTheOwnersLawAndTheTerrain)
{
    struct Case {
        const char* what;
        int law;
        std::int32_t terrain;
        CMilitaryComposition expected;
    };
    // The "no service law, plains" row isolates what the terrain adds: 250 heavy and 250 light
    // cavalry. Taken from the first row, that leaves law 7 itself with 250, 250, 0, 250, 500, 500,
    // 500. The mountain row is the same base plus 250 heavy infantry and 250 archers.
    const Case cases[] = {
        {"law 7, plains", 7, kTerrainPlains, Troops(500, 500, 0, 250, 500, 500, 500)},
        {"law 8, forest", 8, kTerrainForest, Troops(250, 750, 0, 250, 250, 500, 1250)},
        {"law 9, hills", 9, kTerrainHill, Troops(0, 250, 0, 250, 1250, 250, 500)},
        {"law 10, marsh", 10, kTerrainMarsh, Troops(0, 500, 0, 1000, 500, 500, 0)},
        {"law 7, mountain", 7, kTerrainMountain, Troops(250, 250, 0, 250, 750, 750, 500)},
        {"no service law, desert", 0, kTerrainDesert, Troops(0, 0, 0, 0, 0, 0, 0)},
        {"no service law, plains", 0, kTerrainPlains, Troops(250, 250, 0, 0, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        // Sets the four service laws explicitly for each case, so the law of the previous row is
        // switched off again. A case with law 0 matches none of them and leaves the country
        // without a service law.
        for (int law = 7; law <= 10; ++law) {
            a_.SetLaw(law, law == c.law);
        }
        CProvince& p = Province(5, &a_, c.terrain);
        p.ComputeMaximumLevy();
        ExpectTroops(p.GetMaximumRegimentSize(), c.expected, c.what);
    }
}

// Checks the lower end of the levy formula, where an economy of 0 still leaves a small levy. Law
// 10 gives two estates' worth of four troop types here, and the desert adds nothing to it, so each
// of the four comes to 2 x 2 = 4. Rounding 2.5 up to 3 would give 6.
TEST_F(ProvinceMonthTest, APoorProvinceStillRaisesTwoOfEachPerEstate)
{
    // Without the law table no law repeals another: the country's law 9 goes by hand.
    a_.SetLaw(9, false);
    a_.SetLaw(10, true);
    CProvince& p = Province(5, &a_, kTerrainDesert);
    p.SetEconomy(0.0F);
    p.ComputeMaximumLevy();
    // v = 1, n = trunc(2.5) = 2 per estate.
    ExpectTroops(p.GetMaximumRegimentSize(), Troops(0, 4, 0, 4, 4, 4, 0), "economy 0");
}

TEST_F(ProvinceMonthTest, WithoutAnOwnerThereIsNoLevyNoIncomeAndNoThreat)
{
    CProvince& p = Province(5, nullptr);
    // The month and the threat must both cope with a null owner: there is no country to read laws
    // from or to pay, and the results are plain zeros.
    p.MonthlyUpdate();
    p.UpdateThreatValue();
    EXPECT_EQ(p.GetMaximumRegimentSize().GetTotal(), 0);
    EXPECT_EQ(p.GetCurrentRegimentSize().GetTotal(), 0);
    EXPECT_EQ(p.GetThreatValue(), 0);

    // One whose owner's court goes to none loses the levy it had.
    a_.SetLaw(7, true);
    CProvince& lost = Province(6, &a_);
    lost.ComputeMaximumLevy();
    // Without this check the zero at the end would prove nothing, as a province that never had a
    // levy would pass too.
    ASSERT_GT(lost.GetMaximumRegimentSize().GetTotal(), 0);
    // The last entry of owners_ belongs to province 6, the one created last. Creating another
    // province before this line would take the owner from the wrong one.
    owners_.back().SetOwner(nullptr);
    lost.MonthlyUpdate();
    EXPECT_EQ(lost.GetMaximumRegimentSize().GetTotal(), 0);
}

// With a scutage rate of 0.4 the liege's part is 0.2 of levy and gold alike. The law 7 maximum of
// 500 becomes 400 and 250 becomes 200, while the month's gold is split 0.2 to the liege and 0.8 to
// the owner.
TEST_F(ProvinceMonthTest, AVassalKeepsFourFifthsOfItsLevyAndPaysAFifthOfItsGold)
{
    a_.SetLaw(7, true);
    MakeVassal(a_, b_);
    b_.SetScutageRate(0.4F);
    CProvince& p = Province(5, &a_);
    // The expected shares are fractions of the province's own score, read before the update, so
    // the test does not depend on how much gold a province yields.
    const float gold = GetProvinceStandsScore(p.GetModifier(), p).GetGold();
    ASSERT_GT(gold, 0.0F);

    p.MonthlyUpdate();

    ExpectTroops(p.GetMaximumRegimentSize(), Troops(400, 400, 0, 200, 400, 400, 400), "scutage 0.4");
    EXPECT_NEAR(rulerB_.GetScore().GetGold(), 0.2F * gold, 1e-4F);
    EXPECT_EQ(rulerB_.GetScore().GetPrestige(), 0.0F) << "the liege's share is gold alone";
    EXPECT_EQ(rulerB_.GetScore().GetPiety(), 0.0F);
    EXPECT_NEAR(rulerA_.GetScore().GetGold(), 0.8F * gold, 1e-4F);

    // Any gold above 0 is shared, however little.
    p.SetEconomy(0.0F);
    // The text has one closing brace more than it opens: ModifierOf takes the inside of a modifier
    // block, and the last brace ends that block. The other modifier texts in these tests are
    // written the same way.
    p.SetModifier(ModifierOf("periodic_score = { gold = 0.5 } }"));
    const float little = GetProvinceStandsScore(p.GetModifier(), p).GetGold();
    ASSERT_GT(little, 0.0F);
    // Keeps the amount between 0 and 1, so that a split which only began at a whole piece of gold,
    // or which truncated the amount, would be noticed.
    ASSERT_LT(little, 1.0F);
    // Both rulers still have the gold of the month paid above, so the second payment is measured
    // as a difference.
    const float liegeBefore = rulerB_.GetScore().GetGold();
    const float ownerBefore = rulerA_.GetScore().GetGold();
    p.PayMonthlyIncome();
    EXPECT_NEAR(rulerB_.GetScore().GetGold() - liegeBefore, 0.2F * little, 1e-5F);
    EXPECT_NEAR(rulerA_.GetScore().GetGold() - ownerBefore, 0.8F * little, 1e-5F);
}

// Gold is paid as it stands in the score, but prestige and piety are yearly figures of which a
// month pays a twelfth: 12 / 12 = 1 and 24 / 12 = 2.
TEST_F(ProvinceMonthTest, AnIndependentOwnerTakesTheGoldWholeAndATwelfthOfPrestigeAndPiety)
{
    CProvince& p = Province(5, &a_);
    p.SetModifier(ModifierOf("periodic_score = { gold = 2 prestige = 12 piety = 24 } }"));
    const CSimpleScore score = GetProvinceStandsScore(p.GetModifier(), p).GetTotal();

    p.PayMonthlyIncome();

    EXPECT_NEAR(rulerA_.GetScore().GetGold(), score.GetGold(), 1e-4F);
    EXPECT_NEAR(rulerA_.GetScore().GetPrestige(), 1.0F, 1e-4F);
    EXPECT_NEAR(rulerA_.GetScore().GetPiety(), 2.0F, 1e-4F);
}

TEST_F(ProvinceMonthTest, AnOccupiedProvincePaysNothingButStillRecruitsForItsOwner)
{
    a_.SetLaw(7, true);
    // Martial 10 is needed for any recruiting at all; with the fixture's martial 0 the
    // regeneration factor is 0 and the last check could not hold.
    rulerA_.SetBaseAttributes(CAttributeTuple(10.0F, 0.0F, 0.0F, 10.0F, 0.0F, 0.0F));
    // The final false leaves the province owned but without a controller, so that the next line
    // can put it into the other country's hands.
    CProvince& p = Province(5, &a_, kTerrainPlains, false);
    p.LinkController(&b_);

    p.MonthlyUpdate();

    // Occupation stops the income altogether. The occupier does not receive it in the owner's
    // place, which is why both rulers are checked.
    EXPECT_EQ(rulerA_.GetScore().GetGold(), 0.0F);
    EXPECT_EQ(rulerB_.GetScore().GetGold(), 0.0F);
    EXPECT_GT(p.GetCurrentRegimentSize().GetTotal(), 0);
}

TEST_F(ProvinceMonthTest, TheLevyRegainsATwelfthOfTheMaximumTimesTheRegenerationFactor)
{
    a_.SetLaw(7, true);
    // Law 7 with the default terrain gives this maximum, the same figures as the law 7 plains row
    // of the maximum levy test. The expected gains below are fractions of it.
    const CMilitaryComposition maximum = Troops(500, 500, 0, 250, 500, 500, 500);
    struct Case {
        const char* what;
        float martial;
        // An offset from the neutral setting 2, not the setting itself: -2 stands for setting 0
        // and 2 for setting 4.
        std::int32_t difficulty;
        std::uint32_t rulerReligion;
        std::int32_t provinceReligion;
        float factor; // of one twelfth of the maximum
        const char* modifier = nullptr;
    };
    // Martial 10 gives a factor of 0.1, so a type with a maximum of 500 regains 500 x 0.1 / 12 =
    // 4.17 in a month. Recruitment speed multiplies the factor after the faith bonus: 0.25 x 0.5 =
    // 0.125. The bonus needs both sides muslim; a shared catholic faith or a muslim ruler alone
    // leaves 0.1.
    const Case cases[] = {
        {"martial 10", 10.0F, 0, 0, 0, 0.1F},
        {"martial 0", 0.0F, 0, 0, 0, 0.0F},
        {"difficulty setting 0", 10.0F, -2, 0, 0, 0.2F},
        {"difficulty setting 1", 10.0F, -1, 0, 0, 0.15F},
        {"difficulty setting 3", 10.0F, 1, 0, 0, 0.066F},
        {"difficulty setting 4", 10.0F, 2, 0, 0, 0.05F},
        {"muslim ruler of muslims", 10.0F, 0, 2, 2, 0.25F},
        {"recruitment speed 1.5", 10.0F, 0, 0, 0, 0.15F, "speed = 1.5 }"},
        {"muslims, recruitment speed 0.5", 10.0F, 0, 2, 2, 0.125F, "speed = 0.5 }"},
        {"catholic ruler of catholics", 10.0F, 0, 0, 0, 0.1F},
        {"muslim ruler of catholics", 10.0F, 0, 2, 0, 0.1F},
    };
    // The owner is the player's: his difficulty setting is the neutral 2 plus the case's.
    CreateConfig();
    // The difficulty setting only matters for a country under a player's control, so the owner is
    // handed to the local player before the table runs.
    SetCountryController(a_.GetId().number, kLocalPlayerController);
    for (const Case& c : cases) {
        rulerA_.SetBaseAttributes(CAttributeTuple(c.martial, 0.0F, 0.0F, 10.0F, 0.0F, 0.0F));
        GetConfig()->GetBlock().SetDifficulty(2 + c.difficulty);
        rulerA_.SetReligion(c.rulerReligion);
        CProvince& p = Province(5, &a_);
        // Starts the case from an empty levy, so that what stands there after the update is the
        // gain of one month and nothing carried over.
        p.ClearLevy();
        ReadInto(p, std::string("religion = ") + (c.provinceReligion == 2 ? "muslim" : "catholic") + " }");
        // A case without a modifier text gets an empty modifier, which wipes the recruitment speed
        // of the case before it.
        p.SetModifier(c.modifier != nullptr ? ModifierOf(c.modifier) : CModifier());

        p.MonthlyUpdate();

        ExpectTroops(p.GetCurrentRegimentSize(), CMilitaryComposition::MakeScaled(maximum, c.factor / 12.0F), c.what);
    }
    // A computer's country plays at the neutral level whatever the setting: as the last
    // case, martial 10 and no faith bonus.
    SetCountryController(a_.GetId().number, kComputerController);
    // Setting 4 would halve a player's factor to 0.05, so the expected 0.1 shows that the setting
    // was passed over.
    GetConfig()->GetBlock().SetDifficulty(4);
    CProvince& p = Province(5, &a_);
    p.SetModifier(CModifier());
    p.ClearLevy();
    p.MonthlyUpdate();
    ExpectTroops(p.GetCurrentRegimentSize(), CMilitaryComposition::MakeScaled(maximum, 0.1F / 12.0F), "a computer's");
    // A full levy regains nothing beyond the maximum.
    p.AddLevy(maximum);
    p.MonthlyUpdate();
    ExpectTroops(p.GetCurrentRegimentSize(), maximum, "full");
    // The configuration and the table of controllers are shared by the whole test program. Left as
    // they are, they would change the difficulty and control seen by later tests.
    DeleteConfig();
    ResetCountryControl();
}

TEST_F(ProvinceMonthTest, LoyaltyDriftsByTheBudgetAndThePeriodicLoyaltyThenStaysWithinBounds)
{
    a_.SetCensusTaxRate(1.0F);  // peasants -0.01
    a_.SetTollsRate(0.0F);      // burghers +0.01
    a_.SetChurchRate(1.0F);     // clergy +0.01
    a_.SetCrownDutyRate(0.0F);  // nobles +0.005
    CProvince& p = Province(5, &a_);
    // The clergy start just below the top, so their 0.01 would carry them to 1.005 and has to be
    // cut to 1. The peasants get both parts, the budget's and the modifier's: 0.5 - 0.01 + 0.1 =
    // 0.59.
    p.SetLoyalty(CStandsTuple(0.5F, 0.5F, 0.995F, 0.5F));
    p.SetModifier(ModifierOf("periodic_loyalty = { peasants = 0.1 } }"));

    p.MonthlyUpdate();

    const CStandsTuple& loyalty = p.GetLoyalty();
    EXPECT_NEAR(loyalty.GetPeasants(), 0.59F, 1e-5F);
    EXPECT_NEAR(loyalty.GetBurghers(), 0.51F, 1e-5F);
    EXPECT_FLOAT_EQ(loyalty.GetClergy(), 1.0F);
    EXPECT_NEAR(loyalty.GetNobles(), 0.505F, 1e-5F);
}

TEST_F(ProvinceMonthTest, ThreatCountsHalfTheNeighboursAndEveryForeignHeldOne)
{
    CProvince& p = Province(5, &a_);
    p.SetNeighbourCounts(5, 5);
    for (std::int32_t i = 0; i < 5; ++i) {
        // The first field is the neighbour's id, which makes provinces 6 to 10 the five neighbours
        // set up below.
        p.SetAdjacency(i, AdjacencyRecord{static_cast<std::uint32_t>(6 + i), 0, 0});
    }
    Province(6, &b_);
    Province(7, &b_);
    Province(8, &b_);
    // The owner's own province and the one without an owner count only among the five that are
    // halved. They add nothing as foreign land, so the sum is 2 + 3 and not 2 + 4.
    Province(9, &a_);
    Province(10, nullptr);

    p.UpdateThreatValue();
    EXPECT_EQ(p.GetThreatValue(), 5); // 5 / 2 + 3

    // A foreign-held neighbour adds 0.02 of its fortress level too, the sum truncated
    // at each neighbour: a level of 100 adds 2, one of 49 nothing.
    const struct {
        std::int32_t fortress;
        std::int32_t threat;
    } fortresses[] = {{100, 7}, {49, 5}, {0, 5}};
    // With level 49 the share is 0.98, which is lost when the sum is cut to a whole number at that
    // neighbour. Level 100 adds exactly 2 and lifts the threat from 5 to 7.
    for (const auto& f : fortresses) {
        GetProvince(6)->SetFortressLevel(f.fortress);
        p.UpdateThreatValue();
        EXPECT_EQ(p.GetThreatValue(), f.threat) << "fortress " << f.fortress;
    }

    // An area that contains just this province raises its threat by 2. The fortress level is back
    // at 0 after the loop, so the step from 5 to 7 comes from the area alone.
    CTQOwnerArea alone(kAreaLand);
    alone.AddProvince(&p);
    p.SetArea(&alone);
    p.UpdateThreatValue();
    EXPECT_EQ(p.GetThreatValue(), 7);
    // The area is a local object, while the province belongs to the fixture and outlives it. The
    // pointer has to be taken back before the test ends.
    p.SetArea(nullptr);
}

TEST_F(ProvinceMonthTest, TheModifierIsRebuiltFromTheHoldingsEachTime)
{
    const CProvinceImprovementType& type =
        Improvement(26, "lasting_effects = { demesne = 0.1 periodic_score = { gold = 2 } }");
    CProvince& p = Province(5, &a_);
    p.CreateImprovement(type);
    // Rebuilding a second time on purpose: creating the improvement has already applied its
    // effects, so a rebuild that added to the old modifier would show 0.2 here and not 0.1.
    p.RecomputeModifier();
    EXPECT_FLOAT_EQ(p.GetModifier().GetDemesneTerm(), 0.1F);
    EXPECT_FLOAT_EQ(p.GetModifier().GetPeriodicScore().GetGold(), 2.0F);
    // No explicit rebuild follows, because destroying an improvement rebuilds the modifier by
    // itself.
    p.DestroyImprovement(type);
    EXPECT_FLOAT_EQ(p.GetModifier().GetDemesneTerm(), 0.0F);

    // The province's advances add their lasting effects after the holdings.
    folder_.Write("db/advances.txt", "category = { id = 0 group = { id = 0\n"
                                     " shortbow = { lasting_effects = { demesne = 0.05 } }\n"
                                     " longbow = { lasting_effects = { demesne = 0.5 } } } }\n");
    // The table is read from the file just written, and GetAdvanceIndex below needs it loaded to
    // find the advance. The order of these steps cannot be changed.
    LoadAdvances();
    CAdvanceTuple advances;
    // Only the shortbow is given to the province. The longbow's 0.5 is there to show up in the sum
    // if effects were taken from advances the province does not have.
    advances.AddAdvance(GetAdvanceIndex(kw_shortbow));
    p.SetAdvances(advances);
    p.CreateImprovement(type);
    EXPECT_FLOAT_EQ(p.GetModifier().GetDemesneTerm(), 0.15F) << "an improvement's 0.1 and an advance's 0.05";
    p.SetAdvances(CAdvanceTuple());
    p.RecomputeModifier();
    EXPECT_FLOAT_EQ(p.GetModifier().GetDemesneTerm(), 0.1F);
    // The table of advances is global, so it is dropped again to keep its effects out of other
    // tests.
    UnloadAdvances();
}

// ---------------------------------------------------------------- value, construction and levy

TEST_F(ProvinceMonthTest, TheValueGrowsWithTheMonthlyGoldBetween30And125)
{
    CProvince& p = Province(5, nullptr); // only the periodic score counts
    // The values fit 25 + 5 x gold, held between 30 and 125: 4 gives 45 and 20 gives 125 exactly.
    // At 0.5 the sum is 27.5 and is raised to 30, at 21 it is 130 and is cut, and a negative
    // income also ends at 30.
    const struct {
        const char* gold;
        float value;
    } cases[] = {{"0.5", 30.0F}, {"4", 45.0F}, {"20", 125.0F}, {"21", 125.0F}, {"-3", 30.0F}};
    for (const auto& c : cases) {
        p.SetModifier(ModifierOf(std::string("periodic_score = { gold = ") + c.gold + " } }"));
        EXPECT_FLOAT_EQ(p.GetValue(), c.value) << c.gold;
    }
}

TEST_F(ProvinceMonthTest, AConstructionLastsItsTimeUnderTheBuildFactorInWholeMonthsAndIsPaidForAtOnce)
{
    CProvinceImprovementType& type =
        Improvement(26, "construction_time = 6 cost = { gold = 100 prestige = 10 piety = 5 }");
    CProvince& p = Province(5, &a_);
    p.SetModifier(ModifierOf("percentage_build_time = 0.9 }"));

    // Starting takes the price from the owner at once, which may leave him below zero: his score
    // begins at 0 and ends at -100 gold. The time is 6 x 0.9 = 5.4 months, cut to 5, which runs
    // from month 10 over the year's end to month 3.
    p.StartConstruction(type);

    EXPECT_EQ(p.GetUnderConstruction(), 26);
    EXPECT_EQ(p.GetStartConstructionDate(), CDate(12, 10, 1100));
    EXPECT_EQ(p.GetCompletionDate(), CDate(12, 3, 1101)); // 5.4 months: 5
    EXPECT_FLOAT_EQ(p.GetConstructionCost().GetGold(), 100.0F);
    EXPECT_FLOAT_EQ(rulerA_.GetScore().GetGold(), -100.0F);
    EXPECT_FLOAT_EQ(rulerA_.GetScore().GetPrestige(), -10.0F);
    EXPECT_FLOAT_EQ(rulerA_.GetScore().GetPiety(), -5.0F);

    // 0.5 x 0.9 = 0.45 is cut to 0 months, so completion falls on the starting day itself.
    type.SetConstructionTime(0.5F);
    p.StartConstruction(type);
    EXPECT_EQ(p.GetCompletionDate(), CDate(12, 10, 1100));
}

TEST_F(ProvinceMonthTest, TheLevyIsTakenOnceAndRefilledOnlyUpToTheMaximum)
{
    a_.SetLaw(7, true);
    CProvince& p = Province(5, &a_);
    // AddLevy limits what it adds by the stored maximum, so the maximum has to be computed first.
    // Of the 9,999 militia 500 remain, while the 100 heavy cavalry fit and are kept whole.
    p.ComputeMaximumLevy();
    p.AddLevy(Troops(100, 0, 0, 0, 0, 0, 9999));
    ExpectTroops(p.GetCurrentRegimentSize(), Troops(100, 0, 0, 0, 0, 0, 500), "limited to the maximum");

    ExpectTroops(p.TakeLevy(), Troops(100, 0, 0, 0, 0, 0, 500), "the first take");
    // The first take hands over the whole levy and empties the province, so a second one must find
    // nothing to raise.
    EXPECT_EQ(p.TakeLevy().GetTotal(), 0);
    p.AddLevy(Troops(1, 0, 0, 0, 0, 0, 0));
    p.ClearLevy();
    EXPECT_EQ(p.GetCurrentRegimentSize().GetTotal(), 0);
}

} // namespace
