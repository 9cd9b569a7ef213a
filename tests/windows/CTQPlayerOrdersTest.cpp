/** @file CTQPlayerOrdersTest.cpp Tests of the local player's move orders by the right button: where they may go, with and without Shift, over the panel and the mini map, by sea, and the mark they leave. */
#include "PlayerWorld.h"

#include "core/CTQStaticObject.h"
#include "events/ClockEvents.h"
#include "events/CTQInputEvent.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/MakeEvent.h"
#include "events/UnitEvents.h"
#include "graphics/CMiniMap.h"
#include "support/BitmapBytes.h"
#include "support/StandInVideo.h"
#include "widgets/CInterface.h"
#include "widgets/CMessageBox.h"
#include "widgets/CNavalTransportConfirmDialog.h"

#include <vector>

namespace {

/// The unit server's place: the move orders it receives.
class OrderServer : public CTQStaticObject {
public:
    struct Order {
        CTQID unit;
        std::uint32_t destination;
        bool replace;
        bool operator==(const Order&) const = default;
    };
    int HandleEvent(CTQEvent* event) override
    {
        if (event->GetType() == CTQEVT_UNITMOVE_ADD_DEST) {
            const CTQUnitMoveAddDestEvent order(*event);
            orders.push_back({order.Get(CTQUnitMoveAddDestEventData::unit),
                              order.Get(CTQUnitMoveAddDestEventData::destination),
                              order.Get(CTQUnitMoveAddDestEventData::replace) != 0});
        }
        return 0;
    }
    std::vector<Order> orders;
};

OrderServer g_server;

/// Land 1 - 2 - 3 in a row, 3 by the sea 5 to 6 beyond it, 7 a river, 8 a lake, every
/// other tile of the map land 2; the player's army in 1; the interface with a panel 200
/// pixels high and the mini map of a 100 x 100 picture at (92, 670).
class OrdersTest : public PlayerWorld {
protected:
    void SetUp() override
    {
        PlayerWorld::SetUp();
        ASSERT_TRUE(video_.Ok());
        GetProvince(5)->SetTerrain(kTerrainOcean);
        GetProvince(7)->SetTerrain(kTerrainRiver);
        GetProvince(8)->SetTerrain(kTerrainLake);
        Chain({1, 2, 3, 5, 6});
        folder_.Write("gfx/interface/top.bmp", FlatGreyPicture(200, 1));
        folder_.Write("gfx/interface/minimap.bmp", FlatGreyPicture(100, 1));
        folder_.Write("config/text.csv", "RIKTIGTERRA;Not there;;;;;;;;;;x\r\n");
        CreateTextDatabase()->LoadTextDatabase(0);
        CreateInterface();
        GetInterface()->LoadFrameBitmaps();
        CreateMiniMap();
        WriteMap(2, {{Map(300, 100), 1}, {Map(400, 100), 3}, {Map(500, 100), 5}, {Map(600, 100), 6},
                     {Map(700, 100), 7}, {Map(800, 100), 8}, {Map(900, 100), 0}, {GetMiniMap()->ScreenToMap(142, 720), 3}});
        SetServerLookup([]() -> CTQStaticObject* { return &g_server; });
        g_server.orders.clear();
        army_ = &Army(*player_, 1);
        player_->SelectUnit(*army_);
        PlayedSounds().clear();
    }
    void TearDown() override
    {
        // The naval question still on screen goes before the interface.
        player_->ShowConfirmDialog(nullptr);
        SetServerLookup(nullptr);
        DeleteMiniMap();
        DeleteInterface();
        PlayerWorld::TearDown();
    }

    /// The right button released at the point, the mouse there too.
    int RightClick(std::int32_t x, std::int32_t y, std::uint32_t type = CTQEVT_MOUSERBUP)
    {
        GetInputState().current = {x, y};
        return Release(x, y, type);
    }
    /// The right button's release as the event tells it, wherever the mouse is now.
    int Release(std::int32_t x, std::int32_t y, std::uint32_t type = CTQEVT_MOUSERBUP)
    {
        auto event = MakeEvent<CTQInputEvent>(type, player_->GetId());
        event->Set(CTQInputEventData::x, x);
        event->Set(CTQInputEventData::y, y);
        return player_->IssueMoveOrder(event.get());
    }
    std::vector<OrderServer::Order> Orders(std::uint32_t destination, bool replace) const
    {
        return {{army_->GetId(), destination, replace}};
    }

