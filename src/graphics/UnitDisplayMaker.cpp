/** @file UnitDisplayMaker.cpp The maker of the display's unit figures and bars. */
#include "graphics/UnitDisplayMaker.h"

#include "graphics/CFadingProvinceSprite.h"
#include "graphics/CTQPortFigure.h"
#include "graphics/CTQUnitStatusBar.h"
#include "graphics/CUnitSprite.h"
#include "graphics/UnitListDrawing.h"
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
    maker.portFigure = [](CTQPort& port) { return std::make_unique<CTQPortFigure>(port); };
    maker.fadingCopy = CFadingProvinceSprite::Fade;
    maker.clearFadingCopies = CFadingProvinceSprite::DeleteAll;
    maker.freeSpriteSet = [] { CUnitSprite::FreeSpriteSet(); };
    maker.drawUnits = DrawUnitListPlaces;
    SetUnitDisplayMaker(std::move(maker));
}
