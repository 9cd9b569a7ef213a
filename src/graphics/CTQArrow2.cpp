/** @file CTQArrow2.cpp An army's movement arrow: a curved, shaded ribbon through the provinces ahead, with arrowheads and a pointed tip. */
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
#include "world/CGameMapBase.h"
#include "world/MapFiles.h"

#include <algorithm>
#include <cmath>

namespace {

/// A difference of map x values, the short way round the map's east-west seam.
std::int32_t WrapX(std::int32_t dx)
{
    // On a map W wide, going from x 10 to W - 10 differs by W - 20, which becomes -20. One
    // correction is enough as long as both x values lie on the map.
    if (dx > kMapWidth / 2) {
        return dx - kMapWidth;
    }
    if (dx < -kMapWidth / 2) {
        return dx + kMapWidth;
    }
    return dx;
}

/// The screen point of a map point, never left of or above the screen.
CPoint ToScreen(std::int32_t x, std::int32_t y)
{
    CPoint at;
    CGameMapBase::MapToScreenClamped(x, y, at);
    return at;
}

CPoint FirstEdge(const SArrowSegment& segment)
{
    return ToScreen(segment.firstX, segment.firstY);
}

CPoint SecondEdge(const SArrowSegment& segment)
{
    return ToScreen(segment.secondX, segment.secondY);
}

/// The clock's time on the scale of CDate::ClockTimeSinceStart, the day under way included.
float ClockNow()
{
    const CTQTimer* clock = GetTimer();
    // Without a clock the time is 0.
    if (clock == nullptr) {
        return 0.0F;
    }
    // The date gives whole days and the fraction adds the rest: at 1000 ticks per day, a quarter
    // of a day adds 250.
    return static_cast<float>(clock->GetDate().ClockTimeSinceStart()) +
           static_cast<float>(clock->GetTicksPerDay()) * clock->GetDayFraction();
}

} // namespace

CTQArrow2::CTQArrow2(const CTQUnit& owner) : owner_(owner)
{
    SetName("d");
}

CTQArrow2::~CTQArrow2()
{
    // Takes the arrow off the display list, which would otherwise keep a pointer to a destroyed
    // object.
    Hide();
}

std::int32_t CTQArrow2::DirectionOf(float angle)
{
    // West, then the bounds at -7pi/8, -5pi/8 ... 7pi/8, each the first angle of the
    // next direction.
    constexpr float kBounds[] = {-2.7488937F, -1.9634955F, -1.1780972F, -0.3926991F,
                                 0.3926991F,  1.1780972F,  1.9634955F,  2.7488937F};
    constexpr std::int32_t kDirections[] = {6, 7, 0, 1, 2, 3, 4, 5, 6};
    // Counts the bounds at or below the angle. Angle 0 passes four of them and gives direction 2;
    // -pi/2, a step with negative dy, passes two and gives 0. West lies at both pi and -pi, so 6
    // stands at both ends of the table.
    std::size_t band = 0;
    while (band < std::size(kBounds) && angle >= kBounds[band]) {
        ++band;
    }
    return kDirections[band];
}

void CTQArrow2::AddPoint(CPoint point, std::int32_t flag)
{
    // The direction stays 0 until a further point follows; DrawMarkers never reads the last
    // point's.
    CTQArrowPoint added{point.x, point.y, 0, flag, 0.0F, 0.0F};
    if (!points_.empty()) {
        CTQArrowPoint& last = points_.back();
        const auto dx = static_cast<float>(WrapX(point.x - last.x));
        const auto dy = static_cast<float>(point.y - last.y);
        if (points_.size() == 1) {
            last.tangentX = dx;
            last.tangentY = dy;
        } else {
            // An interior point's tangent is half the way from its predecessor to its successor.
            const CTQArrowPoint& before = points_[points_.size() - 2];
            // For x values 100, 140 and 200 the middle point gets tangent 50. The wrap is taken on
            // the whole span, so a path over the seam keeps its true slope.
            last.tangentX = 0.5F * static_cast<float>(WrapX(point.x - before.x));
            last.tangentY = 0.5F * static_cast<float>(point.y - before.y);
        }
        last.direction = DirectionOf(std::atan2(dy, dx));
        // Provisional: the straight way from the predecessor, replaced once another point is
        // added.
        added.tangentX = dx;
        added.tangentY = dy;
    }
    // Comes last, since growing the vector would invalidate the reference to the previous point.
    points_.push_back(added);
}

void CTQArrow2::Rebuild()
{
    // Taken once per path and kept until ClearPath, so dropping points does not lower the limit on
    // lit segments in Advance.
    if (initialSteps_ == 0) {
        initialSteps_ = static_cast<std::int32_t>(points_.size()) - 1;
    }
    segments_.clear();
    // A single point has no step, so the segments stay empty and Draw does nothing.
    if (points_.size() < 2) {
        return;
    }
    segments_.reserve(kSegmentsPerStep * (points_.size() - 1));
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        BuildStep(points_[i], points_[i + 1]);
    }
}

