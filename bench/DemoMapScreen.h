/** @file DemoMapScreen.h A 1024 x 768 screen over the demo data whose map view covers it whole, for the benchmarks that draw in map points. */
#pragma once

#include "data/DataPath.h"
#include "graphics/CSprite.h"
#include "world/CGameMapBase.h"

#include "support/StandInVideo.h"

#include <cstdint>

/// The stand-in device's 16-bit screen, the map view over all of it with its corner at
/// map (0, 0), so that a map point is its own screen point; the pictures drawn are
/// forgotten and the view put back when it goes.
class DemoMapScreen {
public:
    static constexpr std::int32_t kWidth = 1024;
    static constexpr std::int32_t kHeight = 768;

    DemoMapScreen()
    {
        UseDataFolder(BRANNOCH_DEMO_DATA);
        CGameMapBase::SetDisplayRect(0, 0, kWidth, kHeight);
        CGameMapBase::CenterMapOn(0, 0);
    }
    ~DemoMapScreen()
    {
        CSprite::ClearImageCache();
        CGameMapBase::ResetMapView();
    }
    DemoMapScreen(const DemoMapScreen&) = delete;
    DemoMapScreen& operator=(const DemoMapScreen&) = delete;

private:
    StandInVideo video_{kWidth, kHeight, true};
};
