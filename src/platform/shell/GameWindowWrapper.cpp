/** @file GameWindowWrapper.cpp The one game window: choosing its display state, the temporary windowed mode. */
#include "platform/shell/GameWindowWrapper.h"

#include "platform/shell/GameAppDelegate.h"
#include "platform/shell/LogChannel.h"
#include "platform/win32/MessageQueue.h"

#include <exception>
#include <mutex>
#include <utility>

namespace {

// Turns a request for a window or a full-screen display into a ScreenState that can be used, and
// has the DisplayDevice show it. Open builds the state, PrepareScreenStateForUse adjusts it in
// place, and ResetToState gives back the old display before it applies the new one under the
// global game lock. The temporary windowed mode takes the same two steps, with the earlier state
// saved on a small stack. The free functions at the end reach the current wrapper through
// g_wrapper and do nothing, or return null or false, when there is none.
TARSK_FILE_LOG_CHANNEL(g_log);

// Not owned: the constructor sets it and Close clears it, so it is already set before Open has
// made a window.
Tarsk::GameWindowWrapper* g_wrapper = nullptr;
/// Lets a thread that waits for it in whenever the queue runs empty.
std::mutex g_wrapperMutex;
Tarsk::DisplayDeviceFactory g_factory = nullptr;

constexpr int kDefaultDepthBits = 24;

/// Holds the global game lock for a scope; on the main thread it only nests.
class GlobalLockHolder {
public:
    GlobalLockHolder() { Tarsk::LockGlobalLock(); }
    ~GlobalLockHolder() { Tarsk::UnlockGlobalLock(); }
    GlobalLockHolder(const GlobalLockHolder&) = delete;
    GlobalLockHolder& operator=(const GlobalLockHolder&) = delete;
};

} // namespace

