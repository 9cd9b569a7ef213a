/** @file CNewListBoxAdaptableDivider.cpp The divider that follows its box's width. */
#include "widgets/CNewListBoxAdaptableDivider.h"

#include "widgets/CNewListBox.h"

CNewListBoxAdaptableDivider::CNewListBoxAdaptableDivider(std::int32_t height, const CNewListBox* box)
    : CNewListBoxDivider(height, 0), box_(box)
{
}

int CNewListBoxAdaptableDivider::Draw(std::int32_t)
{
    DrawLine(box_ != nullptr ? box_->GetWidth() : 0);
    return 0;
}
