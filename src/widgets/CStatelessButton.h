/** @file CStatelessButton.h A button of one picture: it reacts to the pointer and clicks but never changes its look. */
#pragma once

#include "widgets/CTQBtn.h"

#include <cstdint>

/// A CTQBtn of one frame: a picture made once (a coat of arms, a portrait) that takes
/// clicks, sounds its press and reports it through the button's flags, while its
/// pressed, highlighted and disabled looks are that same picture.
class CStatelessButton : public CTQBtn {
public:
    /// A blank picture of the size and depth, one frame.
    CStatelessButton(std::int32_t width, std::int32_t height, std::int32_t bits);

    void ShowPressed() override {}
    void ShowHighlighted() override {}
    void ShowFourthFrame() override {}
};
