/** @file CGameMapTest.cpp Tests of the game map: the router's game-map receiver, the walk over the province slots, the repaints. */
#include "world/CGameMap.h"

#include "ProvinceEventWorld.h"
#include "events/CScheduler.h"
#include "events/ClockEvents.h"
#include "events/GenericEvents.h"
#include "events/ProvinceEvents.h"
#include "events/SystemReceivers.h"
#include "world/MapDisplay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Calls made through the callbacks, in order. At namespace scope, so the lambdas can write to it
// without a capture.
std::vector<std::string> g_calls;

class GameMapTest : public ProvinceEventWorld {
protected:
    void SetUp() override
    {
        ProvinceEventWorld::SetUp();
        g_calls.clear();
        SetMapDisplay({[] { g_calls.emplace_back("refresh"); }, [] { g_calls.emplace_back("invalidate"); }});
    }
    void TearDown() override
    {
        // The callbacks and receivers are global and would outlast the test, so they are taken
        // down before the base fixture clears the world.
        SetMapDisplay({});
        ResetSystemReceivers();
        SetGameRunning(false);
        ProvinceEventWorld::TearDown();
    }

    /// An event addressed to the system.
    template <class E>
    static E SystemEvent(std::uint32_t type)
    {
        E event;
        event.SetType(type);
        event.SetReceiver(kSystemId);
        return event;
    }
};

TEST_F(GameMapTest, TheMapIsTheRoutersReceiverWhileItExists)
{
    EXPECT_FALSE(GetSystemReceivers().gameMap);
    CGameMap* map = CreateGameMap();
    EXPECT_STREQ(map->GetName(), "d");
    // A second create returns the map that exists and does not replace it.
    EXPECT_EQ(CreateGameMap(), map);
    EXPECT_TRUE(GetSystemReceivers().gameMap);
    DeleteGameMap();
    EXPECT_EQ(GetGameMap(), nullptr);
    EXPECT_FALSE(GetSystemReceivers().gameMap);
}

// Every slot asks for its due construction on the day; the requests queue in the order
// the slots saw the day.
TEST_F(GameMapTest, ADayReachesSlots0To1003InOrderAndGoesOnToTheGlobalData)
{
    const CProvinceImprovementType& church = Improvement(26, "construction_time = 0");
    // Construction starts in all slots, the border pseudo-provinces included, so that a walk going
    // past 1003 would show up as extra requests.
    for (std::int32_t id = 0; id < kProvinceSlotCount; ++id) {
        Province(id, &a_).StartConstruction(church);
    }
    CreateScheduler();
    // Must exist before the event is processed: the map itself is the receiver through which the
    // router reaches the provinces.
    CGameMap map;
    SetGameRunning(true);
    SystemReceivers& receivers = GetSystemReceivers();
    receivers.game.hasStarted = [] { return true; };
    receivers.global = [](CTQEvent* event) {
        g_calls.push_back("global " + std::to_string(event->GetType()));
        return 0;
    };

    CTQTimerEvent day = SystemEvent<CTQTimerEvent>(CTQEVT_TIMER_DAY);
    EXPECT_EQ(day.Process(), 0);

    // Exactly one entry shows that the day was passed on once and that it repainted nothing.
    EXPECT_EQ(g_calls, std::vector<std::string>{"global 22"});
    std::vector<std::int32_t> asked;
    // Pop hands over the event, which is deleted here, and returns null once the queue is empty.
    while (CTQEvent* event = GetScheduler()->Pop()) {
        // Copied into its own event type to read the first number, the id of the province that
        // asks.
        asked.push_back(CTQIntIntEvent(*event).Get(CTQIntIntEventData::first));
        delete event;
    }
    ASSERT_EQ(asked.size(), static_cast<std::size_t>(kProvinceCount));
    for (std::int32_t id = 0; id < kProvinceCount; ++id) {
        EXPECT_EQ(asked[static_cast<std::size_t>(id)], id);
    }
    DeleteScheduler();
}

TEST_F(GameMapTest, TheFirstProvinceToConsumeAnEventEndsTheWalk)
{
    CGameMap map;
    for (std::int32_t id = 0; id < 3; ++id) {
        Province(id, &a_).SetRevoltRisk(5);
    }
    auto change = SystemEvent<CTQProvinceIncomeEvent>(CTQEVT_CHANGE_PROVINCE_RRISK);
    change.Set(CTQProvinceIncomeData::amount, 2.0F);
    // The result of the province that consumed the event comes back unchanged. Province 0 goes
    // from 5 to 5 + 2 = 7 and the walk stops before province 1.
    EXPECT_EQ(map.HandleEvent(&change), 3);
    EXPECT_EQ(GetProvince(0)->GetRevoltRisk(), 7);
    EXPECT_EQ(GetProvince(1)->GetRevoltRisk(), 5);
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(GameMapTest, ANewMonthRepaintsAndRedrawsTheMapARefreshOnlyRepaints)
{
    CGameMap map;
    auto month = SystemEvent<CTQTimerEvent>(CTQEVT_TIMER_MONTH);
    EXPECT_EQ(map.HandleEvent(&month), 0);
    // The order counts: the map is repainted before the screen is told to redraw it.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"refresh", "invalidate"}));
    g_calls.clear();
    auto refresh = SystemEvent<CTQGenericEvent>(CTQEVT_REFRESHMAP);
    EXPECT_EQ(map.HandleEvent(&refresh), 0);
    EXPECT_EQ(g_calls, std::vector<std::string>{"refresh"});
    g_calls.clear();
    auto tick = SystemEvent<CTQGenericEvent>(CTQEVT_TIMER_TICK_LOOP);
    // An event the map has no repaint for returns 0 as well, so only the recorded calls tell the
    // cases apart.
    EXPECT_EQ(map.HandleEvent(&tick), 0);
    EXPECT_TRUE(g_calls.empty());
}

} // namespace
