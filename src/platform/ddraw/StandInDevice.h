/** @file StandInDevice.h The display device of the image tests: surfaces in memory, no window. */
#pragma once

#include "platform/ddraw/DirectDraw.h"

#include <cstdint>

namespace Tarsk {

/// How the stand-in device behaves, for tests: the display's pixel layout (RGB555 by
/// default, as the emulation gives), whether video memory is missing, and whether every
/// lock fails for a moment. Surfaces made afterwards follow the switches.
struct StandInDeviceSwitches {
    bool rgb565 = false;
    bool noVideoMemory = false;
    bool busyLocks = false; ///< every Lock answers DDERR_SURFACEBUSY
    bool refuseCreate = false; ///< the device cannot be made
};

StandInDeviceSwitches& GetStandInDeviceSwitches();

/// The surface loses its memory: the next Lock answers DDERR_SURFACELOST until Restore.
void LoseSurface(Windows::IDirectDrawSurface7* surface);
/// How often the primary surface was flipped since the device was made.
std::uint32_t GetFlipCount();
/// The stand-in DirectDraw object (count 1), for SetDirectDrawMaker; null while the
/// switches refuse it.
Windows::IDirectDraw7* MakeStandInDirectDraw();

} // namespace Tarsk
