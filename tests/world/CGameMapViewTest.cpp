/** @file CGameMapViewTest.cpp Tests of the map view: centring, conversions, zoom, selection, scrolling and the mini map's points. */
#include "world/CGameMap.h"

#include "core/LocalPlayerState.h"
#include "events/CTQInputEvent.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/SystemReceivers.h"
#include "support/StandInVideo.h"
#include "world/CProvince.h"
#include "world/MapDisplay.h"
#include "world/MapModeRecord.h"
#include "world/ProvinceTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_calls;
CPoint g_mouse;

/// A 1024 x 768 screen; the plain map made on it shows 832 x 768 from x 192.
class GameMapViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(video_.Ok());
        CGameMapBase::ResetMapView();
        CGameMap::ResetMapState();
        g_calls.clear();
        g_mouse = {512, 384};
        SetMapDisplay({[] { g_calls.emplace_back("refresh"); }, [] { g_calls.emplace_back("invalidate"); }});
        CGameMap::SetMouseQuery([] { return g_mouse; });
    }
    void TearDown() override
    {
        CGameMap::SetMouseQuery(nullptr);
        SetMapDisplay({});
        SetLocalPlayerQuery(nullptr);
        DeleteProvinceTable();
        CGameMapBase::ResetMapView();
        CGameMap::ResetMapState();
        ResetSystemReceivers();
    }

    static void Key(CGameMap& map, std::int32_t code)
    {
        CTQInputEvent key;
        key.SetType(CTQEVT_KEYUP);
        key.Set(CTQInputEventData::code, code);
        EXPECT_EQ(map.HandleInput(&key), 0);
    }
    static void Tick(CGameMap& map)
    {
        CTQGenericEvent tick;
        tick.SetType(CTQEVT_TIMER_TICK_LOOP);
        EXPECT_EQ(map.HandleEvent(&tick), 0);
    }

    StandInVideo video_{1024, 768};
};

/// A map whose decoder finds province 7 wherever it looks.
class LookupMap : public CGameMap {
public:
    std::int32_t GetIdAt(std::int32_t, std::int32_t, std::int32_t) override { return 7; }
};

struct PointCase {
    std::int32_t x;
    std::int32_t y;
    std::int32_t zoom;
    CPoint centre;
    CPoint origin;
};

TEST_F(GameMapViewTest, CentringKeepsTheViewOnTheMapAndItsOriginOnWholeTiles)
{
    EXPECT_EQ(CGameMapBase::GetViewOrigin().x, 8816);
    EXPECT_EQ(CGameMapBase::GetViewOrigin().y, 2600);
    CGameMap map;
    const Windows::RECT& display = CGameMapBase::GetDisplayRect();
    EXPECT_EQ(display.left, 192);
    EXPECT_EQ(display.top, 0);
    EXPECT_EQ(display.right, 1024);
    EXPECT_EQ(display.bottom, 768);
    const PointCase cases[] = {
        {0, 0, 0, {416, 384}, {0, 0}},
        {9471, 6015, 0, {9055, 5631}, {8608, 5216}},
        {4000, 3000, 0, {4000, 3000}, {3584, 2592}},
        // At zoom 2 the origin is a multiple of 128.
        {5000, 3000, 2, {5000, 3000}, {3328, 1408}},
        {0, 6015, 1, {832, 5247}, {0, 4416}},
    };
    for (const PointCase& c : cases) {
        CGameMapBase::SetMapZoom(c.zoom);
        EXPECT_EQ(CGameMapBase::CenterMapOn(c.x, c.y), 1);
        const CPoint centre = CGameMapBase::GetViewCentre();
        const CPoint origin = CGameMapBase::GetViewOrigin();
        EXPECT_EQ(centre.x, c.centre.x) << c.x << ", " << c.y;
        EXPECT_EQ(centre.y, c.centre.y) << c.x << ", " << c.y;
        EXPECT_EQ(origin.x, c.origin.x) << c.x << ", " << c.y;
        EXPECT_EQ(origin.y, c.origin.y) << c.x << ", " << c.y;
    }
    // A scroll is a centring on the moved centre.
    CGameMapBase::SetMapZoom(0);
    CGameMapBase::CenterMapOn(4000, 3000);
    CGameMapBase::ScrollMap(-32, 64);
    EXPECT_EQ(CGameMapBase::GetViewCentre().x, 3968);
    EXPECT_EQ(CGameMapBase::GetViewCentre().y, 3064);
}

