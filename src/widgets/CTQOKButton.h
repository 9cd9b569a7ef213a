/** @file CTQOKButton.h The OK button of a plain notice: the "OK" text in the bold font, struck by Enter too. */
#pragma once

#include "widgets/CTQGenericButton.h"

/// A text button sized to the text of "OK" in "gfx\fonts\proformaB12.bmp", with Enter
/// (key code 13) as its hotkey.
class CTQOKButton : public CTQGenericButton {
public:
    static constexpr std::int32_t kEnter = 13;

    CTQOKButton();
};
