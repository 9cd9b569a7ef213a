/** @file CTQArrow2Test.cpp Tests of the movement arrow: its points and curve, growth, the lit part, and what it draws. */
#include "graphics/CTQArrow2.h"

#include "core/GameState.h"
#include "drawing/CImage.h"
#include "events/CTQTimer.h"
#include "events/ClockEvents.h"
#include "events/EventTypes.h"
#include "graphics/CDisplayList.h"
#include "graphics/CSprite.h"
#include "graphics/CTQArrowResources.h"
#include "military/CTQUnit.h"
#include "support/ArrowPictures.h"
#include "support/StandInVideo.h"
#include "support/TempDataFolder.h"
#include "world/CGameMapBase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr std::uint16_t kBackground = 0x7FFF;

/// The display 128 x 96 on the stand-in device, the map view its whole drawing image at
/// the map's origin, full size; the arrows' pictures and palettes in the data folder.
class ArrowTest : public testing::Test {
protected:
    void SetUp() override
    {
        ArrowPictures::Write(folder_);
        CreateArrowResources();
        image_ = CVideo::GetDrawingImage();
        ASSERT_NE(image_, nullptr);
        image_->Fill(kBackground);
        CGameMapBase::SetDisplayRect(0, 0, 128, 96);
        CGameMapBase::CenterMapOn(0, 0); // the view's corner at map (0, 0)
    }
    void TearDown() override
    {
        FreeArrowResources();
        CGameMapBase::ResetMapView();
        CSprite::ClearImageCache();
    }

    static std::uint16_t Dark(int value) { return CVideo::MakeColor(0, ArrowPictures::kDarkGreen, value); }
    /// The colour of an arrowhead of the direction.
    static std::uint16_t Head(int direction) { return CVideo::MakeColor(255, 255, 8 * (10 + direction)); }
    static bool IsDark(std::uint16_t pixel) { return (pixel & 0x7C00) == 0 && (pixel & 0x03E0) == (Dark(0) & 0x03E0); }
    static bool IsLight(std::uint16_t pixel) { return (pixel & 0x7C00) == 0x7C00 && (pixel & 0x03E0) == 0; }

    /// An arrow through the points, every point flagged as given, shown whole.
    std::unique_ptr<CTQArrow2> Shown(const std::vector<CPoint>& points, std::int32_t flag = 1)
    {
        auto arrow = std::make_unique<CTQArrow2>(owner_);
        for (const CPoint& point : points) {
            arrow->AddPoint(point, flag);
        }
        arrow->Rebuild();
        arrow->Show(false);
        return arrow;
    }

    std::uint16_t At(std::int32_t x, std::int32_t y) { return PixelAt(*image_, x, y); }

    TempDataFolder folder_;
    StandInVideo video_{128, 96};
    CImage* image_ = nullptr;
    CTQUnit owner_;
};

TEST_F(ArrowTest, EveryStepHasTwentyCrossSections)
{
    const struct {
        std::size_t points;
        std::int32_t segments;
    } cases[] = {{0, 0}, {1, 0}, {2, 20}, {3, 40}, {5, 80}};
    for (const auto& c : cases) {
        CTQArrow2 arrow(owner_);
        for (std::size_t i = 0; i < c.points; ++i) {
            arrow.AddPoint({static_cast<std::int32_t>(100 * i), 50}, 1);
        }
        arrow.Rebuild();
        EXPECT_EQ(arrow.GetSegmentCount(), c.segments) << c.points << " points";
        EXPECT_EQ(arrow.IsEmpty(), c.points == 0);
        EXPECT_EQ(arrow.GetInitialSteps(), static_cast<std::int32_t>(c.points) - 1);
    }
}

