/** @file CAIInvasionPlanTest.cpp Tests of the invasion plans: the targets they refuse, their valuation by the invasion preferences, the power they want, their think, the armies they take and the running count. */
#include "ai/CAIInvasionPlan.h"

#include "KingWorld.h"
#include "countries/CTQPreferences.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

/// Country a holds 1-4 and its capital 11, at war with b. b holds 5-8 on the chain 1..10
/// and 12-14 on the chain 11-12-13-14, with an army of five divisions in 12, nine in 13,
/// four in 6 and eight in 7. c holds 15, where b has two divisions, beside b's 16 with
/// four; the rebels hold the island 17. 12, 15 and 17 are coastal with two, one and one
/// beaches.
class InvasionTest : public KingWorld {
protected:
    void SetUp() override
    {
        KingWorld::SetUp();
        Chain({11, 12, 13, 14});
        Link(15, 16);
        Hold(&a_, {1, 2, 3, 4, 11});
        Hold(&b_, {5, 6, 7, 8, 12, 13, 14, 16});
        Hold(&c_, {15});
        Owned(17, &rebels_);
        War(a_, b_);
        a_.SetCapitalId(11);
        for (const auto& [province, divisions] : {std::pair{12U, 5}, {13U, 9}, {6U, 4}, {7U, 8}, {15U, 2}, {16U, 4}}) {
            Listed(&b_, province, divisions);
        }
        for (const auto& [province, beaches] : {std::pair{12, 2U}, {15, 1U}, {17, 1U}}) {
            GetProvince(province)->SetCoastal(true);
            GetProvince(province)->SetBeachCount(beaches);
        }
        BuildAreas();
        ClearQueued();
    }
    void TearDown() override
    {
        ClearQueued();
        invasions_.clear();
        king_->GetFronts().RemoveAll();
        fronts_.clear();
        KingWorld::TearDown();
    }

    /// An invasion of a's king on the province, valued; started unless told not to.
    CAIInvasionPlan& Invasion(std::int32_t target, bool start = true)
    {
        invasions_.push_back(std::make_unique<CAIInvasionPlan>(king_.get()));
        CAIInvasionPlan& plan = *invasions_.back();
        plan.Attach(king_.get());
        plan.Init(GetProvince(target));
        if (start) {
            plan.Start();
        }
        return plan;
    }

    /// A front of the king holding the province.
    void Front(std::int32_t province)
    {
        fronts_.push_back(std::make_unique<CFront>(king_.get()));
        fronts_.back()->AddProvince(*GetProvince(province));
        king_->GetFronts().AddTail(fronts_.back().get());
    }

    /// Every invasion weight 0 and no favoured province.
    CTQInvasionPrefs& ZeroWeights()
    {
        CTQInvasionPrefs& prefs = a_.GetPreferences().invasion;
        prefs = CTQInvasionPrefs{};
        for (float* weight : {&prefs.base, &prefs.random, &prefs.coastal, &prefs.beach, &prefs.distance,
                              &prefs.pocket, &prefs.island, &prefs.enemy, &prefs.adjacentenemy}) {
            *weight = 0.0F;
        }
        return prefs;
    }

    std::vector<std::unique_ptr<CAIInvasionPlan>> invasions_;
    std::vector<std::unique_ptr<CFront>> fronts_;
};

TEST_F(InvasionTest, ATargetWithoutBeachesOffTheCoastOrHeldAlreadyIsRefusedAndNotKept)
{
    GetProvince(14)->SetBeachCount(3);
    GetProvince(13)->SetCoastal(true);
    GetProvince(11)->SetCoastal(true);
    GetProvince(11)->SetBeachCount(1);
    for (const std::int32_t target : {14, 13, 11}) {
        const CAIInvasionPlan& plan = Invasion(target, false);
        EXPECT_EQ(plan.GetPriority(), -1.0F) << target;
        EXPECT_EQ(plan.GetTargetProvince(), nullptr) << target;
    }
}

