/** @file CAILandAttackPlanTest.cpp Tests of the land attack plans: their valuation of a target, the power they want and enlist, the reinforcements they ask for, where they gather, their engagement and what ends them. */
#include "ai/CAILandAttackPlan.h"

#include "KingWorld.h"
#include "ai/AITopics.h"
#include "ai/CAIRequest.h"
#include "world/TerrainTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

/// On the chain 1..10, country a holds 1-4 and 6 (its capital 1), at war with b, which
/// holds the target 5 with an army of three divisions, and 8-10; 7 is a's, held by b.
/// Province 15, a's too, lies on no road.
class LandAttackTest : public KingWorld {
protected:
    void SetUp() override
    {
        KingWorld::SetUp();
        Hold(&a_, {1, 2, 3, 4, 6, 7, 15});
        Hold(&b_, {5, 8, 9, 10});
        GetProvince(7)->LinkController(&b_);
        War(a_, b_);
        a_.SetCapitalId(1);
        Listed(&b_, 5, 3);
        BuildAreas();
    }
    void TearDown() override
    {
        ClearQueued();
        attacks_.clear();
        KingWorld::TearDown();
    }

    /// A land attack of a's king on the province, valued; started unless told not to.
    CAILandAttackPlan& Attack(std::int32_t target, bool start = true)
    {
        attacks_.push_back(std::make_unique<CAILandAttackPlan>(king_.get()));
        CAILandAttackPlan& plan = *attacks_.back();
        plan.Attach(king_.get());
        plan.Init(GetProvince(target));
        if (start) {
            plan.Start();
        }
        return plan;
    }

    /// b's army leaves the target for 9, or comes back.
    void MoveEnemy(std::uint32_t province) { b_.GetUnits().GetHead()->data->Arrive(province); }

    /// The value of the plan's division request; -1 for none.
    static float Requested(const CAIPlan& plan)
    {
        const CAIRequest* request = plan.GetRequest(kDivisionRequest);
        return request != nullptr ? request->GetValue() : -1.0F;
    }

    std::vector<std::unique_ptr<CAILandAttackPlan>> attacks_;
};

TEST_F(LandAttackTest, ATargetIsWorthTwentyAndItsValueAnOwnProvinceInEnemyHandsFourTimesMore)
{
    // 7 is a's, held by b, outside the capital's area and no core: 6 less fortress 0,
    // twice for its owner, halved: 6; then 6 x 4 + 100. 5 is b's beside a's land: 6 x
    // 2.5, halved. 8 holds no enemy: done already.
    GetProvince(16)->SetTerrain(kTerrainOcean);
    const struct {
        std::int32_t target;
        std::int32_t fortress;
        float priority;
    } cases[] = {
        {7, 0, 144.0F}, {5, 0, 27.5F}, {5, 4, 22.5F}, {5, 8, 20.0F}, {8, 0, -1.0F}, {16, 0, -1.0F},
    };
    for (const auto& c : cases) {
        GetProvince(c.target)->SetFortressLevel(c.fortress);
        EXPECT_FLOAT_EQ(Attack(c.target, false).GetPriority(), c.priority) << "target " << c.target;
        EXPECT_EQ(attacks_.back()->GetTargetProvinceId(), c.target);
    }
    GetProvince(5)->SetFortressLevel(0);
    // An area given refuses a target of another land area.
    CAILandAttackPlan plan(king_.get());
    plan.Attach(king_.get());
    plan.Init(GetProvince(5), GetProvince(1)->GetArea()->AsLandArea());
    EXPECT_EQ(plan.GetPriority(), -1.0F);
    plan.Init(GetProvince(5), GetProvince(5)->GetArea()->AsLandArea());
    EXPECT_FLOAT_EQ(plan.GetPriority(), 27.5F);
}

TEST_F(LandAttackTest, ItWantsOneMoreThanTheTargetHoldsAndEnlistsUntilItHasHalfAsMuchAgain)
{
    // Three hostile divisions: it wants four. With six it only watches an army offered
    // (6 + 1 > 6 and 6 > 4) and no longer asks for any; with five it still takes one
    // (5 + 1 is not above 6). One it cannot send it watches, unless it would then watch
    // every army of the country while short of power.
    const struct {
        std::int32_t has;
        std::uint32_t offeredIn;
        std::int32_t others;  ///< armies of a's elsewhere
        bool taken;
        bool watched;
        float requested;
    } cases[] = {
        {0, 4, 0, true, false, 4.0F},   {5, 4, 0, true, false, 4.0F},   {6, 4, 0, false, true, 0.0F},
        {0, 15, 0, false, false, 4.0F}, {0, 15, 1, false, true, 4.0F},
    };
    for (const auto& c : cases) {
        CAILandAttackPlan& plan = Attack(5);
        EXPECT_EQ(plan.GetWantedPower(), 4.0F);
        if (c.has > 0) {
            ASSERT_TRUE(plan.TakeUnit(&Listed(&a_, 4, c.has)));
        }
        for (std::int32_t i = 0; i < c.others; ++i) {
            Listed(&a_, 1);
        }
        CTQUnit& offered = Listed(&a_, c.offeredIn);
        EXPECT_EQ(plan.TakeUnit(&offered), c.taken) << "with " << c.has;
        EXPECT_EQ(plan.GetArmyList().Contains(&offered), c.taken);
        EXPECT_EQ(offered.GetAIAgent() == &plan, c.taken);
        EXPECT_EQ(plan.HasUnit(&offered), c.watched) << "with " << c.has << " in " << c.offeredIn;
        EXPECT_EQ(Requested(plan), c.requested) << "with " << c.has << " in " << c.offeredIn;
        a_.GetUnits().RemoveAll();
    }
}

