/** @file PortraitWorld.h The demo data's portrait sheets on a 1024 x 768 display of the stand-in device, for the benchmarks that draw portraits. */
#pragma once

#include "data/DataPath.h"
#include "graphics/CSprite.h"
#include "graphics/PortraitSheets.h"

#include "support/StandInVideo.h"

#include <memory>

/// The demo data's sheets on a 1024 x 768 display of the stand-in device.
class PortraitWorld {
public:
    PortraitWorld()
    {
        // The display's palette comes from the data folder, so the folder comes first.
        UseDataFolder(BRANNOCH_DEMO_DATA);
        video_ = std::make_unique<StandInVideo>(1024, 768);
        LoadPortraitSheets();
    }
    ~PortraitWorld()
    {
        FreePortraitSheets();
        CSprite::ClearImageCache();
    }
    PortraitWorld(const PortraitWorld&) = delete;
    PortraitWorld& operator=(const PortraitWorld&) = delete;

private:
    std::unique_ptr<StandInVideo> video_;
};
