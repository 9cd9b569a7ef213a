/** @file CAIPlanTest.cpp Tests of plans: their names, priorities, trees, cloning and what a cancelled peon does to them. */
#include "ai/CAIPlan.h"

#include "KingWorld.h"
#include "ai/CAIMilitaryPlan.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using PlanTest = KingWorld;

// The table samples the kinds instead of listing them: 68 still has a name of its own, 69 right
// after it falls back to the undefined name, and so does 500 far beyond.
TEST(PlanNames, AKindNamesItsPlanAndAnUnknownKindIsUndefined)
{
    const struct {
        std::int32_t kind;
        std::string name;
    } cases[] = {
        {0, "_CAI_PLAN_GATHERARMIES_"}, {2, "_CAI_PLAN_LANDATTACK_"}, {6, "_CAI_PLAN_TRANSPORT_"},
        {12, "_CAI_PLAN_DEFEND_"},      {16, "_CAI_PLAN_INVASION_"},  {68, "_CAI_PLAN_WARNING_"},
        {69, "_CAI_PLAN_UNDEFINED_"},   {500, "_CAI_PLAN_UNDEFINED_"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetPlanName(c.kind), c.name) << c.kind;
    }
}

TEST_F(PlanTest, OnlyTheRootsPriorityCountsAndEqualOnesAreNeitherHigher)
{
    TestPlan& low = Plan(1.0F);
    TestPlan& same = Plan(1.0F);
    TestPlan& high = Plan(20.0F);
    // The child's own 500 must not help it: its root, low, has 1, so against same the comparison
    // is 1 to 1 and yields 0.
    TestPlan& child = Plan(500.0F, kPlanDefend, true, &low);
    EXPECT_EQ(low.HasHigherPriority(same), 0.0F);
    EXPECT_EQ(same.HasHigherPriority(low), 0.0F);
    EXPECT_EQ(high.HasHigherPriority(low), 1.0F);
    EXPECT_EQ(low.HasHigherPriority(high), 0.0F);
    EXPECT_EQ(child.GetRootPriority(), 1.0F) << "a plan under a plan counts its root's priority";
    EXPECT_EQ(child.HasHigherPriority(same), 0.0F);
    low.ResetPriority();
    EXPECT_EQ(low.GetPriority(), 1.0F);
}

TEST_F(PlanTest, APlanAttachedToAPlanTakesItsRootWhichListsItsUnits)
{
    TestPlan& root = Plan(5.0F);
    TestPlan& middle = Plan(1.0F, kPlanDefend, true, &root);
    TestPlan& leaf = Plan(1.0F, kPlanDefend, true, &middle);
    TestPlan& alone = Plan(1.0F, kPlanDefend, true, &Agent("minister"));
    EXPECT_EQ(middle.GetRootPlan(), &root);
    EXPECT_EQ(leaf.GetRootPlan(), &root);
    EXPECT_EQ(alone.GetRootPlan(), &alone) << "under an agent that is no plan, a plan is its own root";

    CTQUnit& army = Army(&a_, 1);
    // The leaf passes the army up to its root: the root's list holds it and the army names the
    // root as its agent, while the leaf's own list stays empty. HasUnit on the leaf still answers
    // true, so membership can't be read from a plan's own list.
    leaf.AttachUnit(&army);
    EXPECT_TRUE(root.GetWatchedUnits().Contains(&army));
    EXPECT_TRUE(leaf.GetWatchedUnits().IsEmpty());
    EXPECT_TRUE(leaf.HasUnit(&army));
    EXPECT_EQ(army.GetAgents().GetHead()->data, &root);
    // Detaching through the leaf clears the root's entry and the army's link back to it, so both
    // ends are checked.
    leaf.DetachAllUnits();
    EXPECT_TRUE(army.GetAgents().IsEmpty());
    EXPECT_FALSE(root.HasUnit(&army));
    middle.AddUnit(&army);
    EXPECT_TRUE(root.HasUnit(&army));
    middle.RemoveUnit(&army);
    EXPECT_FALSE(root.HasUnit(&army));
}

TEST_F(PlanTest, AStartedPlanIsDatedAndAKilledOneHasItsRequestsCancelled)
{
    king_->Start();
    TakeQueued();
    TestPlan& plan = Plan(1.0F);
    EXPECT_EQ(plan.GetStartDate(), today_);
    king_->RequestMoney(&plan, 10.0F);
    // The pointer is taken before Kill because the plan no longer returns the request afterwards.
    // The request itself outlives the plan's kill, without a requester and with a value of 0.
    CAIRequest* request = plan.GetRequest(kMoneyRequest);
    ASSERT_NE(request, nullptr);
    plan.Kill();
    EXPECT_EQ(plan.GetRequest(kMoneyRequest), nullptr);
    EXPECT_EQ(request->GetRequester(), nullptr);
    EXPECT_EQ(request->GetValue(), 0.0F);
    TakeQueued();
}

TEST_F(PlanTest, AMilitaryPlanWithoutAVirtualConstructorClonesToNothing)
{
    TestPlan& plan = Plan(7.0F);
    EXPECT_EQ(plan.Clone(king_.get()), nullptr);
    EXPECT_EQ(plan.GetMilitaryPlan(), &plan);
    EXPECT_TRUE(plan.CanReleaseUnits());
    // Init takes the target province and also puts the priority of 7 back to 1, so a priority set
    // before Init is lost.
    plan.Init(GetProvince(4));
    EXPECT_EQ(plan.GetPriority(), 1.0F) << "Init resets the priority";
    EXPECT_EQ(plan.GetTargetProvinceId(), 4);
}

TEST_F(PlanTest, ACancelledPeonCancelsAnActivePlanAndIsOnlyReleasedByAnInactiveOne)
{
    for (const bool active : {true, false}) {
        TestPlan& plan = Plan(1.0F);
        if (!active) {
            // Stopping the plan before the peon is attached is the sole difference between the two
            // turns. The peon leaves the list in both, but its cancellation spreads to the plan
            // only if that is still active.
            plan.Stop();
        }
        NotingAgent& peon = Agent(active ? "active" : "inactive", false, &plan);
        plan.AddPeon(&peon);
        peon.Start();
        peon.Cancel();
        EXPECT_TRUE(plan.GetPeons().IsEmpty());
        EXPECT_EQ(plan.IsCanceled(), active) << (active ? "active" : "inactive");
        // The peon's kill is queued; the fixture deletes it.
        TakeQueued();
    }
}

} // namespace
