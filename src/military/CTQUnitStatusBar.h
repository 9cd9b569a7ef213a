/** @file CTQUnitStatusBar.h The strength bar shown under an army's figure. */
#pragma once

#include "drawing/CSprite.h"

#include <cstdint>

/// Stand-in until the status bars arrive: a blank bar sprite of a fixed size that keeps
/// the percentage it is filled to and the colour entry it is filled in. The real bar
/// paints the fill.
class CTQUnitStatusBar : public CSprite {
public:
    static constexpr std::int32_t kWidth = 24;
    static constexpr std::int32_t kHeight = 4;

    CTQUnitStatusBar() : CSprite(kWidth, kHeight) {}

    /// Fills the bar to the percentage in the colour entry.
    void SetValueIndexedColour(std::int32_t percent, std::int32_t colour)
    {
        value_ = percent;
        colour_ = colour;
    }
    std::int32_t GetValue() const { return value_; }
    std::int32_t GetColour() const { return colour_; }

private:
    std::int32_t value_ = 0;
    std::int32_t colour_ = 0;
};
