/** @file CInput.h The player's keys and mouse as input events, the frame's poll of the mouse, and the input state widgets ask between events. */
#pragma once

#include "core/CPoint.h"
#include "events/SystemReceivers.h"
#include "platform/win32/WinTypes.h"

#include <cstdint>

/// The input state of the process: it exists from program start, whether an input
/// object does or not.
struct InputState {
    /// Subtracted by GetMousePosition: a window's position while it works in its own
    /// coordinates, else (0, 0).
    CPoint origin;
    /// The last polled position, clamped to the screen.
    CPoint current;
    /// The last polled position before the clamp to the right and bottom edges; the
    /// next poll's movement is seen against it.
    CPoint previous;
    /// The clock's ticks when the last poll saw the mouse move.
    std::uint32_t lastMovementTick = 0;
    /// Set by the window's left button press, cleared by its release.
    bool leftButtonDown = false;
    bool shiftHeld = false;
    bool controlHeld = false;
};

InputState& GetInputState();

/// Turns the window's key messages into key events (type "_CTQEVT_KEYUP_", on the
/// key's going down, as the game reads keys) and polls the mouse once a frame for its
/// movement and a held left button; every input event is posted for the scheduler's
/// drain. Its operations work on the process's input state; the one object that
/// start-up makes lends the mouse position to the display's cursor and to the saves
/// while it lives.
class CInput {
public:
    CInput();
    ~CInput();
    CInput(const CInput&) = delete;
    CInput& operator=(const CInput&) = delete;

    /// A key went down: a translated key is posted, Shift and Control are held, F12
    /// alone toggles the console.
    static void OnKeyDown(Windows::WPARAM virtualKey, Windows::LPARAM param);
    /// Shift and Control are let go; other keys post nothing.
    static void OnKeyUp(Windows::WPARAM virtualKey, Windows::LPARAM param);
    /// A character was typed: posted as its own code, but Control's (17) and 0xA7.
    static void OnChar(Windows::WPARAM character, Windows::LPARAM param);
    /// The frame's look at the mouse: a move posts "_CTQEVT_MOUSEMOVE_" where the mouse
    /// now is, a held left button "_CTQEVT_MOUSELBHELD_" where it is on the screen.
    static void Poll();

    static bool IsLeftButtonDown();
    static bool IsShiftHeld();
    static bool IsControlHeld();
    /// The polled position on the screen less the origin offset.
    static CPoint GetMousePosition();
    /// The offset GetMousePosition subtracts: a window's corner, or (0, 0) again.
    static void SetOriginOffset(CPoint origin);

    /// An input event of the type for the next frame, with the system as receiver.
    static void Post(std::uint32_t type, std::int32_t code, std::uint32_t param, std::int32_t x, std::int32_t y);

    /// The console takes the toggle event that F12 builds while it exists; empty, F12
    /// does nothing.
    static void SetConsoleHook(EventHook hook);
    /// The console's event handler; empty while no console exists.
    static const EventHook& GetConsoleHook();
};
