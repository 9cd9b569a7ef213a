/** @file CTQPortFigure.cpp The port's figure: its look, its brightness under the mouse, and whether it shows. */
#include "graphics/CTQPortFigure.h"

#include "drawing/CImageBase.h"
#include "world/CTQPort.h"

CTQPortFigure::CTQPortFigure(CTQPort& port) : port_(port)
{
    GetSprite().SetWholeBox(true);
    SetKeyPart5(kVariant);
}

int CTQPortFigure::Draw(std::int32_t pass)
{
    if (GetKeyPart(kAction) != kNoAction) {
        SetKeyPart3(kNoAction);
    }
    CSpriteWorld& sprite = GetSprite();
    if (port_.IsHighlightRequested()) {
        if (sprite.GetPaletteTable() == CImageBase::kFullTable) {
            sprite.SetPaletteTable(CImageBase::kBrightTable);
        }
    } else if (sprite.GetPaletteTable() == CImageBase::kBrightTable) {
        // The mouse has left it: back to full brightness.
        sprite.SetPaletteTable(CImageBase::kFullTable);
    }
    if (port_.IsVisible()) {
        CUnitSprite::Draw(pass);
    }
    port_.SetHighlightRequest(false);
    return 0;
}
