/** @file CNewListBoxAdaptableDivider.h A divider of a new list box as long as its box is wide. */
#pragma once

#include "widgets/CNewListBoxDivider.h"

#include <cstdint>

class CNewListBox;

/// Its own width counts as 0; the line it draws follows its box's width.
class CNewListBoxAdaptableDivider : public CNewListBoxDivider {
public:
    CNewListBoxAdaptableDivider(std::int32_t height, const CNewListBox* box);

    int Draw(std::int32_t pass) override;

private:
    const CNewListBox* box_;
};