TEST_F(ArrowTest, EachPointFacesTheNextByTheEightWayCompass)
{
    const float pi = std::acos(-1.0F);
    const struct {
        float angle;
        std::int32_t direction;
    } angles[] = {
        {-pi, 6},     {-2.7488937F, 7}, {-2.0F, 7},       {-1.9634955F, 0}, {-pi / 2, 0}, {-1.1780972F, 1},
        {-0.5F, 1},   {-0.3926991F, 2}, {0.0F, 2},        {0.3926991F, 3},  {1.0F, 3},    {1.1780972F, 4},
        {pi / 2, 4},  {1.9634955F, 5},  {2.7F, 5},        {2.7488937F, 6},  {pi, 6},
    };
    for (const auto& c : angles) {
        EXPECT_EQ(CTQArrow2::DirectionOf(c.angle), c.direction) << c.angle;
    }

    // Straight below (map y grows downwards) is south, then east; the last point keeps 0.
    CTQArrow2 arrow(owner_);
    arrow.AddPoint({500, 100}, 1);
    arrow.AddPoint({500, 300}, 1);
    arrow.AddPoint({700, 300}, 1);
    const std::vector<CTQArrowPoint>& points = arrow.GetPoints();
    EXPECT_EQ(points[0].direction, 4);
    EXPECT_EQ(points[1].direction, 2);
    EXPECT_EQ(points[2].direction, 0);
    // The ends' tangents are their steps; the middle's is half the way from the first to the last.
    EXPECT_FLOAT_EQ(points[0].tangentX, 0.0F);
    EXPECT_FLOAT_EQ(points[0].tangentY, 200.0F);
    EXPECT_FLOAT_EQ(points[1].tangentX, 100.0F);
    EXPECT_FLOAT_EQ(points[1].tangentY, 100.0F);
    EXPECT_FLOAT_EQ(points[2].tangentX, 200.0F);
    EXPECT_FLOAT_EQ(points[2].tangentY, 0.0F);
}

TEST_F(ArrowTest, AStepAcrossTheMapsSeamRunsTheShortWayRound)
{
    CTQArrow2 arrow(owner_);
    arrow.AddPoint({9400, 500}, 1);
    arrow.AddPoint({100, 500}, 1);
    arrow.Rebuild();
    EXPECT_EQ(arrow.GetPoints()[0].direction, 2);
    EXPECT_FLOAT_EQ(arrow.GetPoints()[0].tangentX, 172.0F);
    // A straight step: the curve point at t is 9400 + 172 t; each cross-section stands
    // 18 pixels to either side at the sample before.
    const std::vector<SArrowSegment>& segments = arrow.GetSegments();
    ASSERT_EQ(segments.size(), 20U);
    const SArrowSegment& first = segments[0];
    EXPECT_EQ(first.centreX, 9417); // t = 0.1
    EXPECT_EQ(first.centreY, 500);
    EXPECT_EQ(first.firstX, 9400);
    EXPECT_EQ(first.firstY, 518);
    EXPECT_EQ(first.secondX, 9400);
    EXPECT_EQ(first.secondY, 482);
    EXPECT_EQ(segments[1].firstX, 9417);
    EXPECT_EQ(segments[19].centreX, 9580); // t = 1.05, past the point
}

TEST_F(ArrowTest, ABendFollowsTheHermiteCurveOfItsPointsAndTangents)
{
    // (0, 0), (100, 0), (100, 100): the tangents are (100, 0), (50, 50) and (0, 100).
    CTQArrow2 arrow(owner_);
    arrow.AddPoint({0, 0}, 1);
    arrow.AddPoint({100, 0}, 1);
    arrow.AddPoint({100, 100}, 1);
    arrow.Rebuild();
    const std::vector<SArrowSegment>& segments = arrow.GetSegments();
    ASSERT_EQ(segments.size(), 40U);
    // First step at t = 0.5: (100 t - 50 (t - 1) t^2, 50 (t - 1) t^2) = (56.25, -6.25).
    EXPECT_EQ(segments[8].centreX, 56);
    EXPECT_EQ(segments[8].centreY, -6);
    // Second step at t = 0.5: (100 - 50 (t - 1) t + 50 (t - 1) t^2, 100 t + 50 (t - 1) t
    // - 50 (t - 1) t^2) = (106.25, 43.75); the sample before,
    // at t = 0.45, is (106.80625, 38.19375); the step between them (-0.55625, 5.55625) of
    // length 5.58402 puts the edges 18 to either side: (88.896, 36.401) and (124.717, 39.987).
    const SArrowSegment& bend = segments[28];
    EXPECT_EQ(bend.centreX, 106);
    EXPECT_EQ(bend.centreY, 43);
    EXPECT_EQ(bend.firstX, 88);
    EXPECT_EQ(bend.firstY, 36);
    EXPECT_EQ(bend.secondX, 124);
    EXPECT_EQ(bend.secondY, 39);
}

