/** @file DisplayState.h The display mode of the run and the Direct3D device every surface draws on screen through. */
#pragma once

#include "platform/shell/ScreenState.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace Tarsk {

class IDirect3DDeviceImp7;
class IDirectDrawStandardSurfaceImp7;

/// One per process: the DirectDraw objects keep none of it. The game asks for full screen
/// through the cooperative level, which only takes effect with the next mode. The device
/// of the mode is the current device (CurrentDevice.h); this holds its reference.
struct DisplayState {
    std::uint32_t fullScreenRequest = 0;
    std::uint32_t fullScreenApplied = 0; ///< the request as it stood at the last mode set
    std::uint32_t width = 0;             ///< 0 until a mode is set
    std::uint32_t height = 0;
    std::uint32_t modeSet = 0;
    IDirect3DDeviceImp7* device = nullptr; ///< one reference; none before a mode
    IDirectDrawStandardSurfaceImp7* hiddenSurface = nullptr; ///< the device's render target; one reference
};

DisplayState& GetDisplayState();
/// Makes the device and its render target current, releasing those they replace: the
/// old ones go only once nothing can draw through them any more.
void ReplaceCurrentDevice(IDirect3DDeviceImp7* device, IDirectDrawStandardSurfaceImp7* hiddenSurface);
/// Releases the device and its render target and clears every field: as at the start.
void ResetDisplayState();

/// The current mode of the first display, none when it cannot be read. Tests give depths
/// the machine has not.
using DisplayModeQuery = std::function<std::optional<DisplayMode>()>;
/// Installs the query (an empty one: the system's) and returns the one it replaces.
DisplayModeQuery SetDisplayModeQuery(DisplayModeQuery query);
std::optional<DisplayMode> QueryCurrentDisplayMode();

} // namespace Tarsk
