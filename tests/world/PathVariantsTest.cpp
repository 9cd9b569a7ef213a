/** @file PathVariantsTest.cpp Tests of the kinds of path: land, safe land, land only, naval, safe naval, waterborne, friendly sea and transport. */
#include "ProvinceWorld.h"

#include "military/CTQUnitServer.h"
#include "world/CTQExploreLandPath.h"
#include "world/CTQFriendlySeaPath.h"
#include "world/CTQLandPath.h"
#include "world/CTQMecenatPath.h"
#include "world/CTQNavalPath.h"
#include "world/CTQPathHeap.h"
#include "world/CTQPort.h"
#include "world/CTQSafeLandPath.h"
#include "world/CTQSafeNavalPath.h"
#include "world/CTQTransportPath.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const std::vector<std::int32_t> kNoPath = {-1};

class PathVariantsTest : public ProvinceWorld {
protected:
    void SetUp() override
    {
        ProvinceWorld::SetUp();
        War(a_, b_);
    }
    void TearDown() override
    {
        EXPECT_EQ(GetPathHeap().GetCount(), 0);
        ProvinceWorld::TearDown();
    }

    /// The ids of a path, or {-1} when the search failed.
    static std::vector<std::int32_t> Route(CTQPath& path, const CTQUnit* unit, std::int32_t start,
                                           std::int32_t goal)
    {
        if (!path.FindPath(unit, P(start), P(goal))) {
            EXPECT_TRUE(path.IsEmpty());
            return {-1};
        }
        return Ids(path);
    }

    /// Sets the terrain of each province; to be called before linking them, as the
    /// loader reads terrains before neighbours.
    static void Terrain(std::int32_t terrain, std::initializer_list<std::int32_t> ids)
    {
        for (const std::int32_t id : ids) {
            P(id).SetTerrain(terrain);
        }
    }
};

TEST_F(PathVariantsTest, ALandPathTakesShipOnlyAtAShoreGoal)
{
    // 1 - 2 (ocean beside land) ; 3 ocean beside only the ocean 2.
    Terrain(kTerrainOcean, {2, 3});
    Link(1, 2);
    Link(2, 3);
    CTQUnit& unit = MakeUnit(a_);
    CTQLandPath path;
    // The shore goal passes and is entered.
    EXPECT_TRUE(path.Precheck(&unit, P(1), P(2)));
    EXPECT_EQ(Route(path, &unit, 1, 2), std::vector<std::int32_t>{2});
    // Open water is no goal; neither is land the unit may not enter: held by a
    // country it is not at war with and may not pass through.
    EXPECT_EQ(Route(path, &unit, 1, 3), kNoPath);
    Hold(c_, {4});
    Link(1, 4);
    EXPECT_FALSE(path.Precheck(&unit, P(1), P(4)));
    EXPECT_EQ(Route(path, &unit, 1, 4), kNoPath);
}

TEST_F(PathVariantsTest, ALandPathNeverFollowsARiverAndGoesOnlyWhereItMay)
{
    // 1 - 2 (river) - 3, and 1 - 4 (ocean) - 5 (lake) - 6 - 3.
    Terrain(kTerrainRiver, {2});
    Terrain(kTerrainOcean, {4});
    Terrain(kTerrainLake, {5});
    Chain({1, 2, 3});
    Chain({1, 4, 5, 6, 3});
    CTQUnit& unit = MakeUnit(a_);
    CTQLandPath path;
    EXPECT_EQ(Route(path, &unit, 1, 3), (std::vector<std::int32_t>{4, 5, 6, 3}));
    Hold(c_, {6});
    EXPECT_EQ(Route(path, &unit, 1, 3), kNoPath);
    // Nor through the null province, though it were land nobody holds.
    Terrain(kTerrainPlains, {0});
    Chain({1, 0, 3});
    EXPECT_EQ(Route(path, &unit, 1, 3), kNoPath);
}

