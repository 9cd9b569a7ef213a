/** @file CTQArrow2.h An army's movement arrow: a curved, shaded ribbon through the provinces ahead, with arrowheads and a pointed tip. */
#pragma once

#include "core/CPoint.h"
#include "graphics/CDrawable.h"
#include "military/UnitDisplay.h"

#include <cstdint>
#include <vector>

class CTQUnit;

/// One point of the path: a map point, the direction 0..7 (n, ne, ... clockwise) of the
/// step to the next point, and the tangent of the curve there.
struct CTQArrowPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t direction = 0; ///< 0 until a next point is added
    std::int32_t flag = 0;      ///< non-zero: its steps are drawn, and it gets an arrowhead inside the path
    float tangentX = 0.0F;
    float tangentY = 0.0F;
};

/// The ribbon's cross-section at a curve sample, in map pixels: its two edge points stand
/// square to the step at the previous sample, and the centre is the sample itself.
struct SArrowSegment {
    std::int32_t firstX = 0;
    std::int32_t firstY = 0;
    std::int32_t secondX = 0;
    std::int32_t secondY = 0;
    std::int32_t centreX = 0;
    std::int32_t centreY = 0;
};

/// The arrow of one army. The curve is computed once per rebuild, 20 cross-sections a
/// step; while shown it grows by the animation ticks, and the part of the current step
/// the army has travelled by its move dates is drawn in the light ramp, the rest in the
/// dark one, over a drop shadow.
class CTQArrow2 : public CDrawable, public UnitArrow {
public:
    static constexpr std::int32_t kSegmentsPerStep = 20;
    static constexpr std::int32_t kLayer = 350;
    /// Half the ribbon's width, in map pixels.
    static constexpr float kHalfWidth = 18.0F;

    /// Empty, not shown; the owner's move dates light it.
    explicit CTQArrow2(const CTQUnit& owner);
    ~CTQArrow2() override;

    /// Appends the point and completes the one before: its direction and its tangent.
    void AddPoint(CPoint point, std::int32_t flag) override;
    void Rebuild() override;
    void ClearPath() override;
    void DropFirstPoint() override;
    bool IsEmpty() const { return points_.empty(); }
    /// Enters the display list, showing one cross-section when it grows, else all.
    void Show(bool grow) override;
    void Hide() override;

    /// Grows by the ticks of the animation tick; takes no event.
    int HandleEvent(CTQEvent* event) override;
    /// The shadow, the ribbon, then the arrowheads. 0.
    int Draw(std::int32_t pass) override;
    /// Grows by the ticks, and lights the travelled part of the current step.
    void Advance(std::int32_t ticks);

    /// The direction of a step by its angle atan2(dy, dx), map y growing downwards.
    static std::int32_t DirectionOf(float angle);

    const std::vector<CTQArrowPoint>& GetPoints() const { return points_; }
    const std::vector<SArrowSegment>& GetSegments() const { return segments_; }
    std::int32_t GetSegmentCount() const { return static_cast<std::int32_t>(segments_.size()); }
    std::int32_t GetVisible() const { return visible_; }
    std::int32_t GetLit() const { return lit_; }
    std::int32_t GetInitialSteps() const { return initialSteps_; }
    bool IsShown() const { return shown_ != 0; }

private:
    /// The 20 cross-sections of the step from the point to the next.
    void BuildStep(const CTQArrowPoint& from, const CTQArrowPoint& to);
    /// Every triangle of the ribbon and its tip, moved by the offset.
    void DrawRibbon(CPoint offset);
    void DrawMarkers(std::int32_t pass);

    std::vector<CTQArrowPoint> points_;
    std::vector<SArrowSegment> segments_;
    std::int32_t visible_ = 0; ///< cross-sections drawn
    std::int32_t lit_ = 0;     ///< cross-sections below it take the light ramp
    std::int32_t initialSteps_ = 0; ///< the steps of the first build since the path was cleared
    std::int32_t shown_ = 0;
    const CTQUnit& owner_;
};
