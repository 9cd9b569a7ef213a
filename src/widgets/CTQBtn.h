/** @file CTQBtn.h A button of the interface: a picture of its own that its subclasses draw into. */
#pragma once

#include "graphics/CSprite.h"

#include <cstdint>

/// The least a button is until the interface's buttons arrive: a blank picture of a
/// size, one frame, that the subclass fills. Clicks, the released flag and the lighting
/// are the interface's.
class CTQBtn : public CSprite {
public:
    CTQBtn(std::int32_t width, std::int32_t height, std::int32_t bits) : CSprite(width, height, bits) {}
};
