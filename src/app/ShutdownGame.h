/** @file ShutdownGame.h Everything the run made, released in order when the window goes or a fatal data error ends the run. */
#pragma once

/// Stops the clock, writes "config.tq", then releases the run (ReleaseRun). Only the
/// window procedure and the first frame's screenshot call it, once.
void ShutdownGame();

/// Frees, in this order, the clock, the settings, the local player, the game, the front
/// end, the start-up data, the display list, the global data, the fonts and sprites, the
/// video and the application object, leaving every global null. What is gone already, or
/// was never made, is passed over, so that it also ends a run a fatal data error cut short.
void ReleaseRun();

/// Releases the run when the program's entry is left in any way, so that nothing the
/// run made is left to the end of the process, whose static objects go in no order
/// that suits the run's.
class RunTeardown {
public:
    RunTeardown() = default;
    ~RunTeardown() { ReleaseRun(); }
    RunTeardown(const RunTeardown&) = delete;
    RunTeardown& operator=(const RunTeardown&) = delete;
};