    StandInVideo video_{1024, 768};
    CTQUnit* army_ = nullptr;
};

TEST_F(OrdersTest, WithoutShiftTheOrderReplacesThePathWithTheMoveSoundAndWithShiftItIsAddedSilently)
{
    EXPECT_EQ(RightClick(400, 100), 3);
    EXPECT_EQ(g_server.orders, Orders(3, true));
    EXPECT_EQ(PlayedSounds(), std::vector<int>{34});

    g_server.orders.clear();
    PlayedSounds().clear();
    GetInputState().shiftHeld = true;
    EXPECT_EQ(RightClick(400, 100), 3);
    EXPECT_EQ(g_server.orders, Orders(3, false));
    EXPECT_TRUE(PlayedSounds().empty());
}

TEST_F(OrdersTest, TheSeaTheLakeAndNoProvinceRefuseTheOrderWithTheErrorSound)
{
    for (const std::int32_t x : {500, 800}) {
        PlayedSounds().clear();
        EXPECT_EQ(RightClick(x, 100), 3) << x;
        EXPECT_EQ(PlayedSounds(), std::vector<int>{27}) << x;
    }
    // The event's point decides, not where the mouse has gone since.
    PlayedSounds().clear();
    GetInputState().current = {400, 100};
    EXPECT_EQ(Release(500, 100), 3);
    EXPECT_EQ(PlayedSounds(), std::vector<int>{27});
    EXPECT_EQ(GetInterface()->GetWindows().GetCount(), 0U) << "the sea and the lake say nothing";
    EXPECT_TRUE(g_server.orders.empty());

    // Where no province lies the player is told so.
    PlayedSounds().clear();
    EXPECT_EQ(RightClick(900, 100), 3);
    EXPECT_EQ(PlayedSounds(), std::vector<int>{27});
    EXPECT_EQ(GetInterface()->GetWindows().GetCount(), 1U);
    EXPECT_TRUE(g_server.orders.empty());
}

TEST_F(OrdersTest, ThePanelTakesNoOrderAndTheMiniMapOrdersWhereItShows)
{
    EXPECT_EQ(RightClick(100, 50), 0);
    EXPECT_EQ(RightClick(400, 100, CTQEVT_MOUSELBUP), 0);
    EXPECT_TRUE(g_server.orders.empty());
    EXPECT_EQ(RightClick(142, 720), 3);
    EXPECT_EQ(g_server.orders, Orders(3, true));
}

TEST_F(OrdersTest, ALandPathOverWaterAsksForShipsAndOrdersNothing)
{
    EXPECT_EQ(RightClick(600, 100), 3);
    EXPECT_TRUE(g_server.orders.empty());
    EXPECT_NE(dynamic_cast<CNavalTransportConfirmDialog*>(player_->GetConfirmDialog()), nullptr);
}

TEST_F(OrdersTest, WithShiftAMarchingArmysPathStartsAtItsNextProvince)
{
    // Marching by 4 to 6: from its next province the way to 6 needs no ships.
    Link(4, 6);
    CList<int> path;
    path.AddTail(4);
    path.AddTail(6);
    army_->SetPath(true, path);
    GetInputState().shiftHeld = true;
    EXPECT_EQ(RightClick(600, 100), 3);
    EXPECT_EQ(player_->GetConfirmDialog(), nullptr);
    EXPECT_EQ(g_server.orders, Orders(6, false));
}

TEST_F(OrdersTest, TheRightReleaseThroughTheHandlerOrdersWhileAnArmysWindowIsShownAndOnlyThen)
{
    // The army, the armies and the reorganisation windows give move orders the first
    // turn; the last two are shown for two armies, which both go.
    CTQUnit& second = Army(*player_, 1);
    struct Case {
        std::uint32_t window;
        bool two;
        bool orders;
    };
    for (const Case c : {Case{6, false, true}, Case{7, true, true}, Case{8, true, true}, Case{5, false, false},
                         Case{0, false, false}}) {
        g_server.orders.clear();
        player_->GetSelectedUnits().DeselectAll();
        player_->SelectUnit(*army_);
        if (c.two) {
            player_->SelectUnit(second);
        }
        player_->ShowWindow(c.window, 1);
        const std::uint32_t before = GetDisplayList()->GetCount();
        GetInputState().current = {400, 100};
        auto event = MakeEvent<CTQInputEvent>(CTQEVT_MOUSERBUP, player_->GetId());
        event->Set(CTQInputEventData::x, 400);
        event->Set(CTQInputEventData::y, 100);
        const int answer = player_->HandleEvent(event.get());
        if (c.orders) {
            std::vector<OrderServer::Order> expected = Orders(3, true);
            if (c.two) {
                expected.push_back({second.GetId(), 3, true});
            }
            EXPECT_EQ(answer, 3) << c.window;
            EXPECT_EQ(g_server.orders, expected) << c.window;
        } else {
            EXPECT_EQ(answer, 0) << c.window;
            EXPECT_TRUE(g_server.orders.empty()) << c.window;
            EXPECT_EQ(GetDisplayList()->GetCount(), before) << c.window << ": no order's mark";
        }
    }
}

TEST_F(OrdersTest, TheMarkOfAnOrderLeavesTheDisplayListWhenItsRunEnds)
{
    const std::uint32_t before = GetDisplayList()->GetCount();
    RightClick(400, 100);
    RightClick(400, 100);
    EXPECT_EQ(GetDisplayList()->GetCount(), before + 1) << "one mark, the newest order's";
    // 21 frames of 4 ticks.
    CTQAnimTickEvent tick;
    tick.SetType(CTQEVT_TICK_ANIMATIONS);
    tick.Set(CTQAnimTickEventData::ticks, 21 * 4);
    GetDisplayList()->HandleEvent(&tick);
    EXPECT_EQ(GetDisplayList()->GetCount(), before);
}

} // namespace
