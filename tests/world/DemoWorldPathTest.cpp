/** @file DemoWorldPathTest.cpp Paths on the demo world: land routes where land leads, fleets within their sea. */
#include "data/DataPath.h"
#include "data/FatalError.h"
#include "military/CTQUnit.h"
#include "world/CGameMapProvince.h"
#include "world/CProvince.h"
#include "world/CTQExploreLandPath.h"
#include "world/CTQNavalPath.h"
#include "world/CTQPathHeap.h"
#include "world/MapLoader.h"
#include "world/ProvinceTable.h"
#include "world/TerrainTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace {

// Highest province id; the loops run from 1 up to and including it.
constexpr std::int32_t kLastProvince = 1003;

/// The demo world as the game loads it at start-up: terrain costs, boxes, neighbours
/// and the province list. Loaded once for the suite.
class DemoWorldPathTest : public ::testing::Test {
protected:
    // The data folder is chosen before anything is loaded. The loaders report failure by throwing,
    // so the fatal error text is added to the message to show the cause.
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(UseDataFolder(BRANNOCH_DEMO_DATA));
        ASSERT_NO_THROW(LoadTerrainTable()) << GetFatalErrorText();
        ASSERT_NO_THROW(LoadMapFiles()) << GetFatalErrorText();
    }
    // Releases the terrain table last, the reverse of the order in which the data was loaded.
    static void TearDownTestSuite()
    {
        CloseProvinceListFile();
        DeleteProvinceTable();
        UnloadTerrainTable();
    }

    // The pointer is not checked, so the id must be one the loaded table holds.
    static CProvince& P(std::int32_t id) { return *GetProvince(id); }

    /// The provinces a plain search reaches from the start, stepping along movement
    /// neighbours into those that pass the test; the start always counts.
    template <typename Passable>
    static std::vector<bool> Reach(std::int32_t start, Passable passable)
    {
        // One slot more than the highest id, so ids index it directly and slot 0 stays unused.
        std::vector<bool> reached(static_cast<std::size_t>(kLastProvince) + 1, false);
        std::deque<std::int32_t> open{start};
        reached[static_cast<std::size_t>(start)] = true;
        while (!open.empty()) {
            // The reference points to the province, not into the queue, so it stays valid after
            // pop_front.
            const CProvince& province = P(open.front());
            open.pop_front();
            for (const AdjacencyRecord& record : province.GetMovementNeighbours()) {
                const auto id = static_cast<std::int32_t>(record.neighbour);
                if (!reached[static_cast<std::size_t>(id)] && passable(P(id))) {
                    // Marked when queued, not when taken out, so a province with several reached
                    // neighbours enters the queue once.
                    reached[static_cast<std::size_t>(id)] = true;
                    open.push_back(id);
                }
            }
        }
        return reached;
    }

    /// The path runs from the start through movement neighbours to the goal, and each
    /// province of it passes the test.
    template <typename Passable>
    static void ExpectChain(const CTQPath& path, std::int32_t start, std::int32_t goal, Passable passable)
    {
        // The path does not contain its start, so its first province is checked against the start.
        // An empty path leaves previous there and passes only if start and goal are the same.
        const CProvince* previous = &P(start);
        for (const CProvince* province : path) {
            EXPECT_TRUE(previous->IsAdjacentTo(province->GetProvinceId()))
                << previous->GetProvinceId() << " to " << province->GetProvinceId();
            EXPECT_TRUE(passable(*province)) << province->GetProvinceId();
            previous = province;
        }
        EXPECT_EQ(previous->GetProvinceId(), goal);
    }

    static std::vector<std::int32_t> Where(bool (*test)(const CProvince&))
    {
        std::vector<std::int32_t> ids;
        for (std::int32_t id = 1; id <= kLastProvince; ++id) {
            if (test(P(id))) {
                ids.push_back(id);
            }
        }
        return ids;
    }

    /// Every step-th of the ids, from an offset.
    static std::vector<std::int32_t> Sample(const std::vector<std::int32_t>& ids, std::size_t step,
                                            std::size_t offset = 0)
    {
        std::vector<std::int32_t> sample;
        // The remainder keeps the first index within one step. Sample(ids, 41, 7) takes the
        // indexes 7, 48, 89 and so on.
        for (std::size_t i = offset % step; i < ids.size(); i += step) {
            sample.push_back(ids[i]);
        }
        return sample;
    }
};

