/** @file CInput.cpp The player's keys as the key events the game reads, the frame's poll of the mouse, and the input events' posting. */
#include "widgets/CInput.h"

#include "core/MousePosition.h"
#include "core/WellKnownIds.h"
#include "drawing/CVideo.h"
#include "events/CScheduler.h"
#include "events/CTQInputEvent.h"
#include "events/CTQTimer.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/MakeEvent.h"
#include "platform/win32/CursorFunctions.h"
#include "widgets/CTQBtn.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace {

// Turns key presses, characters and the pointer's position into input events for the scheduler,
// and keeps the latest input state for others to read. OnKeyDown handles Shift, Control, the
// console key and the keys that Translate knows, while OnChar handles characters; both send their
// events through Post, as does Poll, which is meant to run once a frame. The state is a single
// object behind GetInputState, shared by the static getters and whatever CInput exists.
// Constructing a CInput installs the hooks that report the pointer, and destroying one removes
// them.
constexpr Windows::WPARAM kShiftKey = 16;
constexpr Windows::WPARAM kControlKey = 17;
constexpr Windows::WPARAM kFirstFunctionKey = 112; // F1
constexpr Windows::WPARAM kLastFunctionKey = 123;  // F12
constexpr Windows::WPARAM kConsoleKey = 123;       // F12
/// A character the game does not take: Control's.
constexpr std::int32_t kDroppedControl = 17;

EventHook g_consoleHook;

// Pairs a Windows virtual-key code with the code posted for it, such as 46, the Delete key, with
// 7.
struct SKeyCode {
    Windows::WPARAM virtualKey;
    std::int32_t code;
};

/// The code of the key of virtual-key code 220; its character, the byte 0xA7 (which
/// reads as this code when signed), is not taken a second time.
constexpr std::int32_t kSectionKeyCode = -89;
constexpr std::int32_t kSectionCharacter = 0xA7;

/// The keys that are no characters.
constexpr std::array<SKeyCode, 13> kKeyCodes = {{{9, 267},
                                                 {19, 19},
                                                 {27, 14},
                                                 {33, 260},
                                                 {34, 261},
                                                 {35, 17},
                                                 {36, 16},
                                                 {37, 3},
                                                 {38, 1},
                                                 {39, 4},
                                                 {40, 2},
                                                 {46, 7},
                                                 {220, kSectionKeyCode}}};

/// F1..F12 alone and with Shift; F12 alone toggles the console before any translation.
constexpr std::array<std::int32_t, 12> kFunctionCodes = {255, 254, 253, 252, 251, 250, 249, 248, 247, 246, 266, 0};
// Some codes have two sources: Shift with F5 gives 260, as virtual key 33 does in kKeyCodes, and
// F11 gives 266 with or without Shift. The code alone does not tell a reader which key it was.
constexpr std::array<std::int32_t, 12> kShiftedFunctionCodes = {256, 257, 258, 259, 260, 261,
                                                                262, 263, 264, 265, 266, 267};

// Shift counts as it is at the moment of the call. The result is empty for a key in neither table,
// and OnKeyDown then posts nothing.
std::optional<std::int32_t> Translate(Windows::WPARAM virtualKey)
{
    if (virtualKey >= kFirstFunctionKey && virtualKey <= kLastFunctionKey) {
        const auto& codes = GetInputState().shiftHeld ? kShiftedFunctionCodes : kFunctionCodes;
        // The range check keeps the index within 0 to 11. F5 is 116, and 116 - 112 = 4 selects 251
        // alone or 260 with Shift.
        return codes[virtualKey - kFirstFunctionKey];
    }
    for (const SKeyCode& key : kKeyCodes) {
        if (key.virtualKey == virtualKey) {
            return key.code;
        }
    }
    return std::nullopt;
}

/// The toggle goes straight to the console, never through the scheduler.
void ToggleConsole()
{
    if (!g_consoleHook) {
        return;
    }
    // The call runs on a copy, so a console that replaces the hook meanwhile changes only later
    // toggles.
    const EventHook console = g_consoleHook;
    const auto toggle = MakeEvent<CTQGenericEvent>(CTQEVT_TOGGLE_CONSOLE, kSystemId);
    // The event stays owned here and is freed on return, so the console must not keep the pointer.
    console(toggle.get());
}

CVideo::SCursorPosition CursorOnScreen()
{
    const CPoint& current = GetInputState().current;
    // This is the position on the screen, without the origin that GetMousePosition takes off.
    return CVideo::SCursorPosition{current.x, current.y};
}

} // namespace

InputState& GetInputState()
{
    // The state is made at the first call, so it is ready for whichever code asks first.
    static InputState state;
    return state;
}

CInput::CInput()
{
    CVideo::SetCursorPositionHook(CursorOnScreen);
    SetMousePositionQuery(GetMousePosition);
}

CInput::~CInput()
{
    SetMousePositionQuery(nullptr);
    CVideo::SetCursorPositionHook({});
}

