/** @file DisplayDevice.h What the window wrapper asks of the displays, windows and OpenGL contexts under it. */
#pragma once

#include "platform/shell/ScreenState.h"
#include "platform/win32/WinTypes.h"

#include <SDL.h>

#include <memory>
#include <optional>

namespace Tarsk {

/// The system side of the one game window: display modes, pixel formats, the window and
/// its OpenGL context. The wrapper decides which state to show; a device shows it. Tests
/// put a device of their own under the wrapper.
class DisplayDevice {
public:
    virtual ~DisplayDevice() = default;

    /// The display's mode nearest to bits, size and rate (0: any), taken only among modes
    /// flagged as stretched when asked; none when no mode fits.
    virtual std::optional<DisplayMode> BestMode(int display, int bits, int wide, int high, int rate,
                                                bool stretched) = 0;
    /// The display's mode now.
    virtual DisplayMode CurrentMode(int display) = 0;
    /// Whether a pixel format with the state's colour, depth, stencil and samples exists.
    virtual bool HasPixelFormat(const ScreenState& state, int display) = 0;

    /// Shows the game window in the state on the display: window and context are made the
    /// first time and re-arranged after; the frame is cleared to black and shown. The state
    /// gets the renderer actually used. Throws osExcept when the display cannot be switched
    /// or no window or context can be made; a display it switched is given back first.
    virtual void Apply(ScreenState& state, int display) = 0;
    /// Hides the window and gives the display back when the state was full screen.
    virtual void GiveBack(const ScreenState& now) = 0;
    /// Destroys the window and its context.
    virtual void Close() = 0;
    /// Shows the finished frame.
    virtual void Present() = 0;
    /// Brings the window to the front with the keyboard focus.
    virtual void Raise() = 0;

    /// The window; null before it is made.
    virtual SDL_Window* Window() = 0;
    /// The window's content area {0, 0, width, height}; none before the window is made.
    virtual std::optional<Windows::RECT> ContentRect() = 0;
    /// The window's frame in screen coordinates; none before the window is made.
    virtual std::optional<Windows::RECT> FrameRect() = 0;
};

/// The device of real windows on SDL and OpenGL.
std::unique_ptr<DisplayDevice> MakeSdlDisplayDevice();

} // namespace Tarsk
