/** @file CNewListBoxDivider.cpp The divider row: a line across the middle of its height. */
#include "widgets/CNewListBoxDivider.h"

#include "drawing/CImage.h"

CNewListBoxDivider::CNewListBoxDivider(std::int32_t height, std::int32_t width) : height_(height), width_(width) {}

int CNewListBoxDivider::Draw(std::int32_t)
{
    DrawLine(width_);
    return 0;
}

void CNewListBoxDivider::Select(std::int32_t) {}

void CNewListBoxDivider::DrawLine(std::int32_t length)
{
    if (surface_ == nullptr) {
        return;
    }
    const std::int32_t middle = y_ + height_ / 2;
    surface_->SetPenColour(colour_);
    surface_->DrawLine(x_, middle, x_ + length, middle);
}
