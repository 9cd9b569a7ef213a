/** @file GraphicsForTheRun.h The fonts, the portraits' pictures, the display list, the sprite makers and the loading bar's for as long as the program runs. */
#pragma once

#include "drawing/CSpriteHandle.h"
#include "graphics/CDisplayList.h"
#include "graphics/CGameMapDrawable.h"
#include "graphics/CSprite.h"
#include "graphics/CTQArrowResources.h"
#include "graphics/PortraitSheets.h"
#include "graphics/SpriteHandles.h"
#include "graphics/SystemFonts.h"
#include "graphics/UnitDisplayMaker.h"
#include "military/UnitDisplay.h"
#include "scenario/CLoadingDisplay.h"
#include "widgets/CLoadingBar.h"
#include "widgets/RulerArmsDisplay.h"
#include "world/RulerArms.h"

/// Made after the video and before the game's data, whose countries, provinces and
/// armies take their sprites and figures from the makers; gone after the data and
/// before the video. The headless runner makes none of it, so its games hold no sprite.
class GraphicsForTheRun {
public:
    GraphicsForTheRun()
    {
        LoadSystemFonts();
        LoadPortraitSheets();
        CreateDisplayList();
        InstallSpriteMaker();
        InstallRulerArms();
        InstallGameMapMaker();
        InstallUnitDisplay();
        InstallUnitArrows();
        InstallLoadingBar();
    }
    ~GraphicsForTheRun()
    {
        SetLoadingDisplayMaker({});
        RemoveUnitArrows();
        SetUnitDisplayMaker({});
        SetRulerArmsMaker({});
        SetSpriteMaker({});
        SetGameMapMaker({});
        FreeSystemFontPictures();
        FreeSystemFonts();
        DeleteDisplayList();
        FreePortraitSheets();
        CSprite::ClearImageCache();
    }
    GraphicsForTheRun(const GraphicsForTheRun&) = delete;
    GraphicsForTheRun& operator=(const GraphicsForTheRun&) = delete;
};