bool IsLand(const CProvince& province)
{
    return !province.IsWater();
}

bool IsSea(const CProvince& province)
{
    return province.IsSea();
}

TEST_F(DemoWorldPathTest, ALandRouteExistsExactlyWhereLandLeads)
{
    const std::vector<std::int32_t> land = Where(IsLand);
    ASSERT_GT(land.size(), 300U);
    struct Pair {
        std::int32_t start;
        std::int32_t goal;
    };
    // The fixed pairs come first. Pairs with the same start stand together, which lets the loop
    // below reuse its search.
    std::vector<Pair> pairs = {{496, 741}, {496, 742}, {495, 744}};
    const std::vector<std::int32_t> goals = Sample(land, 23);
    for (const std::int32_t start : Sample(land, 41, 7)) {
        for (const std::int32_t goal : goals) {
            pairs.push_back({start, goal});
        }
    }

    // One object serves every search, so a route left over from an earlier pair would show up in
    // the checks of the next.
    CTQExploreLandPath path;
    int found = 0;
    // No province has the id -1, so the first pair always runs Reach; after that it runs only when
    // the start changes.
    std::int32_t reachStart = -1;
    std::vector<bool> reached;
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(std::to_string(pair.start) + " to " + std::to_string(pair.goal));
        if (pair.start != reachStart) {
            reached = Reach(pair.start, IsLand);
            reachStart = pair.start;
        }
        // A search from a province to itself must find nothing. The samples contain such a pair:
        // index 253 is both 7 + 6 * 41 and 11 * 23.
        const bool expected = pair.start != pair.goal && IsLand(P(pair.goal))
                              && reached[static_cast<std::size_t>(pair.goal)];
        ASSERT_EQ(path.FindPath(nullptr, P(pair.start), P(pair.goal)), expected);
        if (expected) {
            ExpectChain(path, pair.start, pair.goal, IsLand);
            ++found;
        } else {
            // A failed search must also clear the route found before it.
            EXPECT_TRUE(path.IsEmpty());
        }
    }
    // Guards against a run in which no pair had a route, where ExpectChain would never have been
    // called.
    EXPECT_GT(found, 0);
    // The searches share one heap, and each has to leave it empty for the next, whether it found a
    // route or not.
    EXPECT_EQ(GetPathHeap().GetCount(), 0);
}

TEST_F(DemoWorldPathTest, AFleetThatMayGoAnywhereJoinsEverySeaOfOneBody)
{
    const std::vector<std::int32_t> seas = Where(IsSea);
    ASSERT_GT(seas.size(), 50U);
    const CTQUnit fleet;
    CTQNavalPath path;
    const std::vector<std::int32_t> goals = Sample(seas, 7, 3);
    for (const std::int32_t start : Sample(seas, 13)) {
        // The plain search over sea provinces gives the expected answer for all goals of this
        // start, so it runs once per start.
        const std::vector<bool> body = Reach(start, IsSea);
        for (const std::int32_t goal : goals) {
            // The two samples can overlap: index 52 is both 4 * 13 and 3 + 7 * 7. Such a pair is
            // skipped here, unlike in the land test.
            if (goal == start) {
                continue;
            }
            SCOPED_TRACE(std::to_string(start) + " to " + std::to_string(goal));
            const bool expected = body[static_cast<std::size_t>(goal)];
            // A goal in another body of water must be refused, so the test covers both the routes
            // that exist and those that do not.
            ASSERT_EQ(path.FindPath(&fleet, P(start), P(goal)), expected);
            if (expected) {
                ExpectChain(path, start, goal, IsSea);
            }
        }
    }
    EXPECT_EQ(GetPathHeap().GetCount(), 0);
}

} // namespace