void CTQArrow2::BuildStep(const CTQArrowPoint& from, const CTQArrowPoint& to)
{
    const auto x0 = static_cast<float>(from.x);
    const auto y0 = static_cast<float>(from.y);
    const auto dx = static_cast<float>(WrapX(to.x - from.x));
    const auto dy = static_cast<float>(to.y - from.y);
    // Each segment's edges stand at the previous sample and its centre at the new one. DrawRibbon
    // relies on this for the tip.
    float previousX = x0;
    float previousY = y0;
    for (std::int32_t k = 0; k < kSegmentsPerStep; ++k) {
        // The samples run from 0.1 to 1.05, the last a little beyond the next point, so
        // that the steps' ribbons overlap at the joint.
        const float t = 0.1F + 0.05F * static_cast<float>(k);
        // Both terms are 0 at t = 0 and t = 1, so the curve passes through both points. They also
        // give it the points' tangents there, so neighbouring steps meet without a kink.
        const float square = (t - 1.0F) * t;
        const float cube = square * t;
        const float x = x0 + dx * t + (dx - from.tangentX) * square + (from.tangentX + to.tangentX - 2.0F * dx) * cube;
        const float y = y0 + dy * t + (dy - from.tangentY) * square + (from.tangentY + to.tangentY - 2.0F * dy) * cube;
        const float stepX = x - previousX;
        const float stepY = y - previousY;
        const float length = std::sqrt(stepX * stepX + stepY * stepY);
        SArrowSegment segment;
        if (length > 0.0F) {
            // Turns the step by a right angle and scales it to the half width: a step of (3, 4)
            // has length 5, so the first edge lies at (-0.8, 0.6) half widths from the sample and
            // the second opposite.
            const float scale = kHalfWidth / length;
            segment.firstX = static_cast<std::int32_t>(previousX - scale * stepY);
            segment.firstY = static_cast<std::int32_t>(previousY + scale * stepX);
            segment.secondX = static_cast<std::int32_t>(previousX + scale * stepY);
            segment.secondY = static_cast<std::int32_t>(previousY - scale * stepX);
        } else if (!segments_.empty()) {
            // A sample that does not move has no direction to stand square to: the ribbon
            // keeps the cross-section it had.
            segment = segments_.back();
        } else {
            segment.firstX = segment.secondX = static_cast<std::int32_t>(previousX);
            segment.firstY = segment.secondY = static_cast<std::int32_t>(previousY);
        }
        segment.centreX = static_cast<std::int32_t>(x);
        segment.centreY = static_cast<std::int32_t>(y);
        segments_.push_back(segment);
        previousX = x;
        previousY = y;
    }
}

void CTQArrow2::ClearPath()
{
    points_.clear();
    segments_.clear();
    visible_ = 0;
    lit_ = 0;
    initialSteps_ = 0;
}

void CTQArrow2::DropFirstPoint()
{
    if (points_.empty()) {
        return;
    }
    points_.erase(points_.begin());
    // The segments of the step left behind go too: 45 visible become 25 at 20 per step. At least 1
    // stays, from which the arrow can grow again.
    visible_ = std::max(visible_ - kSegmentsPerStep, 1);
    // The stored tangents are not recomputed, so the rest of the curve keeps its shape.
    Rebuild();
}

void CTQArrow2::Show(bool grow)
{
    if (shown_ != 0) {
        return;
    }
    // A growing arrow starts with one segment, too few to draw, and Advance adds one per tick.
    visible_ = grow ? 1 : GetSegmentCount();
    shown_ = 1;
    if (CDisplayList* list = GetDisplayList()) {
        list->Add(this, kLayer, 0);
    }
}

void CTQArrow2::Hide()
{
    if (shown_ == 0) {
        return;
    }
    shown_ = 0;
    if (CDisplayList* list = GetDisplayList()) {
        list->RemoveEntry(this, 0);
    }
}

int CTQArrow2::HandleEvent(CTQEvent* event)
{
    if (event != nullptr && event->GetType() == CTQEVT_TICK_ANIMATIONS) {
        Advance(static_cast<std::int32_t>(CTQAnimTickEvent(*event).Get(CTQAnimTickEventData::ticks)));
    }
    // Never takes the event, so the same tick can go on to other drawables.
    return kNotTaken;
}

void CTQArrow2::Advance(std::int32_t ticks)
{
    visible_ = std::min(visible_ + ticks, GetSegmentCount());
    CDate departure = owner_.GetDepartureDate();
    // A departure before the game began counts from the game's start.
    if (const CDate* start = GetGameStartDate(); start != nullptr && *start > departure) {
        departure = *start;
    }
    CDate arrival = owner_.GetArrivalDate();
    // Keeps the span from going negative, which would turn the sign of the share below.
    if (departure > arrival) {
        arrival = departure;
    }
    const auto from = static_cast<float>(departure.ClockTimeSinceStart());
    const auto to = static_cast<float>(arrival.ClockTimeSinceStart());
    // Equal dates divide by 0: the infinity (all lit once the date has passed) or the
    // undefined value (none) is held in floating point, before it becomes a count.
    const float lit = static_cast<float>(kSegmentsPerStep) * (ClockNow() - from) / (to - from);
    const auto most = static_cast<float>(kSegmentsPerStep * initialSteps_);
    // Written as "not greater than 0" so that the undefined value also gives 0. The limit is
    // applied before the cast, because converting infinity to an integer is undefined.
    lit_ = !(lit > 0.0F) ? 0 : static_cast<std::int32_t>(std::min(lit, most));
}

