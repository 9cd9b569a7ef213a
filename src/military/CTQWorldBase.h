/** @file CTQWorldBase.h An army's presence on the map: the province it stands in and its figure. */
#pragma once

#include "military/UnitDisplay.h"

#include <cstdint>
#include <memory>

/// What an army has as a thing on the map: the id of its province (0 for none) and the
/// figure drawn there, which it owns and which the display makes (none without one).
class CTQWorldBase {
public:
    CTQWorldBase() : figure_(MakeUnitFigure()) {}
    virtual ~CTQWorldBase() = default;

    CTQWorldBase(const CTQWorldBase&) = delete;
    CTQWorldBase& operator=(const CTQWorldBase&) = delete;

    virtual void SetProvince(std::uint32_t province) { province_ = province; }
    std::uint32_t GetProvinceId() const { return province_; }
    /// Null without a display.
    UnitFigure* GetFigure() const { return figure_.get(); }

private:
    std::uint32_t province_ = 0;
    std::unique_ptr<UnitFigure> figure_;
};
