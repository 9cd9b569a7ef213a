/** @file CTQMenuBtn.h An option of a radio group: a button that knows its place inside the group. */
#pragma once

#include "widgets/CTQBtn.h"

#include <cstdint>

/// A button of the file's shared picture with its offset from its group's origin,
/// which the group's owner sets right after adding it.
class CTQMenuBtn : public CTQBtn {
public:
    CTQMenuBtn(const char* file, std::int32_t id, std::int32_t hotkey);

    void SetOffset(std::int32_t x, std::int32_t y)
    {
        offsetX_ = x;
        offsetY_ = y;
    }
    std::int32_t GetOffsetX() const { return offsetX_; }
    std::int32_t GetOffsetY() const { return offsetY_; }

private:
    std::int32_t offsetX_ = 0;
    std::int32_t offsetY_ = 0;
};
