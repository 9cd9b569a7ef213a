/** @file CTQConstruction.h Something being built in a province, shown on the map until it is done. */
#pragma once

#include "core/CDate.h"
#include "core/CTQDynamicObject.h"
#include "core/CTQObj.h"
#include "data/CLScripter.h"
#include "military/UnitDisplay.h"

#include <cstdint>
#include <memory>
#include <string>

/// A building, a fortification or troops being raised in a province: a figure of what
/// is built and a bar that fills as the days pass. It completes nothing itself: its
/// starter queues an expiry event for its end date, and the province completes and
/// removes it then. Constructions are not saved: a province saves its own improvement
/// under construction.
class CTQConstruction : public CTQObj, public CTQDynamicObject, public CLScripter {
public:
    /// The bar's size in pixels and its border.
    static constexpr std::int32_t kBarWidth = 44;
    static constexpr std::int32_t kBarHeight = 7;
    static constexpr std::int32_t kBarBorder = 2;

    /// Begins today and is due at the end date. The figure shows the action, and the
    /// level when it is not 0; the bar shows nothing until the first tick.
    CTQConstruction(std::int32_t action, std::int32_t flags, const CDate& end, std::int32_t province,
                    std::int32_t tag, std::int32_t level, bool success);

    /// On the frame's tick the bar shows the share of the time gone by in the building
    /// country's colour, redrawn only when the whole percentage changes; then the figure
    /// takes the event, and its answer is returned (0 without a figure).
    int HandleEvent(CTQEvent* event) override;
    /// Nothing is saved.
    CLScript* Write() override { return nullptr; }

    /// The figure at the map point and the bar half the figure's height below it.
    void SetPosition(std::int32_t x, std::int32_t y);
    /// The figure, then the bar, at their places over the map.
    void Draw() const;
    /// The point is on the bar or on the figure.
    bool HitTest(std::int32_t x, std::int32_t y) const;
    /// Null when the point is on neither. Otherwise the shared tooltip text, with the
    /// months still to go appended while the end lies ahead.
    const char* GetTooltip(std::int32_t x, std::int32_t y) const;

    /// The building country's slot.
    std::int32_t GetTag() const { return tag_; }
    std::int32_t GetProvinceId() const { return province_; }
    bool IsSuccess() const { return success_ != 0; }
    std::int32_t GetFlags() const { return flags_; }
    const CDate& GetStartDate() const { return start_; }
    const CDate& GetEndDate() const { return end_; }
    /// The percentage the bar shows; -1 before the first tick.
    std::int32_t GetShownProgress() const { return shownProgress_; }
    /// Null without a display.
    UnitFigure* GetFigure() const { return sprite_.get(); }
    UnitBar* GetBar() const { return bar_.get(); }

    /// The text that every construction's tooltip is appended to; the map clears it.
    static std::string& GetSharedTooltip();

private:
    /// The share of the time from start to end gone by today, in whole percent; 100
    /// for a construction due the day it began.
    std::int32_t GetProgress() const;

    std::unique_ptr<UnitFigure> sprite_;
    std::int32_t success_;
    std::int32_t flags_;
    std::int32_t shownProgress_ = -1; ///< the percentage the bar shows; -1 before the first
    CDate start_;
    CDate end_;
    std::unique_ptr<UnitBar> bar_;
    std::int32_t tag_;
    std::int32_t province_;
};
