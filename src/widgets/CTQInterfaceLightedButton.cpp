/** @file CTQInterfaceLightedButton.cpp The command button of "db\buttons.txt" that lights up through its palette variants. */
#include "widgets/CTQInterfaceLightedButton.h"

#include "drawing/CImageBase.h"

void CTQInterfaceLightedButton::ShowNormal()
{
    SetPaletteTable(CImageBase::kFullTable);
}

void CTQInterfaceLightedButton::ShowPressed()
{
    SetPaletteTable(CImageBase::kBrightTable);
}

void CTQInterfaceLightedButton::ShowHighlighted()
{
    SetPaletteTable(CImageBase::kBrightTable);
}

void CTQInterfaceLightedButton::ShowFourthFrame()
{
    SetPaletteTable(CImageBase::kHalfTable);
}
