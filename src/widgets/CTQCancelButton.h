/** @file CTQCancelButton.h The CANCEL button of the confirm dialogs: the "CANCEL" text in the bold font, struck by Escape too. */
#pragma once

#include "widgets/CTQGenericButton.h"
#include "widgets/KeyCodes.h"

/// A text button sized to the text of "CANCEL" in "gfx\fonts\proformaB12.bmp", with
/// Escape (key code 14) as its hotkey.
class CTQCancelButton : public CTQGenericButton {
public:

    CTQCancelButton();
};
