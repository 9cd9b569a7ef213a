/** @file CTQUnitStatusBar.h The strength bar that an army carries on the map. */
#pragma once

#include "widgets/CTQStatusBar.h"

class CTQUnit;

/// A status bar 44 x 7 with a border of 2 that belongs to an army, which sets its value
/// and colour.
class CTQUnitStatusBar : public CTQStatusBar {
public:
    static constexpr std::int32_t kWidth = 44;
    static constexpr std::int32_t kHeight = 7;
    static constexpr std::int32_t kBorder = 2;

    explicit CTQUnitStatusBar(CTQUnit& unit) : CTQStatusBar(kWidth, kHeight, kBorder), unit_(unit) {}

    /// As a map sprite at its map position. 0.
    int Draw(std::int32_t pass) override
    {
        CSpriteWorld::Draw(pass);
        return 0;
    }
    int IsUnitBar() const override { return 1; }

    CTQUnit& GetUnit() const { return unit_; }

private:
    CTQUnit& unit_;
};
