/** @file CTQLightedMenuButton.h An option of a radio group of one picture, lit through its palette variants. */
#pragma once

#include "widgets/CTQMenuBtn.h"

#include <cstdint>

/// A menu button of one frame: its own palette normally, the bright one pressed or
/// under the pointer, the half one disabled.
class CTQLightedMenuButton : public CTQMenuBtn {
public:
    CTQLightedMenuButton(const char* file, std::int32_t id, std::int32_t hotkey);

    void ShowNormal() override;
    void ShowPressed() override;
    void ShowHighlighted() override;
    void ShowFourthFrame() override;
};
