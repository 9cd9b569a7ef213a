/** @file ScreenState.h What the game window shows on: full screen or windowed, its mode, size and pixel format. */
#pragma once

#include <cstdint>
#include <optional>

namespace Tarsk {

/// One full-screen mode of a display.
struct DisplayMode {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t bitsPerPixel = 0; ///< storage bytes of a pixel times 8
    std::int32_t refreshRate = 0;  ///< Hz; 0 when the display does not say

    bool operator==(const DisplayMode&) const = default;
};

/// The display state of the game window; booleans are 0 or 1.
struct ScreenState {
    std::int32_t mFullscreen = 0;
    std::int32_t mRefreshRate = 0; ///< wanted; 0 = any
    std::int32_t mForceSync = 0;   ///< swap interval of the context
    std::int32_t mWide = 0;        ///< in full screen the chosen mode's width
    std::int32_t mHigh = 0;
    std::int32_t mColorBits = 0;   ///< the chosen mode's (full screen) or the display's current mode's
    std::int32_t mDepthBits = -1;  ///< -1 = the default, 24
    std::int32_t mStencilBits = 0;
    std::int32_t mAntiAlias = 0;   ///< multisamples; 0 = none
    std::int32_t mStretched = 0;   ///< prefer a mode flagged as stretched
    std::optional<DisplayMode> mFullMode; ///< the chosen full-screen mode; none when windowed
    std::int32_t mRendererID = 0;  ///< of the pixel format actually used

    bool operator==(const ScreenState&) const = default;
};

} // namespace Tarsk
