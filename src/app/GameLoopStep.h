/** @file GameLoopStep.h The frame step the shell calls whenever no event of the system waits. */
#pragma once

/// One frame: a 10 ms sleep, the window's messages, then a front-end frame or a game
/// frame (the first of which builds the chosen game). 0 once the quit message has been
/// taken, else 1.
int GameLoopStep();

/// The frame step without its sleep: what the benchmark times.
int StepFrame();

/// One game frame: the clock, the input, the events due within the frame's budget of
/// clock ticks, the drawing and the presentation, the frame's tick, a pending save.
void RunGameFrame();

/// After the shell's loop; nothing is left to do.
void GameLoopEnded();
