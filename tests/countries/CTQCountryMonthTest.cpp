/** @file CTQCountryMonthTest.cpp Tests of the country's month: reputation, rank, the ruler's dues and loyalty, the armies' recovery and the capital. */
#include "countries/CTQCountry.h"

#include "RealmWorld.h"
#include "core/CConfig.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "military/CDivision.h"
#include "military/CTQUnit.h"
#include "military/CTQUnitList.h"
#include "military/CombatData.h"
#include "realm/CTier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <list>

namespace {

/// The realm world with the game's settings.
class CountryMonthTest : public RealmWorld {
protected:
    void SetUp() override
    {
        RealmWorld::SetUp();
        CreateConfig()->GetBlock().SetDifficulty(2);
    }
    void TearDown() override
    {
        DeleteConfig();
        ResetCombatData();
        RealmWorld::TearDown();
    }

    static int Month(CTQCountry& country)
    {
        CTQGenericEvent month;
        month.SetType(CTQEVT_TIMER_MONTH);
        return country.HandleEvent(&month);
    }
};

TEST_F(CountryMonthTest, PietyMendsTheReputationBySquareRootCappedAndByDifficulty)
{
    const struct {
        float piety;
        std::int32_t difficulty;
        float badboy;
        float after;
    } cases[] = {
        {400.0F, 2, 1.0F, 1.0F - 20.0F / 10.0F / 3.0F / 12.0F}, // 0.0556 a month
        {40000.0F, 2, 1.0F, 1.0F - 5.0F / 12.0F},                // 200 / 10 / 3 = 6.7, held at 5
        {400.0F, 0, 1.0F, 1.0F - 2.0F / 12.0F},
        {400.0F, 4, 1.0F, 1.0F - 2.0F / 5.0F / 12.0F},
        {40000.0F, 0, 0.2F, 0.0F}, // never below 0
        {0.0F, 2, 1.0F, 1.0F},
        {-400.0F, 2, 1.0F, 1.0F}, // a debt of piety mends nothing
    };
    for (const auto& c : cases) {
        GetConfig()->GetBlock().SetDifficulty(c.difficulty);
        Ruler(1).AddScore(CSimpleScore(0.0F, 0.0F, c.piety - Ruler(1).GetScore().GetPiety()));
        Country(1).SetBadboy(c.badboy);
        EXPECT_EQ(Month(Country(1)), 0);
        EXPECT_NEAR(Country(1).GetBadboy(), c.after, 1e-6F) << c.piety << " " << c.difficulty;
        EXPECT_FALSE(std::isnan(Country(1).GetBadboy()));
    }

    // Without a ruler nothing mends it, but a negative reputation is raised to 0.
    Country(2).SetRuler(nullptr);
    Country(2).SetBadboy(3.0F);
    Month(Country(2));
    EXPECT_FLOAT_EQ(Country(2).GetBadboy(), 3.0F);
    Country(2).SetBadboy(-1.0F);
    Month(Country(2));
    EXPECT_FLOAT_EQ(Country(2).GetBadboy(), 0.0F);

    // Without settings the game plays at difficulty 2.
    DeleteConfig();
    Ruler(1).AddScore(CSimpleScore(0.0F, 0.0F, 400.0F - Ruler(1).GetScore().GetPiety()));
    Country(1).SetBadboy(1.0F);
    Month(Country(1));
    EXPECT_NEAR(Country(1).GetBadboy(), 1.0F - 20.0F / 10.0F / 3.0F / 12.0F, 1e-6F);
}

TEST_F(CountryMonthTest, TheRankCountsTheCountriesWithMoreStartingPoints)
{
    const float points[] = {10.0F, 30.0F, 30.0F, 5.0F};
    for (std::int32_t slot = 1; slot <= 4; ++slot) {
        Country(slot).SetInitialVictoryPoints(points[slot - 1]);
        Country(slot).SetVictoryPoints(100.0F - points[slot - 1]); // today's points do not count
    }
    for (std::int32_t slot = 1; slot <= 4; ++slot) {
        Month(Country(slot));
    }
    EXPECT_EQ(Country(1).GetVictoryPointRank(), 3);
    EXPECT_EQ(Country(2).GetVictoryPointRank(), 1);
    EXPECT_EQ(Country(3).GetVictoryPointRank(), 1);
    EXPECT_EQ(Country(4).GetVictoryPointRank(), 4);
}

TEST_F(CountryMonthTest, TheRulerPaysUpkeepAndChurchAndTakesHisMonthlyPrestigeAndPiety)
{
    // One division of 100 militia on the country's own land, a militia soldier weighing
    // 2: an upkeep cost of 0.01 x 2 x 100 = 2. One demesne province without a church
    // whose clergy holds half the privileges: a church base of 0.25 x (1 + 2 x 0.5) = 0.5.
    folder_.Write("db/combat.txt", "upkeep = { militia = 2 }\n");
    LoadCombatData();
    Own(Country(1), {3});
    GiveDemesne(Ruler(1), {3});
    P(3).SetPrivileges(CStandsTuple(0.5F, 0.0F, 0.5F, 0.0F));
    std::list<CTQUnit> units(1);
    auto* division = new CDivision;
    division->SetTroops(CMilitaryComposition::CMilitaryCompositionOf(0, 0, 0, 0, 0, 0, 100.0F));
    units.front().AddTail(division);
    Country(1).GetUnits().AddTail(&units.front());
    P(3).GetUnits().AddTail(&units.front());
    Country(1).SetUpkeepRate(0.5F);
    Country(1).SetChurchRate(0.4F);

    // The monthly prestige and piety are the character's own (what they hold is tested
    // with him); the month adds them as they stand.
    const CSimpleScore before = Ruler(1).GetScore();
    const float prestige = Ruler(1).GetMonthlyPrestige();
    const float piety = Ruler(1).GetMonthlyPiety();
    ASSERT_NE(piety, 0.0F); // else the month could skip it unseen
    Month(Country(1));
    EXPECT_FLOAT_EQ(Ruler(1).GetScore().GetGold(), before.GetGold() - (2.0F * 0.5F + 0.5F * 0.4F));
    EXPECT_FLOAT_EQ(Ruler(1).GetScore().GetPrestige(), before.GetPrestige() + prestige);
    EXPECT_FLOAT_EQ(Ruler(1).GetScore().GetPiety(), before.GetPiety() + piety);

    // A dead ruler pays nothing; a liege-less one keeps his loyalty.
    Ruler(1).SetLoyalty(0.4F);
    Ruler(1).SetDeathDate(CDate(0, 0, 1099));
    const CSimpleScore dead = Ruler(1).GetScore();
    Month(Country(1));
    EXPECT_FLOAT_EQ(Ruler(1).GetScore().GetGold(), dead.GetGold());
    EXPECT_FLOAT_EQ(Ruler(1).GetLoyalty(), 0.4F);

    P(3).GetUnits().RemoveAll();
    Country(1).GetUnits().RemoveAll();
}

TEST_F(CountryMonthTest, AVassalRulersLoyaltyTakesHisMonthlyChange)
{
    MakeVassal(2, 1);
    Ruler(2).SetLoyalty(0.5F);
    const float change = Ruler(2).GetLoyaltyChange();
    ASSERT_NE(change, 0.0F); // else the month could skip the step unseen
    Month(Country(2));
    EXPECT_FLOAT_EQ(Ruler(2).GetLoyalty(), 0.5F + change);
}

TEST_F(CountryMonthTest, DivisionsRecoverAQuarterOrAFifthOnTheMarch)
{
    std::list<CTQUnit> units(2);
    for (CTQUnit& unit : units) {
        auto* division = new CDivision;
        division->SetMorale(0.5F);
        division->SetUnit(&unit);
        unit.AddTail(division);
        Country(1).GetUnits().AddTail(&unit);
    }
    units.back().GetPath().AddTail(7); // marching
    Month(Country(1));
    EXPECT_FLOAT_EQ(units.front().GetHead()->data->GetMorale(), 0.75F);
    EXPECT_FLOAT_EQ(units.back().GetHead()->data->GetMorale(), 0.7F);
    Month(Country(1));
    Month(Country(1));
    EXPECT_FLOAT_EQ(units.front().GetHead()->data->GetMorale(), 1.0F);
    Country(1).GetUnits().RemoveAll();
}

TEST_F(CountryMonthTest, ACapitalOutsideTheRealmsOwnTitleIsChosenAnew)
{
    // The capital 5 lies in duchy 1005 and kingdom 1300; the ruler's demesne is 7, which
    // lies in the country's own titles.
    P(5).SetGroupIds(1005, 1300);
    P(7).SetGroupIds(1, 1);
    GiveDemesne(Ruler(1), {7});
    const struct {
        const CTier* tier;
        std::int32_t duchy;
        std::int32_t kingdom;
        std::int32_t capital; ///< before the month
        std::int32_t after;
    } cases[] = {
        {GetKingdomTier(), 1005, 1300, 5, 7}, // a kingdom whose capital lies in another kingdom
        {GetKingdomTier(), 1005, 1, 5, 5},
        {GetDuchyTier(), 1005, 1, 5, 7},
        {GetDuchyTier(), 1, 1300, 5, 5},
        {GetCountyTier(), 1005, 1300, 5, 5},
        {GetCountyTier(), 1005, 1300, 0, 7}, // no capital: one is chosen
    };
    for (const auto& c : cases) {
        P(5).SetGroupIds(c.duchy, c.kingdom);
        Country(1).SetTier(c.tier);
        Country(1).SetCapitalId(c.capital);
        Country(1).SetFallbackCapitalId(c.capital);
        Month(Country(1));
        EXPECT_EQ(Country(1).GetCapitalId(), c.after) << c.duchy << " " << c.kingdom << " " << c.capital;
        EXPECT_EQ(Country(1).GetFallbackCapitalId(), c.after) << c.duchy << " " << c.kingdom << " " << c.capital;
    }
}

} // namespace