namespace Tarsk {

// A later wrapper takes over g_wrapper from an earlier one. The idle hook touches only the mutex
// and no wrapper, so it does not depend on this object's lifetime.
GameWindowWrapper::GameWindowWrapper(int width, int height, std::unique_ptr<DisplayDevice> device)
    : device_(std::move(device)), width_(width), height_(height)
{
    g_wrapper = this;
    SetIdleHook(WrapperIdleHook);
}

GameWindowWrapper::~GameWindowWrapper()
{
    if (!closed_) {
        Close();
    }
}

void GameWindowWrapper::Open(int display, int wide, int high, int bits, bool fullscreen, int rate, bool sync,
                             int samples, bool stretched)
{
    ScreenState state;
    state.mFullscreen = fullscreen ? 1 : 0;
    state.mRefreshRate = rate;
    state.mForceSync = sync ? 1 : 0;
    state.mWide = wide;
    state.mHigh = high;
    state.mColorBits = bits;
    state.mAntiAlias = samples;
    state.mStretched = stretched ? 1 : 0;
    if (PrepareScreenStateForUse(state, display)) {
        ResetToState(state, display);
    }
}

// Both false returns come before the first write to the state, so a refused state is unchanged.
// True does not promise a pixel format: the reductions below may all fail and the result is still
// true.
bool GameWindowWrapper::PrepareScreenStateForUse(ScreenState& state, int display)
{
    if (state.mFullscreen != 0) {
        std::optional<DisplayMode> mode;
        // Up to three searches, each less strict. Stretched with rate 60 asks for (60, true), then
        // (60, false), then (0, false); unstretched with rate 0 makes only the last.
        if (state.mStretched != 0) {
            mode = device_->BestMode(display, state.mColorBits, state.mWide, state.mHigh, state.mRefreshRate, true);
        }
        if (!mode && state.mRefreshRate != 0) {
            mode = device_->BestMode(display, state.mColorBits, state.mWide, state.mHigh, state.mRefreshRate, false);
        }
        if (!mode) {
            mode = device_->BestMode(display, state.mColorBits, state.mWide, state.mHigh, 0, false);
        }
        if (!mode) {
            g_log.Error("Cannot find a fullscreen display mode!");
            return false;
        }
        // The mode found may differ from the request, so its size and colour depth replace the
        // requested ones before the pixel format is tested.
        state.mFullMode = mode;
        state.mWide = mode->width;
        state.mHigh = mode->height;
        state.mColorBits = mode->bitsPerPixel;
    } else {
        if (state.mWide == 0 || state.mHigh == 0) {
            return false;
        }
        // A window shares the desktop's colour depth, so the requested bits are dropped here.
        state.mColorBits = device_->CurrentMode(display).bitsPerPixel;
    }
    // Only -1 means undecided. A depth of 0 is a real choice and also skips the depth reduction
    // below.
    if (state.mDepthBits == -1) {
        state.mDepthBits = kDefaultDepthBits;
    }
    // Fewer samples first, then without stencil, then shallower depth. The state keeps the
    // last try even when it fails: making the window reports that.
    bool found = device_->HasPixelFormat(state, display);
    if (state.mAntiAlias != 0) {
        // A request for 8 samples that nothing satisfies is tried as 8, 4, 2, 0. The test at the
        // loop's top stops before the next value is stored, so the count that worked stays in the
        // state.
        for (const int samples : {4, 2, 0}) {
            if (found) {
                break;
            }
            state.mAntiAlias = samples;
            found = device_->HasPixelFormat(state, display);
        }
    }
    // Reductions add up: by now the samples are 0, and the depth tries that follow run without
    // stencil too.
    if (!found) {
        state.mStencilBits = 0;
        found = device_->HasPixelFormat(state, display);
    }
    if (state.mDepthBits != 0) {
        for (const int depth : {16, 0}) {
            if (found) {
                break;
            }
            state.mDepthBits = depth;
            found = device_->HasPixelFormat(state, display);
        }
    }
    return true;
}

void GameWindowWrapper::ResetToState(const ScreenState& state, int display)
{
    GlobalLockHolder lock;
    // Must come before now_ is overwritten, because the device is given the old state to give
    // back.
    PrepareForReset();
    now_ = state;
    display_ = display;
    try {
        device_->Apply(now_, display_);
        // Reached only when Apply did not throw, so after a failed first try the next successful
        // one still starts the wait state.
        if (firstTimeEver_) {
            StartWaitState();
            firstTimeEver_ = false;
        }
    } catch (const std::exception& error) {
        // The failure ends here and callers get no result that tells of it.
        if (g_log.IsOn(LogChannel::Level::Error)) {
            g_log.ReportException("ERROR", error);
        }
    }
}

void GameWindowWrapper::PrepareForReset()
{
    GlobalLockHolder lock;
    g_log.Info("prepareForReset start");
    device_->GiveBack(now_);
    g_log.Info("prepareForReset ending");
}

void GameWindowWrapper::Close()
{
    g_log.Info("close start, calling prepareForReset");
    PrepareForReset();
    g_log.Info("close continues, calling prepareForReset");
    GlobalLockHolder lock;
    device_->Close();
    closed_ = true;
    // A newer wrapper may have taken the place; closing the older one must not unregister it.
    if (g_wrapper == this) {
        g_wrapper = nullptr;
    }
    g_log.Info("close done");
}

// Saves a state even when already windowed, so that each successful start has an entry for
// DoneTemporaryWindowedMode to take off.
void GameWindowWrapper::StartTemporaryWindowedMode()
{
    if (stateUsed_ == static_cast<int>(stateStack_.size())) {
        g_log.Error("push() called when stack full");
        return;
    }
    // Runs from the top down so no state is overwritten before it is copied: with two saved, slot
    // 1 goes to 2, slot 0 to 1, and now_ then takes slot 0.
    for (int slot = stateUsed_; slot > 0; --slot) {
        stateStack_[slot] = stateStack_[slot - 1];
    }
    stateStack_[0] = now_;
    ++stateUsed_;
    if (now_.mFullscreen != 0) {
        ScreenState windowed = now_;
        windowed.mFullscreen = 0;
        if (PrepareScreenStateForUse(windowed, display_)) {
            ResetToState(windowed, display_);
        }
    }
}

void GameWindowWrapper::DoneTemporaryWindowedMode()
{
    if (stateUsed_ == 0) {
        g_log.Error("pop() called on empty stack");
        return;
    }
    // Equal states need no reset, as when the game was windowed from the start; this spares giving
    // back and applying the display again.
    if (!(stateStack_[0] == now_)) {
        ResetToState(stateStack_[0], display_);
    }
    now_ = stateStack_[0];
    // The opposite shift to the one in StartTemporaryWindowedMode, this time from the bottom up.
    for (int slot = 1; slot < stateUsed_; ++slot) {
        stateStack_[slot - 1] = stateStack_[slot];
    }
    --stateUsed_;
}

void GameWindowWrapper::StartWaitState()
{
    waiting_ = true;
}

void GameWindowWrapper::Present()
{
    device_->Present();
}

SDL_Window* GameWindowWrapper::GetGameWindow() const
{
    return device_->Window();
}

// The fallback size is the constructor's; Open with another size does not change it.
Windows::RECT GameWindowWrapper::ClientRect() const
{
    return device_->ContentRect().value_or(Windows::RECT{0, 0, width_, height_});
}

Windows::RECT GameWindowWrapper::WindowRect() const
{
    return device_->FrameRect().value_or(Windows::RECT{0, 0, width_, height_});
}

void GameWindowWrapper::Raise()
{
    device_->Raise();
}

GameWindowWrapper* GetWindowWrapper()
{
    return g_wrapper;
}

SDL_Window* GetWrapperWindow()
{
    return g_wrapper != nullptr ? g_wrapper->GetGameWindow() : nullptr;
}

bool IsWrapperFullscreen()
{
    return g_wrapper != nullptr && g_wrapper->IsFullscreen();
}

void ShowGameWindowIfFullscreen()
{
    // ResetToState stores the state before applying it, so the state can say full screen while no
    // window exists.
    if (IsWrapperFullscreen() && g_wrapper->GetGameWindow() != nullptr) {
        g_wrapper->Raise();
    }
}

void PresentFrame()
{
    if (g_wrapper != nullptr) {
        g_wrapper->Present();
    }
}

int WrapperIdleHook()
{
    std::lock_guard lock(g_wrapperMutex);
    return 0;
}

void SetDisplayDeviceFactory(DisplayDeviceFactory factory)
{
    g_factory = factory;
}

std::unique_ptr<DisplayDevice> MakeDisplayDevice()
{
    return g_factory != nullptr ? g_factory() : MakeSdlDisplayDevice();
}

} // namespace Tarsk
