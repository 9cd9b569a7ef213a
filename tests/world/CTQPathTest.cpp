/** @file CTQPathTest.cpp Tests of the path search under the base rules: refusals, results, cleared working values, estimates and travel times. */
#include "world/CTQPath.h"

#include "ProvinceWorld.h"
#include "world/CTQLandPath.h"
#include "world/CTQPathHeap.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

class PathTest : public ProvinceWorld {
protected:
    /// Every working value of the search is zero and the heap is empty.
    void ExpectSearchCleared()
    {
        for (std::int32_t id = 0; id < kProvinceSlotCount; ++id) {
            const CProvince& p = P(id);
            ASSERT_TRUE(p.GetPredecessor() == nullptr && p.GetPathCost() == 0.0F && p.GetPathEstimate() == 0.0F
                        && !p.IsInHeap() && !p.IsVisited())
                << "province " << id;
        }
        EXPECT_EQ(GetPathHeap().GetCount(), 0);
    }

    /// Places the provinces along a row, 100 pixels apart, so the estimate leads on.
    static void Row(std::initializer_list<std::int32_t> ids)
    {
        std::int32_t x = 100;
        for (const std::int32_t id : ids) {
            P(id).SetCentrePoint({x, 500});
            x += 100;
        }
    }
};

/// The base rules, counting how often each province leaves the heap.
class CountingPath : public CTQPath {
public:
    bool IsGoal(const CTQUnit* unit, const CProvince& goal, const CProvince& current) override
    {
        ++pops[current.GetProvinceId()];
        return CTQPath::IsGoal(unit, goal, current);
    }
    std::map<std::int32_t, int> pops;
};

TEST_F(PathTest, PrecheckRefusesTheSameProvinceAndTheNullOne)
{
    Link(1, 2);
    Link(0, 1);
    struct Case {
        std::int32_t start;
        std::int32_t goal;
    };
    for (const Case c : {Case{1, 1}, Case{0, 1}, Case{1, 0}}) {
        CTQPath path;
        path.AddTail(&P(2)); // a search starts by emptying the list
        EXPECT_FALSE(path.FindPath(nullptr, P(c.start), P(c.goal))) << c.start << " " << c.goal;
        EXPECT_TRUE(path.IsEmpty()) << c.start << " " << c.goal;
        ExpectSearchCleared();
    }
}

TEST_F(PathTest, APathListsTheStepsInOrderWithoutTheStart)
{
    Chain({1, 2, 3, 4});
    Row({1, 2, 3, 4});
    CTQPath path;
    ASSERT_TRUE(path.FindPath(nullptr, P(1), P(2)));
    EXPECT_EQ(Ids(path), std::vector<std::int32_t>{2});
    ExpectSearchCleared();
    ASSERT_TRUE(path.FindPath(nullptr, P(1), P(4)));
    EXPECT_EQ(Ids(path), (std::vector<std::int32_t>{2, 3, 4}));
    ExpectSearchCleared();
    ASSERT_TRUE(path.FindPath(nullptr, P(4), P(1)));
    EXPECT_EQ(Ids(path), (std::vector<std::int32_t>{3, 2, 1}));
}

TEST_F(PathTest, AnUnreachableGoalLeavesNothingBehind)
{
    Chain({1, 2, 3});
    Link(3, 1);
    Row({1, 2, 3, 4});
    CTQPath path;
    path.AddTail(&P(2));
    EXPECT_FALSE(path.FindPath(nullptr, P(1), P(4)));
    EXPECT_TRUE(path.IsEmpty());
    ExpectSearchCleared();
}

TEST_F(PathTest, TheEstimateGoesTheShortWayRoundTheWorld)
{
    struct Case {
        CProvince::Point from;
        CProvince::Point to;
        float distance;
    };
    const Case cases[] = {
        {{100, 500}, {9400, 500}, 172.0F}, // across the seam eastward
        {{9400, 500}, {100, 500}, 172.0F}, // and westward
        {{100, 100}, {400, 500}, 500.0F},
        {{4000, 0}, {4000, 0}, 0.0F},
    };
    for (const Case& c : cases) {
        P(1).SetCentrePoint(c.from);
        P(2).SetCentrePoint(c.to);
        EXPECT_FLOAT_EQ(CTQPath::BaseEstimate(P(1), P(2)), c.distance * 0.012F) << c.from.x << " " << c.to.x;
        P(1).SetTerrain(kTerrainLake);
        EXPECT_FLOAT_EQ(CTQPath::BaseEstimate(P(1), P(2)), c.distance * 0.002F) << c.from.x << " " << c.to.x;
        P(1).SetTerrain(kTerrainPlains);
    }
}

TEST_F(PathTest, TheBaseStepCostsTenTimesTheTerrain)
{
    struct Case {
        std::int32_t from;
        std::int32_t to;
        std::uint32_t river;
        float cost;
    };
    P(2).SetTerrain(kTerrainMountain); // 2.5
    P(3).SetTerrain(kTerrainOcean);    // 1
    P(4).SetTerrain(kTerrainLake);     // 1.5
    const Case cases[] = {
        {1, 5, 0, 10.0F},    // plains
        {1, 2, 0, 25.0F},    // mountain
        {1, 2, 1, 31.25F},   // across a river
        {1, 3, 0, 15.0F},    // land to water
        {3, 1, 1, 18.75F},   // water to land, across a river
        {3, 4, 0, 15.0F},    // water to water
        {1, 5, 2, 10.0F},    // only a river flag of 1 counts
    };
    for (const Case& c : cases) {
        const AdjacencyRecord entry{static_cast<std::uint32_t>(c.to), c.river, 0};
        EXPECT_FLOAT_EQ(CTQPath::BaseStepCost(P(c.from), P(c.to), entry), c.cost) << c.from << " " << c.to;
    }
}

