/** @file GameAppDelegate.h The life of the process: launching, the run loop, quitting, hiding and activation. */
#pragma once

#include <SDL.h>

namespace Tarsk {

/// The game's side of the shell, filled in by the application object.
struct GameHooks {
    /// Calls the game's entry, which initialises the whole game and returns.
    void (*callWinMain)() = nullptr;
    /// One frame step; 0 ends the program.
    int (*gameLoopStep)() = nullptr;
    /// After the loop has ended.
    void (*gameLoopEnded)() = nullptr;
};

/// Where the loop hands the events it does not handle itself: the view's input translation.
using EventHandler = void (*)(const SDL_Event& event);
/// Installs the view's handler; null drops the events.
void SetViewEventHandler(EventHandler handler);

/// Runs the game on the main thread: the folders of "dataDirs", the entry, then each turn
/// the due timers and one event or one frame step. The process ends with code 0 when a
/// frame step answers 0 (after GameLoopEnded and the window's closing) and at once, without
/// the game's shutdown, when the user quits while the game runs. Answers only when the
/// video cannot be started: 1, with the reason on the log.
int RunApplication(const GameHooks& hooks);

/// Hands one event to the loop's handling (quit, focus, hiding, else the view).
void DispatchEvent(const SDL_Event& event);
/// Dispatches every event that arrives during the next milliseconds (the window settling).
void PumpEvents(unsigned milliseconds);

/// Whether the application has the focus: true at start, then as the window's focus goes.
bool IsApplicationActive();

/// The global game lock, taken by the main thread for the whole run; the window wrapper
/// takes it again around resets and its closing.
void LockGlobalLock();
void UnlockGlobalLock();

/// Asks the window wrapper for its wait state (nothing ends it).
void EnterWaitState();

} // namespace Tarsk