TEST_F(LandAttackTest, ItGathersNearTheCapitalOrWhereItsFirstArmyStands)
{
    // 4 and 6 both touch the target; 4 is nearer the capital 1, 6 to an army in 6.
    CAILandAttackPlan& plan = Attack(5);
    EXPECT_EQ(plan.GetGatheringProvince(), GetProvince(4));
    CTQUnit& army = Listed(&a_, 6);
    EXPECT_TRUE(plan.TakeUnit(&army));
    EXPECT_EQ(plan.GetGatheringProvince(), GetProvince(6));
    EXPECT_FALSE(army.IsMoving()) << "it stands where it gathers";
}

TEST_F(LandAttackTest, TheReinforcementsAskedForAreWhatIsMissingAndNothingBelowADivision)
{
    // It wants four; missing 1.0 is not above 1.0: the request is reset.
    const struct {
        std::int32_t has;
        float requested;
    } cases[] = {{0, 4.0F}, {2, 2.0F}, {3, 0.0F}, {5, 0.0F}};
    for (const auto& c : cases) {
        CAILandAttackPlan& plan = Attack(5);
        if (c.has > 0) {
            plan.TakeUnit(&Listed(&a_, 4, c.has));
            plan.ComputePower();
            plan.RequestReinforcements();
        }
        EXPECT_FLOAT_EQ(Requested(plan), c.requested) << "with " << c.has;
        a_.GetUnits().RemoveAll();
    }
    // An army enlisted before the start leaves nothing to ask for.
    CAILandAttackPlan& ready = Attack(5, false);
    ready.TakeUnit(&Listed(&a_, 4, 4));
    ready.Start();
    EXPECT_EQ(Requested(ready), -1.0F);
    a_.GetUnits().RemoveAll();

    // Still short, and every other army of the country watched: it watches none.
    CAILandAttackPlan& plan = Attack(5);
    plan.TakeUnit(&Listed(&a_, 4));
    CTQUnit& watched = Listed(&a_, 1);
    plan.AttachUnit(&watched);
    plan.RequestReinforcements();
    EXPECT_FALSE(plan.HasUnit(&watched));
    plan.AttachUnit(&watched);
    Listed(&a_, 2);
    plan.RequestReinforcements();
    EXPECT_TRUE(plan.HasUnit(&watched)) << "an army it does not watch is left";
}

TEST_F(LandAttackTest, GatheringEndsWhenItsArmyStandsReadyAndBeginsAgainWhenItIsSpent)
{
    // It wants four: more than three must stand at the gathering province 4 or the
    // target, or be all of its army.
    const struct {
        std::vector<std::pair<std::uint32_t, std::int32_t>> armies;  ///< province, divisions
        bool ready;
    } cases[] = {
        {{{4, 4}}, true},
        {{{4, 3}}, false},
        {{{4, 3}, {1, 1}}, false},
    };
    for (const auto& c : cases) {
        CAILandAttackPlan& plan = Attack(5);
        for (const auto& [province, divisions] : c.armies) {
            plan.AdoptUnit(&Listed(&a_, province, divisions));
        }
        plan.Think(0);
        EXPECT_EQ(plan.IsReady(), c.ready) << plan.GetArmyList().GetCount() << " armies";
        a_.GetUnits().RemoveAll();
    }
    // Ready, then left with less than a quarter of what it wants, it gathers again.
    CAILandAttackPlan& plan = Attack(5);
    CTQUnit& army = Listed(&a_, 4, 4);
    plan.AdoptUnit(&army);
    plan.Think(0);
    ASSERT_TRUE(plan.IsReady());
    plan.DropUnit(&army);
    plan.Think(0);
    EXPECT_FALSE(plan.IsReady());
    EXPECT_EQ(plan.GetGatheringProvince(), GetProvince(4));
}

