/** @file CNewListBoxEntry.cpp The base row of a new list box: its place, its selected mark and its strict hit test. */
#include "widgets/CNewListBoxEntry.h"

#include "drawing/CVideo.h"

// Supplies the defaults a row kind overrides: the base answers 0 to events, draws nothing and
// measures 0 by 0, so nothing hits it until a derived kind gives it a size. A new row starts on
// CVideo's drawing image, until SetSurface names another.
CNewListBoxEntry::CNewListBoxEntry() : surface_(CVideo::GetDrawingImage()) {}

CNewListBoxEntry::~CNewListBoxEntry() = default;

int CNewListBoxEntry::HandleEvent(CTQEvent*)
{
    return 0;
}

int CNewListBoxEntry::Draw(std::int32_t)
{
    return 0;
}

void CNewListBoxEntry::SetHeight(std::int32_t) {}

std::int32_t CNewListBoxEntry::GetHeight() const
{
    return 0;
}

std::int32_t CNewListBoxEntry::GetWidth() const
{
    return 0;
}

void CNewListBoxEntry::Select(std::int32_t)
{
    selected_ = 1;
}

void CNewListBoxEntry::Deselect()
{
    selected_ = 0;
}

bool CNewListBoxEntry::IsSelected() const
{
    return selected_ != 0;
}

// With x_ 10 and width 5, x from 11 to 14 hits; a row one pixel high or wide leaves no such value.
bool CNewListBoxEntry::HitTest(std::int32_t x, std::int32_t y) const
{
    return x_ < x && x < x_ + GetWidth() && y_ < y && y < y_ + GetHeight();
}

std::uint32_t CNewListBoxEntry::GetData() const
{
    return data_;
}

void CNewListBoxEntry::SetData(std::uint32_t data)
{
    data_ = data;
}

void CNewListBoxEntry::SetPosition(std::int32_t x, std::int32_t y)
{
    x_ = x;
    y_ = y;
}