TEST_F(ArrowTest, ASampleThatDoesNotMoveKeepsTheCrossSectionBeforeIt)
{
    // Two equal points: no sample moves. The first cross-section has no width; the rest keep it.
    CTQArrow2 arrow(owner_);
    arrow.AddPoint({300, 200}, 1);
    arrow.AddPoint({300, 200}, 1);
    arrow.Rebuild();
    for (const SArrowSegment& segment : arrow.GetSegments()) {
        EXPECT_EQ(segment.firstX, 300);
        EXPECT_EQ(segment.firstY, 200);
        EXPECT_EQ(segment.secondX, 300);
        EXPECT_EQ(segment.secondY, 200);
        EXPECT_EQ(segment.centreX, 300);
    }
    // Drawn, it is a ribbon of no width: nothing but the pixels under its points.
    arrow.Show(false);
    arrow.Draw(0);
}

TEST_F(ArrowTest, AShownArrowGrowsByTheAnimationTicksAndShrinksAStepAtATime)
{
    CTQArrow2 arrow(owner_);
    for (std::int32_t x : {100, 200, 300}) {
        arrow.AddPoint({x, 50}, 1);
    }
    arrow.Rebuild();
    ASSERT_NE(CreateDisplayList(), nullptr);
    arrow.Show(true);
    EXPECT_TRUE(arrow.IsShown());
    EXPECT_EQ(arrow.GetVisible(), 1);
    EXPECT_EQ(GetDisplayList()->GetCount(), 1U);
    arrow.Show(false);
    EXPECT_EQ(arrow.GetVisible(), 1) << "shown already";
    EXPECT_EQ(GetDisplayList()->GetCount(), 1U);

    CTQAnimTickEvent tick;
    tick.SetType(CTQEVT_TICK_ANIMATIONS);
    tick.Set(CTQAnimTickEventData::ticks, 20);
    EXPECT_EQ(arrow.HandleEvent(&tick), 0);
    EXPECT_EQ(arrow.GetVisible(), 21);
    CTQAnimTickEvent day;
    day.SetType(CTQEVT_TIMER_DAY);
    day.Set(CTQAnimTickEventData::ticks, 5);
    EXPECT_EQ(arrow.HandleEvent(&day), 0);
    EXPECT_EQ(arrow.GetVisible(), 21) << "only the animation ticks grow it";
    tick.Set(CTQAnimTickEventData::ticks, 18);
    arrow.HandleEvent(&tick);
    EXPECT_EQ(arrow.GetVisible(), 39);
    tick.Set(CTQAnimTickEventData::ticks, 1);
    arrow.HandleEvent(&tick);
    EXPECT_EQ(arrow.GetVisible(), 40) << "whole after 39 ticks";
    arrow.HandleEvent(&tick);
    EXPECT_EQ(arrow.GetVisible(), 40);

    arrow.Hide();
    EXPECT_FALSE(arrow.IsShown());
    EXPECT_EQ(GetDisplayList()->GetCount(), 0U);
    {
        CTQArrow2 gone(owner_);
        gone.Show(false);
        EXPECT_EQ(GetDisplayList()->GetCount(), 1U);
    }
    EXPECT_EQ(GetDisplayList()->GetCount(), 0U) << "a deleted arrow leaves the display list";
    DeleteDisplayList();

    const struct {
        std::int32_t visible;
        std::int32_t after;
    } drops[] = {{15, 1}, {60, 40}, {21, 1}};
    for (const auto& c : drops) {
        CTQArrow2 path(owner_);
        for (std::int32_t x : {100, 200, 300, 400}) {
            path.AddPoint({x, 50}, 1);
        }
        path.Rebuild();
        path.Show(true);
        path.Advance(c.visible - 1);
        ASSERT_EQ(path.GetVisible(), c.visible);
        path.DropFirstPoint();
        EXPECT_EQ(path.GetVisible(), c.after) << c.visible;
        EXPECT_EQ(path.GetSegmentCount(), 40);
        EXPECT_EQ(path.GetPoints().front().x, 200);
    }
    CTQArrow2 empty(owner_);
    empty.DropFirstPoint();
    EXPECT_EQ(empty.GetVisible(), 0);

    // Cleared, it starts afresh: its first build counts its steps again.
    CTQArrow2 path(owner_);
    for (std::int32_t x : {100, 200, 300, 400}) {
        path.AddPoint({x, 50}, 1);
    }
    path.Rebuild();
    path.Show(false);
    path.ClearPath();
    EXPECT_TRUE(path.IsEmpty());
    EXPECT_EQ(path.GetSegmentCount(), 0);
    EXPECT_EQ(path.GetVisible(), 0);
    EXPECT_EQ(path.GetInitialSteps(), 0);
    path.AddPoint({100, 50}, 1);
    path.AddPoint({200, 50}, 1);
    path.Rebuild();
    EXPECT_EQ(path.GetInitialSteps(), 1);
    EXPECT_EQ(path.GetSegmentCount(), 20);
}