TEST_F(PathTest, TravelTimesInWholeDays)
{
    Chain({1, 2, 3});
    Link(1, 5);
    Row({1, 2, 3});
    P(3).SetTerrain(kTerrainMountain);
    CTQPath path;
    EXPECT_EQ(path.GetTravelTime(nullptr, P(1), P(2)), 10);
    EXPECT_EQ(path.GetTravelTime(nullptr, P(1), P(3)), 35);
    EXPECT_EQ(Ids(path), (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(path.GetTravelTime(nullptr, P(1), P(4)), 1); // not connected
    EXPECT_EQ(path.GetTravelTime(nullptr, P(1), P(1)), 1); // refused
    TerrainCost[kTerrainPlains] = 0.05;
    EXPECT_EQ(path.GetTravelTime(nullptr, P(1), P(5)), 1); // a step of 0.5
    ExpectSearchCleared();

    // A land path's days come from the base step, without its poverty and enemy factors.
    TerrainCost[kTerrainPlains] = 1.0;
    War(a_, b_);
    Station(b_, 2);
    const CTQUnit& unit = MakeUnit(a_);
    CTQLandPath land;
    EXPECT_EQ(land.GetTravelTime(&unit, P(1), P(2)), 10);
    EXPECT_EQ(land.GetTravelTime(&unit, P(1), P(3)), 35);
}

TEST_F(PathTest, AProvinceReachedMoreCheaplyInTheHeapStaysInItOnce)
{
    // 1 reaches 3 directly across a river (75), and through 2 for 10 + 60; 4 lies
    // beyond 3. No estimate: every centre is the same.
    TerrainCost[kTerrainMountain] = 6.0;
    Link(1, 2);
    Link(1, 3, 1);
    Link(2, 3);
    Link(3, 4);
    P(3).SetTerrain(kTerrainMountain);
    CountingPath path;
    ASSERT_TRUE(path.FindPath(nullptr, P(1), P(4)));
    EXPECT_EQ(Ids(path), (std::vector<std::int32_t>{2, 3, 4}));
    EXPECT_EQ(path.pops, (std::map<std::int32_t, int>{{1, 1}, {2, 1}, {3, 1}, {4, 1}}));
    ExpectSearchCleared();
}

TEST_F(PathTest, TheHeapGivesTheSmallestEstimateFirstAndSettlesTiesByPlace)
{
    // Pushed 1 (f 2), 2, 3, 4 (f 1 each): 2 rises above 1, 3 stays below 2 (it rises only
    // above a larger f), 4 rises above 1 but not above 2. The slots are then 2, 4, 3, 1;
    // popping 2 moves up the left child 4 of two equals, and 3 then settles above 1.
    CTQPathHeap& heap = GetPathHeap();
    const struct {
        std::int32_t id;
        float estimate;
    } pushed[] = {{1, 2.0F}, {2, 1.0F}, {3, 1.0F}, {4, 1.0F}};
    for (const auto& p : pushed) {
        P(p.id).SetPathCosts(0.0F, p.estimate);
        heap.PushProvince(P(p.id));
        EXPECT_TRUE(P(p.id).IsInHeap());
    }
    std::vector<std::int32_t> popped;
    while (heap.GetCount() > 0) {
        CProvince& top = heap.PopProvince();
        EXPECT_FALSE(top.IsInHeap());
        popped.push_back(top.GetProvinceId());
    }
    EXPECT_EQ(popped, (std::vector<std::int32_t>{2, 4, 3, 1}));
    for (const auto& p : pushed) {
        P(p.id).SetPathCosts(0.0F, 0.0F);
    }
}

TEST_F(PathTest, TotalAttritionKeepsTheRunningTotalWhole)
{
    // An army of b crowds every province of the path: each 1,000 troops over the
    // province's support cost a foreign army 2% a month, so 30,000 over cost 60% and
    // 75,000 over 150%.
    Chain({1, 2, 3, 4});
    Row({1, 2, 3, 4});
    CTQPath path;
    ASSERT_TRUE(path.FindPath(nullptr, P(1), P(4)));
    CTQUnit& unit = MakeUnit(a_);
    std::vector<CDivision*> crowds;
    for (const std::int32_t id : {2, 3, 4}) {
        crowds.push_back(Station(b_, id).GetHead()->data);
    }
    const auto crowdOver = [&](float excess) {
        for (std::size_t i = 0; i < crowds.size(); ++i) {
            CMilitaryComposition troops;
            troops.SetCount(0, static_cast<int>(excess + P(static_cast<std::int32_t>(i) + 2).GetSupportLimit()));
            crowds[i]->SetTroops(troops);
        }
    };
    crowdOver(30000.0F);
    EXPECT_EQ(path.GetTotalAttrition(unit), 0);
    crowdOver(75000.0F);
    EXPECT_EQ(path.GetTotalAttrition(unit), 3); // 1, then 2, then 3
    P(3).SetTerrain(kTerrainRiver);             // 1% on water: 1, then 1.01, then 2.5
    EXPECT_EQ(path.GetTotalAttrition(unit), 2);
    P(4).SetTerrain(kTerrainRiver);             // 1, 1.01, 1.01
    EXPECT_EQ(path.GetTotalAttrition(unit), 1);
}

} // namespace
