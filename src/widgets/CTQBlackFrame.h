/** @file CTQBlackFrame.h A ready-drawn box lined in black and filled in the frames' fill colour. */
#pragma once

#include "graphics/CSprite.h"

#include <cstdint>

/// A picture of the size holding a black outline and title over the default fill.
class CTQBlackFrame : public CSprite {
public:
    CTQBlackFrame(std::int32_t width, std::int32_t height, const char* title);
};
