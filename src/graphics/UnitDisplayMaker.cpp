/** @file UnitDisplayMaker.cpp The maker of the display's unit figures and bars. */
#include "graphics/UnitDisplayMaker.h"

#include "graphics/CFadingProvinceSprite.h"
#include "graphics/CTQPortFigure.h"
#include "graphics/CTQUnitStatusBar.h"
#include "graphics/CUnitSprite.h"
#include "graphics/UnitListDrawing.h"
#include "military/CTQConstruction.h"

#include <memory>

// Fills a table of callbacks with the display's concrete sprites and bars and hands it over in one
// piece, so that callers who know only the abstract figure and bar types can make and draw them.
// The bars' colours are built first, before the table that can make a bar is handed over.
void InstallUnitDisplay()
{
    BuildStatusBarColours();
    UnitDisplayMaker maker;
    maker.figure = [] { return std::make_unique<CUnitSprite>(); };
    // One factory serves both entries: each call makes a new sprite, so any sharing is up to the
    // holder of the result.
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
    // Only what the display made draws: a figure or a bar of another make shows nothing.
    maker.drawFigure = [](UnitFigure& figure) {
        if (auto* drawn = dynamic_cast<CUnitSprite*>(&figure)) {
            drawn->Draw(0);
        }
    };
    maker.drawBar = [](UnitBar& bar) {
        if (auto* drawn = dynamic_cast<CTQStatusBar*>(&bar)) {
            drawn->Draw(0);
        }
    };
    SetUnitDisplayMaker(std::move(maker));
}
