/** @file CTQArrow2.h The arrow that shows an army's path on the map. */
#pragma once

#include "core/CPoint.h"

#include <cstdint>
#include <vector>

/// Stand-in until the map's arrows arrive: the arrow keeps its points in order, whether
/// it is shown and highlighted, and how often it was rebuilt and reset. The real arrow
/// draws a line through its points on the map.
class CTQArrowStandIn {
public:
    void Show(bool highlight)
    {
        shown_ = true;
        highlight_ = highlight;
    }
    void Hide() { shown_ = false; }
    void ClearPath() { points_.clear(); }
    /// Adds a point at the end of the line.
    void SetPath(CPoint point, bool) { points_.push_back(point); }
    void Rebuild() { ++rebuilds_; }
    void Reset() { ++resets_; }

    bool IsShown() const { return shown_; }
    bool IsHighlighted() const { return highlight_; }
    const std::vector<CPoint>& GetPoints() const { return points_; }
    std::int32_t GetRebuildCount() const { return rebuilds_; }
    std::int32_t GetResetCount() const { return resets_; }

private:
    std::vector<CPoint> points_;
    bool shown_ = false;
    bool highlight_ = false;
    std::int32_t rebuilds_ = 0;
    std::int32_t resets_ = 0;
};
