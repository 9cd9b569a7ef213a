/** @file DisplayState.cpp The display mode of the run and the Direct3D device every surface draws on screen through. */
#include "platform/ddraw/DisplayState.h"

#include "platform/ddraw/CurrentDevice.h"
#include "platform/ddraw/IDirect3DDeviceImp7.h"
#include "platform/ddraw/IDirectDrawStandardSurfaceImp7.h"

#include <SDL.h>

#include <utility>

namespace Tarsk {

namespace {

DisplayModeQuery& InstalledQuery()
{
    static DisplayModeQuery query;
    return query;
}

std::optional<DisplayMode> SystemDisplayMode()
{
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(0, &mode) != 0) {
        return std::nullopt;
    }
    // The depth the display stores a pixel in: a depth-24 X display keeps 4 bytes.
    return DisplayMode{mode.w, mode.h, static_cast<std::int32_t>(SDL_BYTESPERPIXEL(mode.format)) * 8,
                       mode.refresh_rate};
}

} // namespace

DisplayState& GetDisplayState()
{
    static DisplayState state;
    return state;
}

void ReplaceCurrentDevice(IDirect3DDeviceImp7* device, IDirectDrawStandardSurfaceImp7* hiddenSurface)
{
    DisplayState& state = GetDisplayState();
    IDirect3DDeviceImp7* oldDevice = std::exchange(state.device, device);
    SetCurrentDevice(device);
    IDirectDrawStandardSurfaceImp7* oldSurface = std::exchange(state.hiddenSurface, hiddenSurface);
    if (oldDevice != nullptr) {
        oldDevice->Release();
    }
    if (oldSurface != nullptr) {
        oldSurface->Release();
    }
}

void ResetDisplayState()
{
    ReplaceCurrentDevice(nullptr, nullptr);
    GetDisplayState() = DisplayState{};
}

DisplayModeQuery SetDisplayModeQuery(DisplayModeQuery query)
{
    return std::exchange(InstalledQuery(), std::move(query));
}

std::optional<DisplayMode> QueryCurrentDisplayMode()
{
    const DisplayModeQuery& query = InstalledQuery();
    return query ? query() : SystemDisplayMode();
}

} // namespace Tarsk
