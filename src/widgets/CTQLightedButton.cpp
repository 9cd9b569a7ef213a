/** @file CTQLightedButton.cpp A button of one picture that lights up through its palette variants. */
#include "widgets/CTQLightedButton.h"

#include "drawing/CImageBase.h"

CTQLightedButton::CTQLightedButton(std::int32_t width, std::int32_t height, std::int32_t bits)
    : CTQBtn(width, height, bits)
{
    SetFrameCount(1);
}

void CTQLightedButton::ShowNormal()
{
    SetPaletteTable(CImageBase::kFullTable);
}

void CTQLightedButton::ShowPressed()
{
    SetPaletteTable(CImageBase::kBrightTable);
}

void CTQLightedButton::ShowHighlighted()
{
    SetPaletteTable(CImageBase::kBrightTable);
}

void CTQLightedButton::ShowFourthFrame()
{
    SetPaletteTable(CImageBase::kHalfTable);
}