TEST_F(PathVariantsTest, ARouteTheRulesAllowBoundsTheTravelTimeWithoutASearch)
{
    // 1 - 2 - 3 (mountains) beside 1 - 4 - 5 - 3; c holds 4.
    Terrain(kTerrainMountain, {3});
    Chain({1, 2, 3});
    Chain({1, 4, 5, 3});
    Hold(c_, {4});
    CTQUnit& unit = MakeUnit(a_);
    CTQLandPath path;
    const auto least = [&](std::int32_t start, std::int32_t goal, std::initializer_list<int> ids) {
        CList<int> route;
        for (const int id : ids) {
            route.AddTail(id);
        }
        return path.GetLeastTravelTime(&unit, P(start), P(goal), route);
    };
    // The step into the mountains at its cheapest (25) and one step more.
    EXPECT_EQ(least(1, 3, {2, 3}), 26);
    EXPECT_EQ(least(1, 3, {2, 3, 5}), 26); // the route may go on past the goal
    EXPECT_EQ(least(1, 3, {4, 5, 3}), 0);  // through a province the unit may not enter
    EXPECT_EQ(least(1, 3, {2}), 0);        // short of the goal
    EXPECT_EQ(least(1, 3, {3}), 0);        // not a step
    EXPECT_EQ(least(1, 3, {2, 5000, 3}), 0); // an id that names no province
    EXPECT_EQ(least(1, 3, {2, 1, 2, 3}), 26); // back through the start and on
    EXPECT_EQ(least(1, 2, {2}), 0);        // a neighbour's step is no search

    // The army's own path decides without a search only where it proves the answer.
    unit.GetPath().AddTail(2);
    unit.GetPath().AddTail(3);
    EXPECT_FALSE(CTQUnitServer::ArrivesWithin(unit, 1, 3, 26));
    EXPECT_TRUE(CTQUnitServer::ArrivesWithin(unit, 1, 3, 36)); // 10 + 25 days by search
    Hold(c_, {2, 5});
    // Nothing leads there any more: a failed search counts as one day.
    EXPECT_TRUE(CTQUnitServer::ArrivesWithin(unit, 1, 3, 6));
}

TEST_F(PathVariantsTest, ALandStepPaysForPovertyAndEnemies)
{
    CTQUnit& unit = MakeUnit(a_);
    CTQLandPath path;
    const AdjacencyRecord entry{2, 0, 0};
    // Level factor 0.25: 10 x 3.25, then x 5.
    EXPECT_FLOAT_EQ(path.StepCost(&unit, P(1), P(2), entry), 162.5F);
    P(2).SetLevelCounter(1); // 0.40: x (1 + 3 x 0.6) alone
    EXPECT_FLOAT_EQ(path.StepCost(&unit, P(1), P(2), entry), 28.0F);
    Station(b_, 2);
    EXPECT_FLOAT_EQ(path.StepCost(&unit, P(1), P(2), entry), 13.0F * 2.8F);
}

TEST_F(PathVariantsTest, APoorProvinceOnThePath)
{
    Chain({1, 2, 3});
    const CTQUnit& unit = MakeUnit(a_);
    CTQLandPath path;
    EXPECT_FALSE(path.HasPoorProvince());
    ASSERT_TRUE(path.FindPath(&unit, P(1), P(3)));
    EXPECT_TRUE(path.HasPoorProvince()); // factor 0.25
    P(2).SetLevelCounter(1);
    P(3).SetLevelCounter(1);
    EXPECT_FALSE(path.HasPoorProvince()); // 0.40 everywhere
}

TEST_F(PathVariantsTest, ASafeLandPathAvoidsEnemiesUnlessExiled)
{
    // 1 - 2 - 3 is short; 1 - 4 - 5 - 3 goes round. b's army stands in 2.
    Chain({1, 2, 3});
    Chain({1, 4, 5, 3});
    Station(b_, 2);
    CTQUnit& unit = MakeUnit(a_);
    CTQSafeLandPath safe;
    EXPECT_EQ(Route(safe, &unit, 1, 3), (std::vector<std::int32_t>{4, 5, 3}));
    EXPECT_EQ(Route(safe, &unit, 1, 2), std::vector<std::int32_t>{2}); // into the goal
    unit.SetExiled(true);
    EXPECT_EQ(Route(safe, &unit, 1, 3), (std::vector<std::int32_t>{2, 3}));
    unit.SetExiled(false);
    CTQLandPath land;
    EXPECT_EQ(Route(land, &unit, 1, 3), (std::vector<std::int32_t>{2, 3}));
    // A retreating army is no obstacle.
    P(2).GetFirstUnit()->SetRetreatMode(0);
    EXPECT_EQ(Route(safe, &unit, 1, 3), (std::vector<std::int32_t>{2, 3}));
}

