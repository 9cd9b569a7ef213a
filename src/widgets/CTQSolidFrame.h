/** @file CTQSolidFrame.h A ready-drawn filled box, optionally titled: the background of a drop-down's field and list. */
#pragma once

#include "graphics/CSprite.h"

#include <cstdint>

/// A picture of the size holding an outline in the line colour, the title (if any) set
/// into its top edge, and the inside filled; outside the box it is see-through.
class CTQSolidFrame : public CSprite {
public:
    /// Selects the default line or fill colour.
    static constexpr std::int32_t kDefaultColour = -1;

    /// The colours are 16-bit pixels of the display, or kDefaultColour.
    CTQSolidFrame(std::int32_t width, std::int32_t height, const char* title, std::int32_t lineColour = kDefaultColour,
                  std::int32_t fillColour = kDefaultColour);
};