void CInput::OnKeyDown(Windows::WPARAM virtualKey, Windows::LPARAM param)
{
    InputState& state = GetInputState();
    if (virtualKey == kShiftKey) {
        state.shiftHeld = true;
    } else if (virtualKey == kControlKey) {
        state.controlHeld = true;
    } else if (virtualKey == kConsoleKey && !state.shiftHeld) {
        // Tested before Translate, whose entry for F12 alone is a mere filler. With Shift held F12
        // passes on to Translate and posts 267.
        ToggleConsole();
    } else if (const std::optional<std::int32_t> code = Translate(virtualKey)) {
        // The press itself posts CTQEVT_KEYUP, the type the text field acts on, and OnKeyUp posts
        // nothing. A key that also yields a character can post a second event through OnChar:
        // Escape is 14 here and 27 there.
        Post(CTQEVT_KEYUP, *code, param, 0, 0);
    }
}

void CInput::OnKeyUp(Windows::WPARAM virtualKey, Windows::LPARAM)
{
    InputState& state = GetInputState();
    if (virtualKey == kShiftKey) {
        state.shiftHeld = false;
    } else if (virtualKey == kControlKey) {
        state.controlHeld = false;
    }
}

void CInput::OnChar(Windows::WPARAM character, Windows::LPARAM param)
{
    const auto code = static_cast<std::int32_t>(character);
    // The section character is refused in both its readings, 167 and, as a signed byte, 167 - 256
    // = -89, because OnKeyDown has posted its key already. 17 is also the code given to virtual
    // key 35, so as a character it would be read as that key.
    if (code != kDroppedControl && code != kSectionCharacter && code != kSectionKeyCode) {
        Post(CTQEVT_KEYUP, code, param, 0, 0);
    }
}

void CInput::Poll()
{
    // A new frame: the first button under the pointer may light up again.
    CTQBtn::ClearHighlightClaim();
    InputState& state = GetInputState();
    Windows::POINT pointer;
    Windows::GetCursorPos(&pointer);
    const Windows::RECT& screen = CVideo::GetScreenRect();
    // The pointer comes in desktop coordinates, and taking off the screen's corner makes them
    // relative to the display. Just the low side is limited at this point.
    const CPoint position{std::max(pointer.x - screen.left, 0), std::max(pointer.y - screen.top, 0)};
    // Movement is judged before the upper limit is applied, so it still counts beyond the right or
    // bottom edge. With the screen's left at 100 and a width of 800, a pointer at 1000 posts a
    // move to 900 while current.x becomes 799.
    if (position.x != state.previous.x || position.y != state.previous.y) {
        Post(CTQEVT_MOUSEMOVE, 0, 0, position.x, position.y);
        CTQTimer* clock = GetTimer();
        state.lastMovementTick = clock != nullptr ? static_cast<std::uint32_t>(clock->GetTotalTicks()) : 0;
    }
    state.previous = position;
    // Without a display there is no screen to keep the pointer on but its corner.
    state.current = CPoint{std::min(position.x, std::max(CVideo::GetWidth() - 1, 0)),
                           std::min(position.y, std::max(CVideo::GetHeight() - 1, 0))};
    if (state.leftButtonDown) {
        // Posted at each poll while the button is down, whether or not the pointer moved, and with
        // the limited position.
        Post(CTQEVT_MOUSELBHELD, 0, 0, state.current.x, state.current.y);
    }
}

bool CInput::IsLeftButtonDown()
{
    return GetInputState().leftButtonDown;
}

bool CInput::IsShiftHeld()
{
    return GetInputState().shiftHeld;
}

bool CInput::IsControlHeld()
{
    return GetInputState().controlHeld;
}

CPoint CInput::GetMousePosition()
{
    const InputState& state = GetInputState();
    // A pointer at 300 with an origin of 100 gives 200. The mouse events posted by Poll carry the
    // position without this correction.
    return CPoint{state.current.x - state.origin.x, state.current.y - state.origin.y};
}

void CInput::SetOriginOffset(CPoint origin)
{
    GetInputState().origin = origin;
}

void CInput::Post(std::uint32_t type, std::int32_t code, std::uint32_t param, std::int32_t x, std::int32_t y)
{
    CScheduler* scheduler = GetScheduler();
    // Without a scheduler the input is dropped, not kept for later.
    if (scheduler == nullptr) {
        return;
    }
    auto event = MakeEvent<CTQInputEvent>(type, kSystemId);
    event->Set(CTQInputEventData::code, code);
    event->Set(CTQInputEventData::param, param);
    event->Set(CTQInputEventData::x, x);
    event->Set(CTQInputEventData::y, y);
    // Ownership leaves with the pointer, so the event must not be touched here afterwards.
    scheduler->AddPosted(event.release());
}

void CInput::SetConsoleHook(EventHook hook)
{
    g_consoleHook = std::move(hook);
}

const EventHook& CInput::GetConsoleHook()
{
    return g_consoleHook;
}