TEST_F(PathVariantsTest, ALandOnlyPathNeverTouchesWater)
{
    Terrain(kTerrainOcean, {2});
    Chain({1, 2, 3});
    Chain({1, 4, 5, 6, 3});
    CTQExploreLandPath path;
    EXPECT_EQ(Route(path, nullptr, 1, 3), (std::vector<std::int32_t>{4, 5, 6, 3}));
    EXPECT_EQ(Route(path, nullptr, 1, 2), kNoPath);
    EXPECT_EQ(Route(path, nullptr, 2, 1), std::vector<std::int32_t>{1}); // from the sea to land
    // Nor the null province, though it were land and the shorter way.
    Terrain(kTerrainPlains, {0});
    Chain({1, 0, 3});
    EXPECT_EQ(Route(path, nullptr, 1, 3), (std::vector<std::int32_t>{4, 5, 6, 3}));
}

TEST_F(PathVariantsTest, AFleetLeavesAHarbourOnlyThroughItsSeaZone)
{
    // Harbour 1 lies between the seas 10 and 11, which both touch 12; 2 is another
    // harbour beside 1.
    Terrain(kTerrainOcean, {10, 11, 12});
    for (const std::int32_t sea : {10, 11}) {
        Link(1, sea);
        Link(sea, 12);
    }
    Link(1, 2);
    Link(2, 10);
    P(2).SetPort(new CTQPort);
    P(2).GetPort()->SetSeaZone(10);
    const CTQUnit& fleet = MakeUnit(a_);
    CTQNavalPath path;
    struct Case {
        std::int32_t seaZone;
        std::vector<std::int32_t> route;
    };
    const Case cases[] = {
        {10, {10, 12}},
        {11, {11, 12}},
        {99999, kNoPath}, // a harbour on no sea
        {2, kNoPath},     // nor on land; and never harbour to harbour
    };
    for (const Case& c : cases) {
        P(1).SetPort(new CTQPort);
        P(1).GetPort()->SetSeaZone(c.seaZone);
        EXPECT_EQ(Route(path, &fleet, 1, 12), c.route) << c.seaZone;
    }
    // Into a harbour from its sea.
    EXPECT_EQ(Route(path, &fleet, 12, 2), (std::vector<std::int32_t>{10, 2}));
}

TEST_F(PathVariantsTest, AFleetSailsOnlyWhereItMayAndTheSafeOneAvoidsEnemies)
{
    // 10 - 11 - 13 is short; 10 - 12 - 947 - 13 goes round; 20 a lake beside 13. The
    // water of 947 is closed to a country at war with the controller of 496.
    constexpr std::int32_t kPass = 947;
    P(kPass).SetProvinceId(kPass);
    Terrain(kTerrainOcean, {10, 11, 12, 13, kPass});
    Terrain(kTerrainLake, {20});
    Chain({10, 11, 13, 20});
    Chain({10, 12, kPass, 13});
    Station(b_, 11);
    CTQUnit& fleet = MakeUnit(a_);
    CTQNavalPath naval;
    CTQSafeNavalPath safe;
    EXPECT_EQ(Route(naval, &fleet, 10, 20), (std::vector<std::int32_t>{11, 13, 20}));
    EXPECT_EQ(Route(safe, &fleet, 10, 20), (std::vector<std::int32_t>{12, kPass, 13, 20}));
    EXPECT_EQ(Route(safe, &fleet, 10, 11), std::vector<std::int32_t>{11});
    P(496).SetProvinceId(496);
    P(496).LinkController(&c_);
    War(a_, c_);
    EXPECT_EQ(Route(safe, &fleet, 10, 20), kNoPath);
    EXPECT_EQ(Route(naval, &fleet, 10, kPass), kNoPath);
}

TEST_F(PathVariantsTest, ATransportCrossesTheSeaOnceAndNeverALake)
{
    // 1 | 10 ocean | 2 | 11 ocean | 3 ; 1 | 20 lake | 4.
    Terrain(kTerrainOcean, {10, 11});
    Terrain(kTerrainLake, {20});
    Chain({1, 10, 2, 11, 3});
    Chain({1, 20, 4});
    const CTQUnit& unit = MakeUnit(a_);
    CTQTransportPath path;
    EXPECT_EQ(Route(path, &unit, 1, 2), (std::vector<std::int32_t>{10, 2}));
    EXPECT_EQ(Route(path, &unit, 1, 3), kNoPath);
    EXPECT_EQ(Route(path, &unit, 1, 4), kNoPath);
    EXPECT_EQ(Route(path, &unit, 2, 3), (std::vector<std::int32_t>{11, 3}));
    EXPECT_EQ(Route(path, &unit, 1, 10), kNoPath); // water is no goal
    // Overland after landing is fine.
    Link(2, 5);
    EXPECT_EQ(Route(path, &unit, 1, 5), (std::vector<std::int32_t>{10, 2, 5}));
}

