/** @file WindowProc.cpp The game window's procedure: input into events, activation, and the shutdown when the window goes. */
#include "app/WindowProc.h"

#include "app/FrameState.h"
#include "app/ShutdownGame.h"
#include "core/WellKnownIds.h"
#include "drawing/CVideo.h"
#include "events/CScheduler.h"
#include "events/CTQInputEvent.h"
#include "events/CTQTimer.h"
#include "events/EventTypes.h"
#include "events/MakeEvent.h"
#include "platform/win32/MessageQueue.h"
#include "platform/win32/WindowCreation.h"

#include <cstdint>

namespace {

constexpr Windows::UINT kActivateApp = 28;
constexpr Windows::UINT kSysKeyDown = 260;
constexpr Windows::UINT kSysKeyUp = 261;
constexpr Windows::UINT kMoving = 534;
constexpr Windows::UINT kMciNotify = 953;

/// The input's event for the next frame: a zero word, the buttons (or the wheel's
/// direction) and the point.
void PostInput(std::uint32_t type, std::uint32_t param, std::int32_t x, std::int32_t y)
{
    CScheduler* scheduler = GetScheduler();
    if (scheduler == nullptr) {
        return;
    }
    auto event = MakeEvent<CTQInputEvent>(type, kSystemId);
    event->Set(CTQInputEventData::code, 0);
    event->Set(CTQInputEventData::param, param);
    event->Set(CTQInputEventData::x, x);
    event->Set(CTQInputEventData::y, y);
    scheduler->AddPosted(event.release());
}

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
    const auto turn = static_cast<std::int16_t>((static_cast<std::uint32_t>(wParam) >> 16) & 0xFFFF);
    return static_cast<std::uint32_t>(turn > 0 ? 1 : turn < 0 ? -1 : 0);
}

/// A mouse message of the buttons or the wheel; nothing while no clock exists yet or the
/// input blocks the mouse.
void HandleMouse(Windows::UINT message, Windows::WPARAM wParam, Windows::LPARAM lParam)
{
    FrameState& state = GetFrameState();
    if (GetTimer() == nullptr || state.mouseBlockCount != 0) {
        return;
    }
    const auto buttons = static_cast<std::uint32_t>(wParam);
    const std::int32_t x = LowWord(lParam);
    const std::int32_t y = HighWord(lParam);
    switch (message) {
    case Windows::WM_LBUTTONDOWN:
        state.leftButtonDown = true;
        PostInput(CTQEVT_MOUSELBDOWN, buttons, x, y);
        break;
    case Windows::WM_LBUTTONUP:
        state.leftButtonDown = false;
        PostInput(CTQEVT_MOUSELBUP, buttons, x, y);
        break;
    case Windows::WM_LBUTTONDBLCLK:
        PostInput(CTQEVT_MOUSELBDOUBLECLICK, buttons, x, y);
        break;
    case Windows::WM_RBUTTONDOWN:
        PostInput(CTQEVT_MOUSERBDOWN, buttons, x, y);
        break;
    case Windows::WM_RBUTTONUP:
        PostInput(CTQEVT_MOUSERBUP, buttons, x, y);
        break;
    default: {
        const Windows::RECT& screen = CVideo::GetScreenRect();
        PostInput(CTQEVT_MOUSEWHEEL, WheelDirection(wParam), x - screen.left, y - screen.top);
        break;
    }
    }
}

void HandleActivation(Windows::WPARAM wParam)
{
    FrameState& state = GetFrameState();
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

/// Every second key-up after a blocking click lets the mouse through again.
void HandleKeyUp()
{
    FrameState& state = GetFrameState();
    if (GetTimer() != nullptr && state.mouseBlockCount != 0) {
        state.mouseBlockCount = state.mouseBlockCount == 1 ? 0 : 1;
    }
}

} // namespace

Windows::LRESULT WindowProc(Windows::HWND window, Windows::UINT message, Windows::WPARAM wParam,
                            Windows::LPARAM lParam)
{
    switch (message) {
    case Windows::WM_DESTROY:
    case Windows::WM_QUIT:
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
        // The input object takes the keys once it exists.
        return 0;
    case Windows::WM_KEYUP:
    case kSysKeyUp:
        HandleKeyUp();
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