TEST_F(ArrowTest, TheLitPartIsTheTravelledShareOfTheStepByTheMoveDates)
{
    const CDate start(0, 0, 1066);
    SetGameStartDate(&start);
    ASSERT_EQ(CreateTimer(15), 1);
    const auto day = [&start](int days) {
        CDate date = start;
        date.AddDays(days);
        return date;
    };
    const struct {
        const char* what;
        int departure;
        int arrival;
        int today;
        std::int32_t lit;
    } cases[] = {
        {"halfway", 10, 20, 15, 10},
        {"not left yet", 10, 20, 5, 0},
        {"past the step: at most the first build's steps", 10, 20, 40, 40},
        {"a departure before the start counts from the start", -10, 10, 5, 10},
        {"equal dates, not yet passed", 10, 10, 9, 0},
        {"equal dates, the very day", 10, 10, 10, 0},
        {"equal dates, passed", 10, 10, 11, 40},
        {"an arrival before the departure is the departure", 10, 5, 11, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        owner_.SetStepDates(day(c.departure), day(c.arrival));
        GetTimer()->SetDate(day(c.today));
        auto arrow = Shown({{10, 40}, {60, 40}, {110, 40}});
        arrow->Advance(0);
        EXPECT_EQ(arrow->GetLit(), c.lit);
    }
    CTQTimer::Shutdown();
    SetGameStartDate(nullptr);
}

TEST_F(ArrowTest, AStraightPathDrawsItsShadowRibbonAndTipWhereTheMapViewPutsThem)
{
    // East from (20, 40) to (100, 40): the cross-sections stand at y 22 and 58, from x 20;
    // the last quad ends at the sample of t = 1, x 100, and the tip runs on to x 104.
    auto arrow = Shown({{20, 40}, {100, 40}});
    arrow->Draw(0);
    const struct {
        std::int32_t x, y;
        const char* what;
        std::function<bool(std::uint16_t)> expected;
    } pixels[] = {
        {60, 21, "above the ribbon", [](std::uint16_t p) { return p == kBackground; }},
        {60, 22, "its upper edge", IsDark},
        {60, 58, "its lower edge", IsDark},
        {19, 40, "behind its start", [](std::uint16_t p) { return p == kBackground; }},
        {20, 40, "its start", IsDark},
        {102, 40, "the tip's middle", IsDark},
        {101, 36, "the tip's upper half", IsDark},
        {101, 44, "the tip's lower half", IsDark},
        {102, 26, "beside the tip", [](std::uint16_t p) { return p == kBackground; }},
        {110, 40, "beyond the tip", [](std::uint16_t p) { return p == kBackground; }},
        // The shadow: 4 right and 6 below.
        {60, 64, "the shadow's lower edge", [](std::uint16_t p) { return p == 0x3DEF; }},
        {60, 65, "below the shadow", [](std::uint16_t p) { return p == kBackground; }},
        {23, 61, "left of the shadow", [](std::uint16_t p) { return p == kBackground; }},
        {24, 61, "the shadow's start", [](std::uint16_t p) { return p == 0x3DEF; }},
    };
    for (const auto& c : pixels) {
        EXPECT_TRUE(c.expected(At(c.x, c.y))) << c.what << " (" << c.x << ", " << c.y << "): " << At(c.x, c.y);
    }
    // The first edge takes ramp value 0, the second 255: the ribbon is bluest at its top.
    EXPECT_GT(At(60, 23) & 0x1F, At(60, 57) & 0x1F);
    EXPECT_EQ(At(60, 22), Dark(255));
    EXPECT_EQ(At(60, 58), Dark(0));
}

TEST_F(ArrowTest, TheShadowMovesLessAtEachZoomAndGoesFromShiftThree)
{
    const struct {
        std::int32_t zoom;
        std::int32_t shadowX, shadowY;
    } zooms[] = {{0, 4, 6}, {1, 2, 3}, {2, 1, 1}, {3, 0, 0}, {4, 0, 0}};
    for (const auto& c : zooms) {
        SCOPED_TRACE(c.zoom);
        image_->Fill(kBackground);
        CGameMapBase::SetMapZoom(c.zoom);
        // East from (0, 48) to (120, 48): the lower edge at map y 66.
        auto arrow = Shown({{0, 48}, {120, 48}});
        arrow->Draw(0);
        const std::int32_t bottom = 66 >> c.zoom;
        const std::int32_t x = 60 >> c.zoom;
        EXPECT_TRUE(IsDark(At(x, bottom)));
        EXPECT_EQ(At(x, bottom + 1), c.shadowY > 0 ? 0x3DEF : kBackground);
        EXPECT_EQ(At(x, bottom + c.shadowY + 1), kBackground);
        if (c.shadowX > 0) {
            EXPECT_EQ(At(c.shadowX - 1, bottom + 1), kBackground);
            EXPECT_EQ(At(c.shadowX, bottom + 1), 0x3DEF);
        }
    }
}

TEST_F(ArrowTest, TheTravelledPartTakesTheLightRamp)
{
    const CDate start(0, 0, 1066);
    SetGameStartDate(&start);
    ASSERT_EQ(CreateTimer(15), 1);
    CDate arrival = start;
    arrival.AddDays(20);
    CDate today = start;
    today.AddDays(10);
    owner_.SetStepDates(start, arrival);
    GetTimer()->SetDate(today);
    // Halfway: cross-sections 1..9 light, the rest dark; cross-section 9 ends at x 20 + 80 x 0.5.
    auto arrow = Shown({{20, 40}, {100, 40}});
    arrow->Draw(0);
    EXPECT_EQ(arrow->GetLit(), 10);
    EXPECT_TRUE(IsLight(At(30, 40)));
    EXPECT_TRUE(IsLight(At(55, 40)));
    EXPECT_TRUE(IsDark(At(65, 40)));
    EXPECT_TRUE(IsDark(At(102, 40))) << "the tip is always dark";
    CTQTimer::Shutdown();
    SetGameStartDate(nullptr);
}

TEST_F(ArrowTest, OnlyFlaggedStepsAreDrawnAndOnlyInnerFlaggedPointsGetArrowheads)
{
    // No point flagged: no ribbon, no tip, no arrowhead.
    auto unflagged = Shown({{20, 40}, {60, 40}, {100, 40}}, 0);
    unflagged->Draw(0);
    for (std::int32_t y = 0; y < 96; ++y) {
        for (std::int32_t x = 0; x < 128; ++x) {
            ASSERT_EQ(At(x, y), kBackground) << x << "," << y;
        }
    }

    // All flagged: the middle point's arrowhead faces east (frame 2), centred on it (at
    // 61 - 2, drawn from the even column below); neither end gets one.
    auto flagged = Shown({{20, 40}, {61, 40}, {100, 40}});
    flagged->Draw(0);
    EXPECT_EQ(At(58, 38), Head(2));
    EXPECT_EQ(At(61, 41), Head(2));
    EXPECT_TRUE(IsDark(At(62, 40)));
    EXPECT_TRUE(IsDark(At(20, 40)));
    EXPECT_TRUE(IsDark(At(100, 40)));
    EXPECT_TRUE(IsDark(At(98, 38)));

    // Only the last point flagged: the first step is not drawn, the second is.
    image_->Fill(kBackground);
    CTQArrow2 tail(owner_);
    tail.AddPoint({20, 40}, 0);
    tail.AddPoint({60, 40}, 0);
    tail.AddPoint({100, 40}, 1);
    tail.Rebuild();
    tail.Show(false);
    tail.Draw(0);
    for (std::int32_t y = 0; y < 96; ++y) {
        for (std::int32_t x = 0; x < 58; ++x) {
            ASSERT_EQ(At(x, y), kBackground) << x << "," << y;
        }
    }
    EXPECT_TRUE(IsDark(At(80, 40)));

    // The middle point unflagged: both its steps are still drawn, but it has no arrowhead.
    image_->Fill(kBackground);
    CTQArrow2 arrow(owner_);
    arrow.AddPoint({20, 40}, 1);
    arrow.AddPoint({60, 40}, 0);
    arrow.AddPoint({100, 40}, 1);
    arrow.Rebuild();
    arrow.Show(false);
    arrow.Draw(0);
    EXPECT_TRUE(IsDark(At(59, 39)));
    EXPECT_TRUE(IsDark(At(90, 40)));
}

} // namespace