int CTQArrow2::Draw(std::int32_t pass)
{
    // The tip reads the last two visible segments, so fewer than 2 cannot be drawn.
    if (segments_.empty() || visible_ < 2) {
        return 0;
    }
    const std::int32_t zoom = CGameMapBase::GetMapZoom();
    // The offset copy goes first so that the ribbon proper covers it. The offset shrinks with the
    // zoom: (4, 6) becomes (2, 3) at zoom 1.
    DrawRibbon({4 >> zoom, 6 >> zoom});
    DrawRibbon({0, 0});
    DrawMarkers(pass);
    return 0;
}

void CTQArrow2::DrawRibbon(CPoint offset)
{
    // Adds no length but brings the lit count up to the clock and holds the visible count within
    // the segments.
    Advance(0);
    CImage* image = GetDrawingImage();
    if (image == nullptr) {
        return;
    }
    const ColourRamp& light = GetLightArrowRamp();
    const ColourRamp& dark = GetDarkArrowRamp();
    const std::int32_t count = GetSegmentCount();
    CPoint previousFirst = FirstEdge(segments_[0]);
    CPoint previousSecond = SecondEdge(segments_[0]);
    std::int32_t i = 1;
    for (std::size_t p = 0; p + 1 < points_.size() && i < visible_; ++p) {
        // A step is left out only when both its ends have flag 0. From i = 1 the skip leads to 21,
        // and the edges are picked up at segment 20.
        if (points_[p].flag == 0 && points_[p + 1].flag == 0) {
            i += kSegmentsPerStep;
            // Ends before the index below could pass the last segment; no tip is drawn then.
            if (i > count) {
                return;
            }
            previousFirst = FirstEdge(segments_[static_cast<std::size_t>(i - 1)]);
            previousSecond = SecondEdge(segments_[static_cast<std::size_t>(i - 1)]);
            continue;
        }
        for (std::int32_t quad = 0; quad < kSegmentsPerStep && i < visible_; ++quad, ++i) {
            const SArrowSegment& current = segments_[static_cast<std::size_t>(i)];
            const CPoint currentFirst = FirstEdge(current);
            const CPoint currentSecond = SecondEdge(current);
            const ColourRamp& ramp = i < lit_ ? light : dark;
            // The two triangles share the diagonal from the current first edge to the previous
            // second edge. The shade runs from 0 on the first side to 255 on the second, and equal
            // values along the diagonal keep the seam from showing.
            DrawTriangle(*image, previousFirst, currentFirst, previousSecond, 0, 0, 255, ramp, offset);
            DrawTriangle(*image, currentSecond, previousSecond, currentFirst, 255, 255, 0, ramp, offset);
            previousFirst = currentFirst;
            previousSecond = currentSecond;
        }
    }
    // The tip: a pointed cap whose middle line is lighter than its sides.
    const SArrowSegment& last = segments_[static_cast<std::size_t>(visible_ - 1)];
    const SArrowSegment& beforeLast = segments_[static_cast<std::size_t>(visible_ - 2)];
    const CPoint end = ToScreen(last.centreX, last.centreY);
    // The centre of the segment before is the sample where the last segment's edges stand, so this
    // point lies between them and the cap runs from there to the end.
    const CPoint middle = ToScreen(beforeLast.centreX, beforeLast.centreY);
    DrawTriangle(*image, previousFirst, end, middle, 0, 0, 128, dark, offset);
    DrawTriangle(*image, previousSecond, middle, end, 0, 128, 0, dark, offset);
}

void CTQArrow2::DrawMarkers(std::int32_t pass)
{
    CSprite* arrowhead = GetArrowheadSprite();
    if (arrowhead == nullptr) {
        return;
    }
    // A plain sprite of zoom 0: the arrowheads keep their size at every map zoom.
    const std::int32_t halfWidth = arrowhead->GetWidth() / 2;
    const std::int32_t halfHeight = arrowhead->GetHeight() / 2;
    // Interior points only: a path of 3 points gets at most one arrowhead, at the middle one.
    for (std::size_t p = 1; p + 1 < points_.size(); ++p) {
        const CTQArrowPoint& point = points_[p];
        if (point.flag == 0) {
            continue;
        }
        const CPoint at = ToScreen(point.x, point.y);
        // One shared sprite serves all the markers, so frame and position are set before each
        // draw.
        arrowhead->SetFrame(point.direction);
        arrowhead->SetPosition(at.x - halfWidth, at.y - halfHeight);
        arrowhead->Draw(pass);
    }
}
