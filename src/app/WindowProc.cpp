/** @file WindowProc.cpp The game window's procedure: input into events, activation, and the shutdown when the window goes. */
#include "app/WindowProc.h"

#include "app/FrameState.h"
#include "app/ShutdownGame.h"
#include "drawing/CVideo.h"
#include "events/CTQTimer.h"
#include "events/EventTypes.h"
#include "platform/win32/MessageQueue.h"
#include "platform/win32/WindowCreation.h"
#include "widgets/CInput.h"

#include <cstdint>

namespace {

// Turns the window's messages into input events, stops the clock while another program is in
// front, and ends the run when the window goes. WindowProc sorts the messages to one helper each
// for mouse, keys and activation, and leaves those it does not name to the system's default. Mouse
// and key input is dropped while there is no clock, which covers most of the loading. The helpers
// share the frame state: HandleKey counts down the block that HandleMouse obeys.
constexpr Windows::UINT kActivateApp = 28;
constexpr Windows::UINT kSysKeyDown = 260;
constexpr Windows::UINT kSysKeyUp = 261;
constexpr Windows::UINT kMoving = 534;
constexpr Windows::UINT kMciNotify = 953;

// Taken unsigned, 0 to 65535: 0x02D00400 gives 1024 here and 720 in HighWord.
std::int32_t LowWord(Windows::LPARAM value)
{
    return static_cast<std::uint16_t>(static_cast<std::uint32_t>(value) & 0xFFFF);
}

std::int32_t HighWord(Windows::LPARAM value)
{
    return static_cast<std::uint16_t>((static_cast<std::uint32_t>(value) >> 16) & 0xFFFF);
}

/// -1, 0 or 1 by the sign of the wheel's turn in the high word.
std::uint32_t WheelDirection(Windows::WPARAM wParam)
{
    // The signed 16-bit cast is what makes a backward turn negative: a high word of 0xFF88 becomes
    // -120 and gives -1, which the caller receives as 0xFFFFFFFF.
    const auto turn = static_cast<std::int16_t>((static_cast<std::uint32_t>(wParam) >> 16) & 0xFFFF);
    return static_cast<std::uint32_t>(turn > 0 ? 1 : turn < 0 ? -1 : 0);
}

/// A mouse message of the buttons or the wheel; nothing while no clock exists yet or the
/// input blocks the mouse.
void HandleMouse(Windows::UINT message, Windows::WPARAM wParam, Windows::LPARAM lParam)
{
    if (GetTimer() == nullptr || GetFrameState().mouseBlockCount != 0) {
        return;
    }
    const auto buttons = static_cast<std::uint32_t>(wParam);
    const std::int32_t x = LowWord(lParam);
    const std::int32_t y = HighWord(lParam);
    switch (message) {
    case Windows::WM_LBUTTONDOWN:
        // Set before the event is posted, so whoever takes the event finds the new state.
        GetInputState().leftButtonDown = true;
        CInput::Post(CTQEVT_MOUSELBDOWN, 0, buttons, x, y);
        break;
    case Windows::WM_LBUTTONUP:
        GetInputState().leftButtonDown = false;
        CInput::Post(CTQEVT_MOUSELBUP, 0, buttons, x, y);
        break;
    // The window class asks for double clicks, so the second press comes as this message in place
    // of a button-down.
    case Windows::WM_LBUTTONDBLCLK:
        CInput::Post(CTQEVT_MOUSELBDOUBLECLICK, 0, buttons, x, y);
        break;
    case Windows::WM_RBUTTONDOWN:
        CInput::Post(CTQEVT_MOUSERBDOWN, 0, buttons, x, y);
        break;
    case Windows::WM_RBUTTONUP:
        CInput::Post(CTQEVT_MOUSERBUP, 0, buttons, x, y);
        break;
    default: {
        // Only the wheel gets here. Windows gives its position in screen coordinates, the buttons'
        // in the window's own, so the window's corner is subtracted: x 350 with left 100 posts
        // 250.
        const Windows::RECT& screen = CVideo::GetScreenRect();
        CInput::Post(CTQEVT_MOUSEWHEEL, 0, WheelDirection(wParam), x - screen.left, y - screen.top);
        break;
    }
    }
}

void HandleActivation(Windows::WPARAM wParam)
{
    FrameState& state = GetFrameState();
    // Recorded before the clock is tested, so the flag is right even when activation changes
    // during loading.
    state.active = wParam != 0;
    CTQTimer* clock = GetTimer();
    if (clock == nullptr) {
        return;
    }
    if (state.active) {
        clock->CheckRunning();
        // The window is always made full screen: the display comes back with it.
        CVideo::Reactivate();
    } else {
        clock->Stop();
    }
}

/// Keys count once the clock exists; every second key-up after a blocking click lets
/// the mouse through again.
void HandleKey(Windows::UINT message, Windows::WPARAM wParam, Windows::LPARAM lParam)
{
    if (GetTimer() == nullptr) {
        return;
    }
    switch (message) {
    case Windows::WM_KEYDOWN:
    case kSysKeyDown:
        CInput::OnKeyDown(wParam, lParam);
        break;
    case Windows::WM_CHAR:
        CInput::OnChar(wParam, lParam);
        break;
    // Key-ups, both plain and with Alt held.
    default: {
        CInput::OnKeyUp(wParam, lParam);
        FrameState& state = GetFrameState();
        if (state.mouseBlockCount != 0) {
            // A count of 2 goes to 1 and then to 0; anything higher also drops straight to 1, so
            // two key-ups are the longest a block lasts.
            state.mouseBlockCount = state.mouseBlockCount == 1 ? 0 : 1;
        }
        break;
    }
    }
}

} // namespace

Windows::LRESULT WindowProc(Windows::HWND window, Windows::UINT message, Windows::WPARAM wParam,
                            Windows::LPARAM lParam)
{
    switch (message) {
    case Windows::WM_DESTROY:
    case Windows::WM_QUIT:
        // Either message may come first; once the flag is set, a later one does nothing, and the
        // run is not released again.
        if (!GetFrameState().shutdown) {
            ShutdownGame();
            Windows::PostQuitMessage(0);
            GetFrameState().shutdown = true;
        }
        return 0;
    case kActivateApp:
        HandleActivation(wParam);
        return 0;
    case Windows::WM_KEYDOWN:
    case kSysKeyDown:
    case Windows::WM_CHAR:
    case Windows::WM_KEYUP:
    case kSysKeyUp:
        // Returning 0 keeps Alt combinations from the default procedure, which would otherwise act
        // on them, closing the window on Alt+F4 for example.
        HandleKey(message, wParam, lParam);
        return 0;
    case Windows::WM_LBUTTONDOWN:
    case Windows::WM_LBUTTONUP:
    case Windows::WM_LBUTTONDBLCLK:
    case Windows::WM_RBUTTONDOWN:
    case Windows::WM_RBUTTONUP:
    case Windows::WM_MOUSEWHEEL:
        HandleMouse(message, wParam, lParam);
        return 0;
    case kMoving: {
        Windows::RECT rect;
        // Keeps the rectangle that wheel positions are measured from in step with the window; if
        // the call fails, the last one stays.
        if (Windows::GetWindowRect(window, &rect) != 0) {
            CVideo::SetScreenRect(rect);
        }
        return 0;
    }
    case kMciNotify:
        return 0;
    default:
        return Windows::DefWindowProc(window, message, wParam, lParam);
    }
}
