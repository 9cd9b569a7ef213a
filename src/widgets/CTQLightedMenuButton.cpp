/** @file CTQLightedMenuButton.cpp An option of a radio group lit through its palette variants. */
#include "widgets/CTQLightedMenuButton.h"

#include "drawing/CImageBase.h"

CTQLightedMenuButton::CTQLightedMenuButton(const char* file, std::int32_t id, std::int32_t hotkey)
    : CTQMenuBtn(file, id, hotkey)
{
    SetFrameCount(1);
}

void CTQLightedMenuButton::ShowNormal()
{
    SetPaletteTable(CImageBase::kFullTable);
}

void CTQLightedMenuButton::ShowPressed()
{
    SetPaletteTable(CImageBase::kBrightTable);
}

void CTQLightedMenuButton::ShowHighlighted()
{
    SetPaletteTable(CImageBase::kBrightTable);
}

void CTQLightedMenuButton::ShowFourthFrame()
{
    SetPaletteTable(CImageBase::kHalfTable);
}
