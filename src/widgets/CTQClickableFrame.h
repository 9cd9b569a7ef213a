/** @file CTQClickableFrame.h A button that is an outline: four outlines, one a state, clickable all over its box. */
#pragma once

#include "widgets/CTQBtn.h"

#include <cstdint>

/// A button whose four frames are outlines lit differently by state, see-through inside
/// yet hit anywhere in its box.
class CTQClickableFrame : public CTQBtn {
public:
    CTQClickableFrame(std::int32_t width, std::int32_t height, const char* title);
};