TEST_F(GameMapViewTest, TheDisplayRectangleComesToMultiplesOf16AndTheViewTakesTheGivenCorners)
{
    CGameMapBase::SetDisplayRect(197, 5, 1030, 770);
    for (const Windows::RECT* rect : {&CGameMapBase::GetDisplayRect(), &CGameMapBase::GetFirstDisplayRect()}) {
        EXPECT_EQ(rect->left, 192);
        EXPECT_EQ(rect->top, 0);
        EXPECT_EQ(rect->right, 1024);
        EXPECT_EQ(rect->bottom, 768);
    }
    CGameMap map;
    // The far corner's x is cut to whole tiles, its y grown to them.
    const CPoint corner{576, 32};
    const CPoint far{990, 250};
    map.ResetMap(&corner, &far);
    const Windows::RECT& display = CGameMapBase::GetDisplayRect();
    EXPECT_EQ(display.left, 576);
    EXPECT_EQ(display.top, 32);
    EXPECT_EQ(display.right, 960);
    EXPECT_EQ(display.bottom, 256);
    EXPECT_EQ(CGameMapBase::GetMapZoom(), 0);
    EXPECT_EQ(g_calls, std::vector<std::string>{"invalidate"});
}

TEST_F(GameMapViewTest, ConversionsGoEastOverTheSeamAndHoldTheirPointsOnTheMap)
{
    CGameMap map;
    CGameMapBase::CenterMapOn(9471, 6015); // origin (8608, 5216)
    CPoint at;
    // The point east of the seam: 10 - 8608 + 9472 = 874 from the corner.
    EXPECT_FALSE(CGameMapBase::MapToScreen(10, 5300, at));
    EXPECT_EQ(at.x, 1066);
    EXPECT_EQ(at.y, 84);
    EXPECT_TRUE(CGameMapBase::MapToScreen(8700, 5300, at));
    EXPECT_EQ(at.x, 284);
    EXPECT_EQ(at.y, 84);
    EXPECT_TRUE(CGameMapBase::MapToView(8700, 5300, at));
    EXPECT_EQ(at.x, 92);
    EXPECT_EQ(at.y, 84);
    EXPECT_FALSE(CGameMapBase::MapToView(10, 5300, at));
    // The view's right edge lies outside it.
    EXPECT_TRUE(CGameMapBase::MapToView(8608 + 831, 5300, at));
    EXPECT_FALSE(CGameMapBase::MapToView(8608 + 832, 5300, at));
    CGameMapBase::MapToScreenClamped(8700, 100, at);
    EXPECT_EQ(at.x, 284);
    EXPECT_EQ(at.y, 0);

    CGameMapBase::CenterMapOn(0, 0);
    struct Case {
        CPoint screen;
        CPoint map;
    };
    const Case cases[] = {
        {{292, 50}, {100, 50}},
        // Left of the display: west of the origin, round the seam.
        {{100, 50}, {9380, 50}},
        {{300, -20}, {108, 0}},
        {{300, 7000}, {108, 6016}},
    };
    for (const Case& c : cases) {
        const CPoint point = CGameMapBase::ScreenToMap(c.screen.x, c.screen.y);
        EXPECT_EQ(point.x, c.map.x) << c.screen.x << ", " << c.screen.y;
        EXPECT_EQ(point.y, c.map.y) << c.screen.x << ", " << c.screen.y;
    }
    // A point west of the seam counts from the east: with the view at the west edge it
    // lies a map's width away.
    EXPECT_FALSE(CGameMapBase::MapToScreen(-10, 50, at));
    EXPECT_EQ(at.x, 9462 + 192);
    CGameMapBase::SetMapZoom(1);
    EXPECT_EQ(CGameMapBase::ScreenToMap(292, 50).x, 200);
}