TEST_F(InvasionTest, ATargetIsValuedByTheInvasionPreferences)
{
    // With every weight 0 a target is worth 0, and 100 more with two fronts or fewer:
    // priority 0 + 100 + 135. Each weight then takes in its own quality of target 12
    // (two beaches, five hostile divisions in it and nine beside it, 1.005 from the
    // capital, twice) or of 17 (an island, the rebels' only province).
    const struct {
        std::function<void(CTQInvasionPrefs&)> weigh;
        std::int32_t target;
        std::int32_t fronts;
        float priority;
    } cases[] = {
        {[](CTQInvasionPrefs&) {}, 12, 2, 235.0F},
        {[](CTQInvasionPrefs&) {}, 12, 3, 135.0F},
        {[](CTQInvasionPrefs& p) { p.base = 1.0F; }, 12, 0, 735.0F},
        {[](CTQInvasionPrefs& p) { p.random = 1.0F; }, 12, 0, 240.0F},  // the draw below 6 is 5
        {[](CTQInvasionPrefs& p) { p.random = -1.0F; }, 12, 0, 235.0F},  // nothing to draw from
        {[](CTQInvasionPrefs& p) { p.beach = 1.0F; }, 12, 0, 241.0F},
        {[](CTQInvasionPrefs& p) { p.base = 1.0F, p.distance = 1.0F; }, 12, 0, 732.99002F},
        {[](CTQInvasionPrefs& p) { p.base = 1.0F, p.enemy = 1.0F; }, 12, 0, 733.0F},
        {[](CTQInvasionPrefs& p) { p.base = 1.0F, p.adjacentenemy = 1.0F; }, 12, 0, 734.0F},
        {[](CTQInvasionPrefs& p) { p.target = {{13, 70}, {12, 40}, {12, 10}}; }, 12, 0, 275.0F},
        {[](CTQInvasionPrefs& p) { p.base = -0.001F; }, 12, 0, -1.0F},
        {[](CTQInvasionPrefs& p) { p.pocket = 1.0F; }, 12, 0, 235.0F},  // b holds more than 12
        {[](CTQInvasionPrefs& p) { p.pocket = 1.0F; }, 17, 0, 236.0F},
        {[](CTQInvasionPrefs& p) { p.pocket = 1.0F, p.island = 2.0F; }, 17, 0, 238.0F},
    };
    for (const auto& c : cases) {
        c.weigh(ZeroWeights());
        for (std::int32_t i = 0; i < c.fronts; ++i) {
            Front(1);
        }
        SeedNextDraw(6, 5);
        const CAIInvasionPlan& plan = Invasion(c.target, false);
        EXPECT_NEAR(plan.GetPriority(), c.priority, 0.001F) << "target " << c.target << " fronts " << c.fronts;
        king_->GetFronts().RemoveAll();
        fronts_.clear();
    }
}

TEST_F(InvasionTest, ItWantsTheTargetsDivisionsAndOneMoreAndInALargerAreaAShareOfThoseAround)
{
    // 15 is all of c's area: its two and one, none of the four beside it. 12 lies in an area of three: its five and
    // one, and a quarter of the nine in 13. 6 and 8 lie in an area of four: two more,
    // at least six.
    const struct {
        std::int32_t target;
        float wanted;
    } cases[] = {{15, 3.0F}, {12, 8.0F}, {6, 9.0F}, {8, 6.0F}};
    ZeroWeights();
    for (const auto& c : cases) {
        CAIInvasionPlan plan(king_.get());
        plan.Attach(king_.get());
        GetProvince(c.target)->SetCoastal(true);
        GetProvince(c.target)->SetBeachCount(1);
        plan.Init(GetProvince(c.target));
        ASSERT_EQ(plan.GetTargetProvinceId(), c.target);
        EXPECT_EQ(plan.ComputeWantedPower(), c.wanted) << "target " << c.target;
    }
}