TEST_F(LandAttackTest, ItThinksEveryThreeToNineDaysAndOnceEngagedEveryTwoToSix)
{
    CAILandAttackPlan& plan = Attack(5);
    ClearQueued();
    SeedNextDraw(7, 6);
    plan.Think(0);
    std::vector<CTQEvent*> ticks = Waiting(CTQEVT_AI_TICK);
    ASSERT_EQ(ticks.size(), 1U);
    EXPECT_EQ(ticks[0]->GetDate(), DaysAfter(today_, 9));
    EXPECT_TRUE(plan.IsEngaged());
    ClearQueued();
    SeedNextDraw(5, 0);
    plan.Think(0);
    ticks = Waiting(CTQEVT_AI_TICK);
    ASSERT_EQ(ticks.size(), 1U);
    EXPECT_EQ(ticks[0]->GetDate(), DaysAfter(today_, 2));
}

TEST_F(LandAttackTest, EngagingSendsItsIdleArmiesAndHandsTheKingThoseThatCannotGo)
{
    king_->Start();
    CAILandAttackPlan& plan = Attack(5);
    ClearQueued();
    CTQUnit& far = Listed(&a_, 1);
    CTQUnit& lost = Listed(&a_, 15);
    CTQUnit& there = Listed(&a_, 4);
    for (CTQUnit* army : {&lost, &far, &there}) {
        plan.AdoptUnit(army);
    }
    plan.Engage();
    EXPECT_TRUE(plan.IsEngaged());
    EXPECT_EQ(PathOf(far), (std::vector<int>{2, 3, 4})) << "to the gathering province";
    EXPECT_FALSE(there.IsMoving());
    EXPECT_EQ(lost.GetAIAgent(), king_.get());
    EXPECT_FALSE(plan.GetArmyList().Contains(&lost));
    ClearQueued();
}

TEST_F(LandAttackTest, AnArmyLeavingADoneTargetMovesTheAttackOnTwoTimesInFive)
{
    // b's army has gone from 5: the target is done. a's army moves on from 5 into 6.
    const struct {
        int draw;
        bool movedOn;
    } cases[] = {{39, true}, {40, false}};
    for (const auto& c : cases) {
        CAILandAttackPlan& plan = Attack(5);
        CTQUnit& army = Listed(&a_, 5);
        plan.AdoptUnit(&army);
        MoveEnemy(9);
        SeedNextDraw(100, c.draw);
        // Its arrival tells its plan.
        army.Arrive(6);
        EXPECT_EQ(plan.GetTargetProvinceId(), c.movedOn ? 6 : 5);
        EXPECT_EQ(plan.IsFinished(), !c.movedOn);
        EXPECT_EQ(plan.IsEngaged(), c.movedOn);
        MoveEnemy(5);
        a_.GetUnits().RemoveAll();
    }
}

TEST_F(LandAttackTest, ABattleOnTheWayHandsTheArmyToTheKingAndOneAtTheTargetEngages)
{
    king_->Start();
    CAILandAttackPlan& plan = Attack(5);
    CTQUnit& onTheWay = Listed(&a_, 4);
    CTQUnit& atTarget = Listed(&a_, 5);
    plan.AdoptUnit(&onTheWay);
    plan.AdoptUnit(&atTarget);
    plan.OnCombatStarted(&onTheWay);
    EXPECT_EQ(onTheWay.GetAIAgent(), king_.get());
    EXPECT_EQ(Requested(plan), 3.0F) << "it asks for what the army took with it";
    EXPECT_FALSE(plan.IsEngaged());
    plan.OnCombatStarted(&atTarget);
    EXPECT_TRUE(plan.IsEngaged());
    // Once the target's enemies are gone a battle ends the plan.
    MoveEnemy(9);
    plan.OnCombatStarted(&atTarget);
    EXPECT_TRUE(plan.IsFinished());
    ClearQueued();
}

TEST_F(LandAttackTest, ACloneIsAFreshPlanOfTheSameKingAndAStartedPlanHearsBattlesFirst)
{
    CAILandAttackPlan& plan = Attack(5);
    plan.TakeUnit(&Listed(&a_, 4));
    EXPECT_EQ(GetAITopic(kBattleResultTopic).GetHead()->data, &plan);
    EXPECT_EQ(GetAITopic(kQuietTopic15).GetHead()->data, &plan);
    const std::unique_ptr<CAIMilitaryPlan> clone(plan.Clone(king_.get()));
    ASSERT_NE(clone, nullptr);
    auto* fresh = dynamic_cast<CAILandAttackPlan*>(clone.get());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetKing(), king_.get());
    EXPECT_EQ(fresh->GetPlanType(), 2);
    EXPECT_EQ(fresh->GetPriority(), 0.0F);
    EXPECT_EQ(fresh->GetTargetProvince(), nullptr);
    EXPECT_TRUE(fresh->GetArmyList().IsEmpty());
    EXPECT_FALSE(fresh->IsActive());
    EXPECT_EQ(fresh->GetWantedPower(), 0.0F);
    EXPECT_EQ(fresh->GetGatheringProvince(), nullptr);
    // Stopped, it hears no more.
    plan.Finish();
    EXPECT_FALSE(GetAITopic(kBattleResultTopic).Contains(&plan));
    EXPECT_FALSE(GetAITopic(kQuietTopic15).Contains(&plan));
}

} // namespace
