/** @file CFrontBattlesTest.cpp Tests of a front's battles and attacks: the odds, the withdrawal from lost battles, the choice of targets and attackers, garrisons and the shared arrival date. */
#include "ai/CFront.h"

#include "FrontWorld.h"
#include "countries/CTQPreferences.h"
#include "military/CTQUnitServer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using FrontBattlesTest = FrontWorld;

TEST_F(FrontBattlesTest, TheOddsWeighTheDefenceByTheFortress)
{
    struct Case {
        float attack;
        float defence;
        std::int32_t fortress;
        float odds;
    };
    const std::vector<Case> cases = {
        {0.0F, 7.0F, 0, 0.0F},     {5.0F, 0.0F, 4, 1000000.0F}, {30.0F, 10.0F, 0, 3.0F},
        {30.0F, 10.0F, 1, 2.4F},   {30.0F, 10.0F, 2, 2.0F},     {35.0F, 10.0F, 3, 2.0F},
        {30.0F, 10.0F, 4, 1.0F},   {35.0F, 10.0F, 5, 1.0F},
    };
    for (const Case& c : cases) {
        GetProvince(7)->SetFortressLevel(c.fortress);
        EXPECT_FLOAT_EQ(CFront::GetOdds(c.attack, c.defence, *GetProvince(7)), c.odds)
            << c.attack << " against " << c.defence << " at fortress " << c.fortress;
    }
}

TEST_F(FrontBattlesTest, AnAttackFromElevenOriginsOrMoreOverwhelmsTheDefenceButNeverCountsAgainstIt)
{
    struct Case {
        std::int32_t origins;
        float factor;
    };
    for (const Case c : {Case{0, 1.0F}, Case{1, 1.0F}, Case{10, 1.0F}, Case{11, 0.0F}, Case{20, 0.0F}, Case{21, 0.0F},
                         Case{31, 0.0F}, Case{200, 0.0F}}) {
        EXPECT_EQ(CFront::OriginFactor(c.origins), c.factor) << c.origins << " origins";
    }
}

