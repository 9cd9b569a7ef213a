/** @file GameWindowWrapper.h The one game window: its display state, the temporary windowed mode, and the calls around it. */
#pragma once

#include "platform/shell/DisplayDevice.h"
#include "platform/shell/ScreenState.h"
#include "platform/win32/WinTypes.h"

#include <SDL.h>

#include <array>
#include <memory>

namespace Tarsk {

/// The game's window: the window handle that CreateWindowEx hands out is the wrapper itself.
/// It decides the display state (which mode, which pixel format) and has its device show
/// it; the message box and the application's hiding go windowed for a while through its
/// stack of saved states. One exists at a time.
class GameWindowWrapper {
public:
    /// Stores the size and becomes the one wrapper; nothing is shown until Open. (The window
    /// is titled by the resources, not by its creator.)
    GameWindowWrapper(int width, int height, std::unique_ptr<DisplayDevice> device);
    /// Closes, unless Close already ran.
    ~GameWindowWrapper();
    GameWindowWrapper(const GameWindowWrapper&) = delete;
    GameWindowWrapper& operator=(const GameWindowWrapper&) = delete;

    /// Builds a state (depth -1, stencil 0, no mode, renderer 0) and applies it when it can be used.
    void Open(int display, int wide, int high, int bits, bool fullscreen, int rate = 0, bool sync = true,
              int samples = 0, bool stretched = false);

    /// Chooses the display mode and the pixel format: false when the state cannot be used.
    bool PrepareScreenStateForUse(ScreenState& state, int display);
    /// Shows a state: the display is given back, the device shows the new one. A failure is
    /// logged and leaves the display as it was.
    void ResetToState(const ScreenState& state, int display);
    /// Hides the window and gives the display back.
    void PrepareForReset();
    /// Gives the display back and destroys window and context; the wrapper is no longer the one.
    void Close();

    /// Saves the state and goes windowed when full screen; at most 3 states are saved.
    void StartTemporaryWindowedMode();
    /// Back to the most recently saved state.
    void DoneTemporaryWindowedMode();

    /// The wait panel never shows (its first request comes before it exists, and nothing
    /// ends it): only whether it was asked for is kept.
    void StartWaitState();
    bool InWaitState() const { return waiting_; }

    /// Shows the finished frame.
    void Present();
    bool IsFullscreen() const { return now_.mFullscreen != 0; }
    const ScreenState& Now() const { return now_; }
    int SavedStates() const { return stateUsed_; }
    /// The window, null before the first Open.
    SDL_Window* GetGameWindow() const;
    /// The content area; {0, 0, width, height} as created before a window exists.
    Windows::RECT ClientRect() const;
    /// The frame in screen coordinates; as ClientRect before a window exists.
    Windows::RECT WindowRect() const;
    /// Brings the window to the front with the keyboard focus.
    void Raise();

private:
    std::unique_ptr<DisplayDevice> device_;
    int display_ = 0;
    ScreenState now_;
    std::array<ScreenState, 3> stateStack_; ///< slot 0 the most recent
    int stateUsed_ = 0;
    int width_;
    int height_;
    bool firstTimeEver_ = true;
    bool waiting_ = false;
    bool closed_ = false;
};

/// The one wrapper, null when none exists.
GameWindowWrapper* GetWindowWrapper();
/// The wrapper's window, null without one.
SDL_Window* GetWrapperWindow();
bool IsWrapperFullscreen();
/// Brings the window to the front when full screen (after an alert).
void ShowGameWindowIfFullscreen();
/// Shows the finished frame of the one wrapper (the display's flip).
void PresentFrame();
/// What an empty message queue calls: takes and releases the wrapper's lock; 0.
int WrapperIdleHook();

/// Where CreateWindowEx gets the device of a new wrapper; tests give one of their own.
/// Null puts back the SDL device.
using DisplayDeviceFactory = std::unique_ptr<DisplayDevice> (*)();
void SetDisplayDeviceFactory(DisplayDeviceFactory factory);
std::unique_ptr<DisplayDevice> MakeDisplayDevice();

} // namespace Tarsk
