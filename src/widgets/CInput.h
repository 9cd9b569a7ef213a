/** @file CInput.h The player's keys and mouse buttons as input events for the next frame, and the modifier keys held. */
#pragma once

#include "platform/win32/WinTypes.h"

#include <cstdint>

/// Stand-in until the input poller's frame poll: the keys and the held modifiers only;
/// no pointer movement or held button is polled, and F12 toggles no console, as none
/// exists yet.
///
/// Turns the window's key messages into key events (type "_CTQEVT_KEYUP_", on the
/// key's going down, as the game reads keys) posted for the next frame. The state it
/// keeps is the process's, so it needs no object.
class CInput {
public:
    /// A key went down: a translated key is posted, Shift and Control are held.
    static void OnKeyDown(Windows::WPARAM virtualKey, Windows::LPARAM param);
    /// Shift and Control are let go; other keys post nothing.
    static void OnKeyUp(Windows::WPARAM virtualKey, Windows::LPARAM param);
    /// A character was typed: posted as its own code.
    static void OnChar(Windows::WPARAM character, Windows::LPARAM param);

    static bool IsShiftHeld();
    static bool IsControlHeld();

    /// An input event of the type for the next frame, with the system as receiver.
    static void Post(std::uint32_t type, std::int32_t code, std::uint32_t param, std::int32_t x, std::int32_t y);
};