TEST_F(GameMapViewTest, ZoomStepsBetweenTheMapsThreeZoomsAndRedrawsTheMap)
{
    CGameMap map;
    EXPECT_EQ(map.ZoomIn(), 0);
    EXPECT_EQ(map.ZoomOut(), 1);
    EXPECT_EQ(map.ZoomOut(), 1);
    EXPECT_EQ(CGameMapBase::GetMapZoom(), 2);
    EXPECT_EQ(map.ZoomOut(), 0);
    EXPECT_EQ(map.ZoomIn(), 1);
    EXPECT_EQ(CGameMapBase::GetMapZoom(), 1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"invalidate", "invalidate", "invalidate"}));
    // The origin follows the zoom at once.
    EXPECT_EQ(CGameMapBase::GetViewOrigin().x % 64, 0);

    // A display wider than half the map cannot zoom out.
    const CPoint corner{0, 0};
    const CPoint far{4768, 768};
    map.ResetMap(&corner, &far);
    EXPECT_EQ(map.ZoomOut(), 0);
}

TEST_F(GameMapViewTest, SelectingAProvinceRepaintsOnlyWhenTheSelectionChanges)
{
    CGameMap map;
    EXPECT_EQ(GetSelectedProvince(), 1);
    EXPECT_EQ(map.SelectProvince(0), 0);
    EXPECT_EQ(map.SelectProvince(1), 0);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(map.SelectProvince(5), 1);
    EXPECT_EQ(GetSelectedProvince(), 5);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"refresh", "invalidate"}));
    EXPECT_EQ(map.SelectProvince(5), 0);
    g_calls.clear();
    map.ClearSelectedProvince();
    EXPECT_EQ(GetSelectedProvince(), 0);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"invalidate", "refresh"}));
    g_calls.clear();
    map.ClearSelectedProvince();
    EXPECT_TRUE(g_calls.empty());
    // Below the map nothing is selected; the plain map finds no province anywhere.
    CGameMapBase::CenterMapOn(0, 6015);
    EXPECT_EQ(map.SelectProvinceAtScreen(500, 300), 0);
    LookupMap lookup;
    EXPECT_EQ(lookup.SelectProvinceAtScreen(500, 767 + 6016), 0);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(lookup.SelectProvinceAtScreen(500, 300), 1);
    EXPECT_EQ(GetSelectedProvince(), 7);
}