TEST_F(FrontBattlesTest, TheReviewLeavesAnAttackAtTheRetreatOddsButNeverForAMongolRuler)
{
    // Ours attack 6 with the strength of one division against four: odds 0.25 at the
    // default retreat odds of 0.5, then exactly 0.5 against two.
    struct Case {
        const char* name;
        std::int32_t defenders;
        bool mongol;
        bool retreats;
    };
    const std::vector<Case> cases = {
        {"odds below the retreat odds", 4, false, true},
        {"odds at the retreat odds", 2, false, true},
        {"odds above the retreat odds", 1, false, false},
        {"a Mongol ruler", 4, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        rulerUs_.SetCulture(c.mongol ? 36 : 0);
        CTQUnit& attacker = FrontHost(5, 1);
        attacker.Arrive(6);
        attacker.SetInProvince(6);
        CTQUnit& defender = Host(enemy_, 6, c.defenders);
        Battle(6, attacker, defender);
        front_->Assess();
        front_->ReviewBattles();
        EXPECT_EQ(attacker.IsRetreating(), c.retreats);
        // The odds of an attack that goes on count for the attack step.
        EXPECT_FLOAT_EQ(Target(6).odds, c.retreats || c.mongol ? 0.0F : 1.0F / static_cast<float>(c.defenders));
    }
}

TEST_F(FrontBattlesTest, AnAttackFromElevenOriginsOrMoreHoldsItsGroundAgainstAnyDefence)
{
    // One-division armies of ours attack 6, each come from a province of its own beside
    // 5, where they can fall back, against forty enemy divisions: odds of 0.25 at most
    // while the defence counts.
    struct Case {
        std::int32_t origins;
        bool retreats;
    };
    for (const Case c : {Case{10, true}, Case{11, false}, Case{21, false}, Case{25, false}}) {
        SCOPED_TRACE(std::to_string(c.origins) + " origins");
        TearDown();
        SetUp();
        std::vector<CTQUnit*> attackers;
        for (std::int32_t origin = 0; origin < c.origins; ++origin) {
            const std::int32_t from = 100 + origin;
            GetProvince(from)->SetProvinceId(from);
            Link(from, 5);
            CTQUnit& attacker = FrontHost(static_cast<std::uint32_t>(from), 1);
            attacker.Arrive(6);
            attacker.SetInProvince(6);
            attackers.push_back(&attacker);
        }
        CTQUnit& defender = Host(enemy_, 6, 40);
        CTQLandCombat& battle = Battle(6, *attackers.front(), defender);
        for (std::size_t i = 1; i < attackers.size(); ++i) {
            battle.JoinAttackers(attackers[i]);
        }
        front_->Assess();
        front_->ReviewBattles();
        bool any = false;
        for (const CTQUnit* attacker : attackers) {
            any = any || attacker->IsRetreating();
        }
        EXPECT_EQ(any, c.retreats);
    }
}

TEST_F(FrontBattlesTest, TheReviewGivesUpAHopelessDefenceButNotBehindAStrongFortressNorInTheCapital)
{
    struct Case {
        const char* name;
        std::int32_t fortress;
        bool capital;
        bool retreats;
    };
    const std::vector<Case> cases = {
        {"open land", 0, false, true},
        {"fortress 3", 3, false, true},
        {"fortress 4", 4, false, false},
        {"the capital", 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        GetProvince(4)->SetFortressLevel(c.fortress);
        us_.SetCapitalId(c.capital ? 4 : 3);
        // Eight enemy divisions on one of ours: odds of 8 at open land, 4.57 at fortress 3.
        CTQUnit& defender = FrontHost(4, 1);
        CTQUnit& attacker = Host(enemy_, 5, 8);
        attacker.Arrive(4);
        attacker.SetInProvince(4);
        Battle(4, attacker, defender);
        front_->Assess();
        front_->ReviewBattles();
        EXPECT_EQ(defender.IsRetreating(), c.retreats);
    }
}

TEST_F(FrontBattlesTest, TheAttackersOfOneTargetArriveOnOneDay)
{
    // 6 borders 5 and, across a river, 4; an army of two divisions in each against one
    // enemy division: the first (weighed 0.6 across the river) is not enough, the second
    // satisfies the attack. The crossing makes the march from 4 the longer one.
    // An army in 3 as well: as many armies as provinces, none is split.
    Link(4, 6, 1);
    CTQUnit& slow = FrontHost(4, 2);
    CTQUnit& fast = FrontHost(5, 2);
    FrontHost(3, 1);
    Host(enemy_, 6, 1);
    front_->Assess();
    const std::int32_t longest = CTQUnitServer::GetTravelTime(slow, 4, 6);
    const std::int32_t shortest = CTQUnitServer::GetTravelTime(fast, 5, 6);
    ASSERT_GT(longest, shortest);
    EXPECT_EQ(front_->Attack(0), 2);
    CDate arrival = today_;
    arrival.AddDays(longest);
    for (const CTQUnit* army : {&slow, &fast}) {
        const std::int32_t travel = army == &slow ? longest : shortest;
        CDate departure = arrival;
        departure.AddDays(-travel);
        EXPECT_EQ(army->GetDestinationId(), 6U);
        EXPECT_EQ(army->GetDepartureDate(), departure) << travel << " days";
        EXPECT_EQ(army->GetArrivalDate(), arrival) << travel << " days";
    }
    EXPECT_EQ(front_->GetIdleThinks(), 0);
}

TEST_F(FrontBattlesTest, EnemyArmiesMarchingOntoATargetWithinTheReinforcementDaysCountForItOnceEachInTheirOrder)
{
    // The enemy's armies around target 6, and its army standing in 6. Counted for 6, in
    // the enemy's order: armies in 7 bound for 6, passing 6 twice, and crossing 6 on to 5;
    // not counted: one standing in 7, one beyond the six days of reinforcement, and one
    // bound for 2 alone.
    CTQUnit& inSix = Host(enemy_, 6, 1);
    Host(enemy_, 7, 1); // standing
    CTQUnit& bound = Host(enemy_, 7, 1);
    CTQUnit& twice = Host(enemy_, 7, 1);
    CTQUnit& through = Host(enemy_, 7, 1);
    CTQUnit& far = Host(enemy_, 10, 1);
    CTQUnit& elsewhere = Host(enemy_, 1, 1);
    const auto march = [](CTQUnit& army, std::initializer_list<int> path) {
        for (const int province : path) {
            army.GetPath().AddTail(province);
        }
    };
    march(bound, {6});
    march(twice, {6, 7, 6});
    march(through, {6, 5});
    march(far, {9, 8, 7, 6});
    march(elsewhere, {2});
    constexpr std::int32_t kReinforcementDays = 6;
    ASSERT_LT(CTQUnitServer::GetTravelTime(through, 7, 6), kReinforcementDays);
    ASSERT_GE(CTQUnitServer::GetTravelTime(far, 10, 6), kReinforcementDays);
    front_->Assess();
    front_->Attack(0);
    std::vector<const CTQUnit*> counted;
    for (const CTQUnit* army : Target(6).ownArmies) {
        counted.push_back(army);
    }
    EXPECT_EQ(counted, (std::vector<const CTQUnit*>{&inSix, &bound, &twice, &through}));
    for (CTQUnit* army : {&bound, &twice, &through, &far, &elsewhere}) {
        army->GetPath().RemoveAll();
    }
}

TEST_F(FrontBattlesTest, AfterTenIdleThinksABattleAtTheLowestWantedOddsCountsAsLaunchedWithoutAnArmy)
{
    front_->Assess();
    for (int think = 0; think < 10; ++think) {
        EXPECT_EQ(front_->Attack(0), 1);
    }
    EXPECT_EQ(front_->GetIdleThinks(), 10);
    // The lowest wanted odds are 1.0; odds of 1.9 stay below 0.8 x the attack odds of 2.5.
    Target(6).odds = 1.9F;
    EXPECT_EQ(front_->Attack(0), 1);
    EXPECT_EQ(front_->GetIdleThinks(), 0);
}

TEST_F(FrontBattlesTest, ATargetWellAttackedAlreadyGetsNoFurtherAttackers)
{
    struct Case {
        const char* name;
        float odds;
        std::int32_t engagedDivisions;
        bool attacked;
    };
    const std::vector<Case> cases = {
        {"odds at 0.8 x the attack odds", 2.0F, 0, false},
        {"31 divisions engaged", 0.0F, 31, false},
        {"30 divisions engaged", 0.0F, 30, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        CTQUnit& army = FrontHost(5, 1);
        front_->Assess();
        Target(6).odds = c.odds;
        if (c.engagedDivisions > 0) {
            Target(6).engagedArmies.AddTail(&Host(us_, 7, c.engagedDivisions));
        }
        front_->Attack(0);
        EXPECT_EQ(army.IsMoving(), c.attacked);
    }
}

TEST_F(FrontBattlesTest, TheEnemyCapitalIsAttackedFirst)
{
    // One army in 3, which borders both targets; 6 has more of our provinces around it.
    Link(3, 6);
    for (const bool capital : {false, true}) {
        SCOPED_TRACE(capital ? "2 is the enemy's capital" : "no capital");
        TearDown();
        SetUp();
        Link(3, 6);
        enemy_.SetCapitalId(capital ? 2 : 1);
        CTQUnit& army = FrontHost(3, 1);
        front_->Assess();
        front_->Attack(0);
        EXPECT_EQ(army.GetDestinationId(), capital ? 2U : 6U);
    }
}

TEST_F(FrontBattlesTest, AStagingProvinceKeepsAGarrisonAgainstTheOtherTargetsNextToIt)
{
    // 3 borders both targets; four enemy divisions in 2 ask a garrison of two in 3. One
    // army in 4 and in 5 too: as many armies as provinces, none is split beforehand.
    struct Case {
        const char* name;
        std::int32_t divisions;
        bool rebels;  ///< the rebels hold 6
        bool capital; ///< 6 is the enemy's capital
        std::vector<std::uint32_t> in3; ///< the divisions of the armies in 3 afterwards
        bool sent;
    };
    const std::vector<Case> cases = {
        {"the army is the garrison", 2, false, false, {2}, false},
        {"the garrison is split off", 3, false, false, {1, 2}, true},
        {"no garrison against the rebels", 2, true, false, {2}, true},
        {"no garrison against a capital", 2, false, true, {2}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Link(3, 6);
        if (c.rebels) {
            GetProvince(6)->LinkController(&rebels_);
        }
        enemy_.SetCapitalId(c.capital ? 6 : 1);
        CTQUnit& army = FrontHost(3, c.divisions);
        FrontHost(4, 1);
        FrontHost(5, 1);
        Host(enemy_, 2, 4);
        front_->Assess();
        front_->Attack(0);
        EXPECT_EQ(DivisionsIn(3), c.in3);
        EXPECT_EQ(army.IsMoving(), c.sent);
        EXPECT_EQ(Target(6).engagedArmies.Contains(&army), c.sent);
    }
}

} // namespace
