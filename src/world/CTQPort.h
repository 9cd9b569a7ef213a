/** @file CTQPort.h A province's harbour: the ships lying in it and its figure on the map. */
#pragma once

#include "military/CTQUnitList.h"
#include "military/UnitDisplay.h"

#include <cstdint>
#include <memory>

/// The harbour's ships, the sea zone on which it lies and the figure the display makes
/// for it (none without a display), which is drawn while the port is visible and shows
/// brighter while the local player asks for it.
class CTQPort {
public:
    CTQPort() : figure_(MakePortFigure(*this)) {}
    CTQPort(const CTQPort&) = delete;
    CTQPort& operator=(const CTQPort&) = delete;

    /// The fleets lying in the harbour, which the port does not own.
    CTQUnitList& GetShips() { return ships_; }
    const CTQUnitList& GetShips() const { return ships_; }
    /// The id of the sea province of the harbour.
    std::int32_t GetSeaZone() const { return seaZone_; }
    void SetSeaZone(std::int32_t seaZone) { seaZone_ = seaZone; }

    /// Set while the mouse is over it; every draw clears it.
    bool IsHighlightRequested() const { return highlightRequest_ != 0; }
    void SetHighlightRequest(bool request) { highlightRequest_ = request ? 1 : 0; }
    bool IsVisible() const { return visible_ != 0; }
    void SetVisible(bool visible) { visible_ = visible ? 1 : 0; }

    /// Null without a display.
    UnitFigure* GetFigure() const { return figure_.get(); }
    /// Its figure stands at the map point: the harbour's.
    void SetPosition(std::int32_t x, std::int32_t y)
    {
        if (figure_ != nullptr) {
            figure_->SetPosition(x, y);
        }
    }
    /// Its figure over the map, which shows while the port is visible.
    void Draw()
    {
        if (figure_ != nullptr) {
            DrawUnitFigure(*figure_);
        }
    }

private:
    CTQUnitList ships_;
    std::int32_t seaZone_ = 0;
    std::int32_t highlightRequest_ = 0;
    std::int32_t visible_ = 1;
    std::unique_ptr<UnitFigure> figure_;
};