TEST_F(InvasionTest, ItGivesUpWhenFiveRunOrTheCapitalsAreaHasTwoFrontsAndEndsWhenItHoldsTheTarget)
{
    // Otherwise its land think runs and ticks again. a's capital area is 11 alone.
    const struct {
        std::int32_t others;  ///< invasions running besides it
        std::function<void(CAIInvasionPlan&)> happen;
        bool finished;
        bool cancelled;
    } cases[] = {
        {0, [](CAIInvasionPlan&) {}, false, false},
        {3, [](CAIInvasionPlan&) {}, false, false},
        {4, [](CAIInvasionPlan&) {}, false, true},
        {0, [this](CAIInvasionPlan&) { Front(11); }, false, false},
        {0, [this](CAIInvasionPlan&) { Front(11), Front(11); }, false, true},
        {0, [this](CAIInvasionPlan&) { Front(1), Front(2); }, false, false},
        {0, [this](CAIInvasionPlan& plan) { plan.OnPeonCanceled(&Agent("peon", false, &plan)); }, false, true},
        {0, [this](CAIInvasionPlan&) { GetProvince(12)->LinkController(&a_); }, true, false},
    };
    for (const auto& c : cases) {
        CAIInvasionPlan& plan = Invasion(12);
        ASSERT_TRUE(plan.IsActive());
        ClearQueued();
        king_->AddRunningInvasions(c.others);
        c.happen(plan);
        plan.Think(0);
        EXPECT_EQ(plan.IsFinished(), c.finished);
        EXPECT_EQ(plan.IsCanceled(), c.cancelled);
        EXPECT_EQ(Waiting(CTQEVT_AI_TICK).size(), c.finished || c.cancelled ? 0U : 1U);
        EXPECT_EQ(king_->GetRunningInvasions(), c.others + (plan.IsActive() ? 1 : 0));
        king_->AddRunningInvasions(-c.others);
        plan.Finish();
        GetProvince(12)->LinkController(&b_);
        king_->GetFronts().RemoveAll();
        fronts_.clear();
        ClearQueued();
        ASSERT_EQ(king_->GetRunningInvasions(), 0);
    }
}

TEST_F(InvasionTest, ItCountsAmongTheRunningInvasionsFromItsStartToItsEndOnce)
{
    ZeroWeights();
    CAIInvasionPlan& first = Invasion(12);
    CAIInvasionPlan& second = Invasion(17);
    EXPECT_EQ(king_->GetRunningInvasions(), 2);
    first.Finish();
    EXPECT_EQ(king_->GetRunningInvasions(), 1);
    first.Cancel();
    EXPECT_EQ(king_->GetRunningInvasions(), 1) << "an ended plan ended again counts down no more";
    second.Cancel();
    EXPECT_EQ(king_->GetRunningInvasions(), 0);
    const std::unique_ptr<CAIMilitaryPlan> clone(second.Clone(king_.get()));
    ASSERT_NE(dynamic_cast<CAIInvasionPlan*>(clone.get()), nullptr);
    EXPECT_EQ(clone->GetKing(), king_.get());
    EXPECT_EQ(clone->GetTargetProvince(), nullptr);
    EXPECT_FALSE(clone->IsActive());
    EXPECT_EQ(king_->GetRunningInvasions(), 0);
}

TEST_F(InvasionTest, ItTakesEveryArmyOfferedAndSendsItToGatherOrOnToTheTarget)
{
    CAIInvasionPlan& plan = Invasion(12);
    // One already in the target is only taken.
    CTQUnit& landed = Listed(&a_, 12, 6);
    EXPECT_TRUE(plan.TakeUnit(&landed));
    EXPECT_EQ(landed.GetAIAgent(), &plan);
    EXPECT_FALSE(landed.IsMoving());
    plan.DropUnit(&landed);

    // The first army chooses where to gather: its own province 11, beside the target,
    // and as it stands there already it goes on.
    CTQUnit& army = Listed(&a_, 11, 9);
    EXPECT_TRUE(plan.TakeUnit(&army));
    EXPECT_EQ(plan.GetGatheringProvince(), GetProvince(11));
    EXPECT_EQ(army.GetAIAgent(), &plan);
    EXPECT_EQ(PathOf(army), (std::vector<int>{12}));
    // One that finds no way is taken all the same.
    CTQUnit& lost = Listed(&a_, 1);
    EXPECT_TRUE(plan.TakeUnit(&lost));
    EXPECT_FALSE(lost.IsMoving());
    ClearQueued();
}

} // namespace
