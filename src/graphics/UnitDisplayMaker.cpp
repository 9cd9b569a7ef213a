/** @file UnitDisplayMaker.cpp The maker of the display's unit figures and bars. */
#include "graphics/UnitDisplayMaker.h"

#include "graphics/CTQUnitStatusBar.h"
#include "graphics/CUnitSprite.h"
#include "military/CTQConstruction.h"

#include <memory>

void InstallUnitDisplay()
{
    BuildStatusBarColours();
    UnitDisplayMaker maker;
    maker.figure = [] { return std::make_unique<CUnitSprite>(); };
    maker.sharedSprite = maker.figure;
    maker.armyBar = [](CTQUnit& unit) { return std::make_unique<CTQUnitStatusBar>(unit); };
    maker.constructionBar = [] {
        return std::make_unique<CTQStatusBar>(CTQConstruction::kBarWidth, CTQConstruction::kBarHeight,
                                              CTQConstruction::kBarBorder);
    };
    maker.freeSpriteSet = [] { CUnitSprite::FreeSpriteSet(); };
    SetUnitDisplayMaker(std::move(maker));
}
