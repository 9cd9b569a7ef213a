/** @file CTQBtn.h A button drawn from a bitmap of four frames, as far as the province improvements hold one. */
#pragma once

#include "drawing/CSprite.h"

#include <cstdint>
#include <string>

/// Stand-in until the buttons arrive: the bitmap holds four frames side by side
/// (normal, under the mouse, pressed, fourth state), so the button is a quarter of the
/// bitmap's width and its full height. It keeps the file's name; a missing file gives
/// a button of size 0 x 0.
class CTQBtn {
public:
    explicit CTQBtn(const char* path) : picture_(path) {}

    const std::string& GetName() const { return picture_.GetName(); }
    std::int32_t GetWidth() const { return picture_.GetWidth() / kFrames; }
    std::int32_t GetHeight() const { return picture_.GetHeight(); }

private:
    static constexpr std::int32_t kFrames = 4;

    CSprite picture_; ///< all four frames
};