TEST_F(GameMapViewTest, TheKeysAndTheMouseAtAnEdgeScrollOneStepAtTheNextTick)
{
    CGameMap map;
    struct Case {
        std::int32_t key; ///< 0: none
        CPoint mouse;
        std::int32_t zoom;
        CPoint moved;
    };
    const Case cases[] = {
        {1, {512, 384}, 0, {0, -32}},  {2, {512, 384}, 0, {0, 32}},  {3, {512, 384}, 0, {-32, 0}},
        {4, {512, 384}, 1, {64, 0}},   {0, {0, 384}, 0, {-32, 0}},   {0, {1023, 767}, 0, {32, 32}},
        {0, {512, 384}, 0, {0, 0}},    {82, {512, 384}, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        CGameMapBase::SetMapZoom(c.zoom);
        CGameMapBase::CenterMapOn(4096, 3072);
        const CPoint before = CGameMapBase::GetViewCentre();
        g_mouse = c.mouse;
        if (c.key != 0) {
            Key(map, c.key);
        }
        Tick(map);
        EXPECT_EQ(CGameMapBase::GetViewCentre().x - before.x, c.moved.x) << c.key << " " << c.mouse.x;
        EXPECT_EQ(CGameMapBase::GetViewCentre().y - before.y, c.moved.y) << c.key << " " << c.mouse.x;
        // The tick took the keys' scroll.
        EXPECT_EQ(CGameMap::GetScrollOffsets().x, 0);
        EXPECT_EQ(CGameMap::GetScrollOffsets().y, 0);
    }
    // Other inputs than key releases are passed over.
    CTQInputEvent click;
    click.SetType(CTQEVT_MOUSELBUP);
    click.Set(CTQInputEventData::code, 1);
    EXPECT_EQ(map.HandleInput(&click), 0);
    EXPECT_EQ(CGameMap::GetScrollOffsets().y, 0);
}

// The tutorial counts the view's steps: one a tick that scrolls, by a key or the mouse's
// edge, none for a tick that leaves the view where it was.
TEST_F(GameMapViewTest, EachTickThatScrollsTellsTheScrollNoticeOnce)
{
    CGameMap map;
    static int steps;
    steps = 0;
    CGameMap::SetScrollStepNotice([] { ++steps; });
    const struct {
        std::int32_t key; ///< 0: none
        CPoint mouse;
        int steps;
    } cases[] = {{1, {512, 384}, 1}, {0, {0, 384}, 1}, {0, {1023, 767}, 1}, {0, {512, 384}, 0}, {82, {512, 384}, 0}};
    for (const auto& c : cases) {
        CGameMapBase::CenterMapOn(4096, 3072);
        steps = 0;
        g_mouse = c.mouse;
        if (c.key != 0) {
            Key(map, c.key);
        }
        Tick(map);
        EXPECT_EQ(steps, c.steps) << c.key << " " << c.mouse.x;
    }
    CGameMap::SetScrollStepNotice(nullptr);
    steps = 0;
    Key(map, 2);
    Tick(map);
    EXPECT_EQ(steps, 0) << "nobody is told once the notice is gone";
}

TEST_F(GameMapViewTest, NoScrollWhileADialogHoldsTheGameOrWithoutAMouseButByTheKeys)
{
    CGameMap map;
    CGameMapBase::CenterMapOn(4096, 3072);
    SetLocalPlayerQuery([] { return LocalPlayerState{true, true, false}; });
    g_mouse = {0, 0};
    Key(map, 2);
    Tick(map);
    EXPECT_EQ(CGameMapBase::GetViewCentre().y, 3072);
    SetLocalPlayerQuery(nullptr);
    // A run without a window has no mouse: only the keys scroll.
    CGameMap::SetMouseQuery(nullptr);
    Tick(map);
    EXPECT_EQ(CGameMapBase::GetViewCentre().x, 4096);
    EXPECT_EQ(CGameMapBase::GetViewCentre().y, 3104);
    Tick(map);
    EXPECT_EQ(CGameMapBase::GetViewCentre().y, 3104);
}

TEST_F(GameMapViewTest, AProvinceIsOnScreenWhenItsBoxReachesPastThePanel)
{
    CreateProvinceTable();
    CGameMap map;
    CGameMapBase::CenterMapOn(0, 0); // origin (0, 0), the map from screen x 192
    struct Case {
        CProvince::Box box;
        bool shown;
    };
    const Case cases[] = {
        {{100, 100, 200, 200}, true},
        {{0, 0, 40, 40}, false},      // its right edge at screen x 232, left of 244
        {{0, 0, 52, 40}, true},       // at 244
        {{900, 0, 950, 40}, false},   // its left edge at 1092, right of the screen
        {{0, 700, 100, 900}, true},
    };
    for (const Case& c : cases) {
        GetProvince(7)->SetBoundingBox(c.box);
        EXPECT_EQ(CGameMap::IsProvinceOnScreen(7), c.shown) << c.box.left << ", " << c.box.top;
    }
    // Above the view: the box's bottom lies above the screen.
    CGameMapBase::CenterMapOn(0, 3000);
    GetProvince(7)->SetBoundingBox({100, 100, 200, 200});
    EXPECT_FALSE(CGameMap::IsProvinceOnScreen(7));
}

TEST_F(GameMapViewTest, TheMiniMapScalesByItsPictureWithSignedDivisions)
{
    MiniMapSize() = {148, 94};
    const CPoint mini = CGameMap::MapToMiniMap(4736, 3008);
    EXPECT_EQ(mini.x, 166);
    EXPECT_EQ(mini.y, 717);
    const CPoint back = CGameMap::MiniMapToMap(166, 717);
    EXPECT_EQ(back.x, 4736);
    EXPECT_EQ(back.y, 3008);
    const CPoint west = CGameMap::MiniMapToMap(0, 0);
    EXPECT_EQ(west.x, -5888);
    EXPECT_EQ(west.y, -42880);
    // Without a mini map's picture nothing scales.
    MiniMapSize() = {};
    EXPECT_EQ(CGameMap::MiniMapToMap(166, 717).x, 0);
    EXPECT_EQ(CGameMap::MapToMiniMap(4736, 3008).x, 92);
}

} // namespace
