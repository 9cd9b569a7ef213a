/** @file CTQLightedButton.h A button of one picture that lights up through its palette variants instead of frames. */
#pragma once

#include "widgets/CTQBtn.h"

#include <cstdint>

/// A button on a blank picture of one frame whose looks are the picture's palette
/// variants: its own palette normally, the bright one pressed or under the pointer, the
/// half one disabled.
class CTQLightedButton : public CTQBtn {
public:
    CTQLightedButton(std::int32_t width, std::int32_t height, std::int32_t bits);

    void ShowNormal() override;
    void ShowPressed() override;
    void ShowHighlighted() override;
    void ShowFourthFrame() override;
};
