/** @file CProvinceSprite.cpp A province's figure: its brightness and map mode by its province, and its end with the game. */
#include "graphics/CProvinceSprite.h"

#include "core/GameState.h"
#include "drawing/CImageBase.h"
#include "world/CProvince.h"
#include "world/MapModeRecord.h"
#include "world/ProvinceTable.h"

int CProvinceSprite::HandleEvent(CTQEvent* event)
{
    if (IsFrontEndActive()) {
        return kTakenDelete;
    }
    return CUnitSprite::HandleEvent(event);
}

bool CProvinceSprite::IsProvinceLit() const
{
    const CProvince* province = FindProvince(province_);
    return province != nullptr && province->IsVisible();
}

int CProvinceSprite::Draw(std::int32_t pass)
{
    GetSprite().SetPaletteTable(IsProvinceLit() ? CImageBase::kFullTable : CImageBase::kHalfTable);
    const CProvince* province = FindProvince(province_);
    if (province == nullptr || !province->IsDrawn()) {
        return 0;
    }
    if (GetMapModeRecord().mode == kMapModeDiplomacy || ShowsInAllMapModes()) {
        return CUnitSprite::Draw(pass);
    }
    return 0;
}
