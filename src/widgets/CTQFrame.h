/** @file CTQFrame.h A ready-drawn outline, optionally titled, see-through inside. */
#pragma once

#include "graphics/CSprite.h"

#include <cstdint>

/// A picture of the size holding only an outline and title in the default line colour.
class CTQFrame : public CSprite {
public:
    CTQFrame(std::int32_t width, std::int32_t height, const char* title);
};
