/** @file CTQUnitStatusBar.h The strength bar shown under an army's figure. */
#pragma once

#include "drawing/CSpriteHandle.h"

#include <cstdint>

/// Stand-in until the status bars arrive: a bar of a fixed size at a screen position
/// that keeps the percentage it is filled to and the colour entry it is filled in. The
/// real bar is a sprite of its own and paints the fill.
class CTQUnitStatusBar {
public:
    static constexpr std::int32_t kWidth = 24;
    static constexpr std::int32_t kHeight = 4;

    /// Fills the bar to the percentage in the colour entry.
    void SetValueIndexedColour(std::int32_t percent, std::int32_t colour)
    {
        value_ = percent;
        colour_ = colour;
    }
    std::int32_t GetValue() const { return value_; }
    std::int32_t GetColour() const { return colour_; }

    std::int32_t GetWidth() const { return kWidth; }
    std::int32_t GetHeight() const { return kHeight; }
    void SetPosition(std::int32_t x, std::int32_t y)
    {
        x_ = x;
        y_ = y;
    }
    std::int32_t GetX() const { return x_; }
    std::int32_t GetY() const { return y_; }
    /// The point lies on the bar.
    bool Contains(std::int32_t x, std::int32_t y) const { return x >= x_ && x < x_ + kWidth && y >= y_ && y < y_ + kHeight; }
    /// "unit status bar" at its position in the surface's place.
    void DrawInto(CSpriteHandle& surface) const { surface.DrawStandIn("unit status bar", x_, y_); }

private:
    std::int32_t value_ = 0;
    std::int32_t colour_ = 0;
    std::int32_t x_ = 0;
    std::int32_t y_ = 0;
};