TEST_F(PathVariantsTest, TransportCostsAndEstimates)
{
    Terrain(kTerrainOcean, {10});
    Terrain(kTerrainLake, {11});
    Link(1, 10);
    Hold(b_, {3});
    const CTQUnit& unit = MakeUnit(a_);
    CTQTransportPath path;
    const AdjacencyRecord entry{0, 0, 0};
    EXPECT_FLOAT_EQ(path.StepCost(&unit, P(1), P(10), entry), 15.0F / 1.5F);
    EXPECT_FLOAT_EQ(path.StepCost(&unit, P(1), P(2), entry), 10.0F);
    EXPECT_FLOAT_EQ(path.StepCost(&unit, P(1), P(3), entry), 30.0F); // b's land

    P(9).SetCentrePoint({1100, 0}); // the goal, 1000 pixels east of every province
    struct Case {
        std::int32_t id;
        bool crossed;
        float estimate;
    };
    const Case cases[] = {
        {2, false, 12.0F / 10.0F}, // land before the crossing
        {3, false, 12.0F * 5.0F},  // an enemy's land
        {2, true, 12.0F},          // land after it
        {10, false, 2.0F / 1.5F},  // the sea
        {11, false, 2.0F / 1.5F},  // a lake is sea too
    };
    for (const Case& c : cases) {
        P(c.id).SetCentrePoint({100, 0});
        P(c.id).SetVisited(c.crossed);
        EXPECT_FLOAT_EQ(path.Heuristic(&unit, P(c.id), P(9)), c.estimate) << c.id;
        P(c.id).SetVisited(false);
    }

    // The crossing mark passes from the sea to the provinces reached from it.
    P(10).SetPredecessor(&P(1));
    path.OnStart(P(10));
    P(2).SetPredecessor(&P(10));
    path.OnStart(P(2));
    EXPECT_TRUE(P(10).IsVisited());
    EXPECT_TRUE(P(2).IsVisited());
}

TEST_F(PathVariantsTest, AWaterborneRoutePaysTenfoldForLand)
{
    Terrain(kTerrainOcean, {10, 11});
    CTQMecenatPath path;
    const AdjacencyRecord entry{0, 0, 0};
    EXPECT_FLOAT_EQ(path.StepCost(nullptr, P(10), P(11), entry), 10.0F);
    EXPECT_FLOAT_EQ(path.StepCost(nullptr, P(10), P(1), entry), 150.0F);
    EXPECT_FLOAT_EQ(path.StepCost(nullptr, P(1), P(2), entry), 100.0F);
}

TEST_F(PathVariantsTest, TheNearestFriendlySea)
{
    // 1 beside the seas 10 (b's fleet) and 11; 12 beyond 11. Every estimate is 0.
    Terrain(kTerrainOcean, {10, 11, 12});
    Link(1, 10);
    Link(1, 11);
    Link(11, 12);
    Station(b_, 10);
    CTQFriendlySeaPath path;
    path.SetCountryId(1);
    EXPECT_EQ(Route(path, nullptr, 1, 0), std::vector<std::int32_t>{11});
    path.SetCountryId(3);
    EXPECT_EQ(Route(path, nullptr, 1, 0), std::vector<std::int32_t>{10});
    EXPECT_EQ(Route(path, nullptr, 11, 0), std::vector<std::int32_t>{}); // the start passes
    path.SetCountryId(1);
    // From b's sea back over land to the free one.
    EXPECT_EQ(Route(path, nullptr, 10, 0), (std::vector<std::int32_t>{1, 11}));
}

TEST_F(PathVariantsTest, TheStartNeverTakesAPredecessor)
{
    // With no estimate the start's f stays 0. 3 is reached from 1 at once (75) and then
    // more cheaply through 2 (70); from 3 the start must not look unreached, or 1, 2 and
    // 3 would point at each other and the path would never end.
    TerrainCost[kTerrainMountain] = 6.0;
    Terrain(kTerrainOcean, {4});
    Terrain(kTerrainMountain, {3});
    Link(1, 2);
    Link(1, 3, 1);
    Link(2, 3);
    Link(2, 4);
    TerrainCost[kTerrainOcean] = 7.0; // 4 leaves the heap after 3
    CTQFriendlySeaPath path;
    path.SetCountryId(1);
    EXPECT_EQ(Route(path, nullptr, 1, 0), (std::vector<std::int32_t>{2, 4}));
}

} // namespace
