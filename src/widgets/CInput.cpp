/** @file CInput.cpp The player's keys as the key events the game reads, and the input events' posting. */
#include "widgets/CInput.h"

#include "core/WellKnownIds.h"
#include "events/CScheduler.h"
#include "events/CTQInputEvent.h"
#include "events/EventTypes.h"
#include "events/MakeEvent.h"

#include <array>
#include <optional>

namespace {

constexpr Windows::WPARAM kShiftKey = 16;
constexpr Windows::WPARAM kControlKey = 17;
constexpr Windows::WPARAM kFirstFunctionKey = 112; // F1
constexpr Windows::WPARAM kLastFunctionKey = 123;  // F12
/// A character the game does not take: Control's.
constexpr std::int32_t kDroppedControl = 17;

bool g_shiftHeld = false;
bool g_controlHeld = false;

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

/// F1..F12 alone and with Shift; 0 posts nothing (F12 alone would toggle the console).
constexpr std::array<std::int32_t, 12> kFunctionCodes = {255, 254, 253, 252, 251, 250, 249, 248, 247, 246, 266, 0};
constexpr std::array<std::int32_t, 12> kShiftedFunctionCodes = {256, 257, 258, 259, 260, 261,
                                                                262, 263, 264, 265, 266, 267};

std::optional<std::int32_t> Translate(Windows::WPARAM virtualKey)
{
    if (virtualKey >= kFirstFunctionKey && virtualKey <= kLastFunctionKey) {
        const auto& codes = g_shiftHeld ? kShiftedFunctionCodes : kFunctionCodes;
        const std::int32_t code = codes[virtualKey - kFirstFunctionKey];
        return code != 0 ? std::optional(code) : std::nullopt;
    }
    for (const SKeyCode& key : kKeyCodes) {
        if (key.virtualKey == virtualKey) {
            return key.code;
        }
    }
    return std::nullopt;
}

} // namespace

void CInput::OnKeyDown(Windows::WPARAM virtualKey, Windows::LPARAM param)
{
    if (virtualKey == kShiftKey) {
        g_shiftHeld = true;
    } else if (virtualKey == kControlKey) {
        g_controlHeld = true;
    } else if (const std::optional<std::int32_t> code = Translate(virtualKey)) {
        Post(CTQEVT_KEYUP, *code, param, 0, 0);
    }
}

void CInput::OnKeyUp(Windows::WPARAM virtualKey, Windows::LPARAM)
{
    if (virtualKey == kShiftKey) {
        g_shiftHeld = false;
    } else if (virtualKey == kControlKey) {
        g_controlHeld = false;
    }
}

void CInput::OnChar(Windows::WPARAM character, Windows::LPARAM param)
{
    const auto code = static_cast<std::int32_t>(character);
    if (code != kDroppedControl && code != kSectionCharacter && code != kSectionKeyCode) {
        Post(CTQEVT_KEYUP, code, param, 0, 0);
    }
}

bool CInput::IsShiftHeld()
{
    return g_shiftHeld;
}

bool CInput::IsControlHeld()
{
    return g_controlHeld;
}

void CInput::Post(std::uint32_t type, std::int32_t code, std::uint32_t param, std::int32_t x, std::int32_t y)
{
    CScheduler* scheduler = GetScheduler();
    if (scheduler == nullptr) {
        return;
    }
    auto event = MakeEvent<CTQInputEvent>(type, kSystemId);
    event->Set(CTQInputEventData::code, code);
    event->Set(CTQInputEventData::param, param);
    event->Set(CTQInputEventData::x, x);
    event->Set(CTQInputEventData::y, y);
    scheduler->AddPosted(event.release());
}
