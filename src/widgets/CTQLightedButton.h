/** @file CTQLightedButton.h A button that lights up under the mouse. */
#pragma once

#include "widgets/CTQBtn.h"

#include <cstdint>

/// Stand-in until the interface's buttons arrive: the button itself, not yet lighting
/// up under the mouse.
class CTQLightedButton : public CTQBtn {
public:
    CTQLightedButton(std::int32_t width, std::int32_t height, std::int32_t bits) : CTQBtn(width, height, bits) {}
};
