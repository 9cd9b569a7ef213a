/** @file CNewListBoxDivider.h A horizontal line between the rows of a new list box. */
#pragma once

#include "widgets/CNewListBoxEntry.h"

#include <cstdint>

class CNewListBox;

/// A line in the entry's colour across the middle of its height; never selected.
class CNewListBoxDivider : public CNewListBoxEntry {
public:
    CNewListBoxDivider(std::int32_t height, std::int32_t width);

    int Draw(std::int32_t pass) override;
    void SetHeight(std::int32_t height) override { height_ = height; }
    std::int32_t GetHeight() const override { return height_; }
    std::int32_t GetWidth() const override { return width_; }
    void Select(std::int32_t boxWidth) override;

protected:
    /// The line from x to x + length across the middle.
    void DrawLine(std::int32_t length);

    std::int32_t height_;
    std::int32_t width_;
};
