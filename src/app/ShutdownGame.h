/** @file ShutdownGame.h Everything the run made, released in order when the window goes. */
#pragma once

/// Stops the clock, writes "config.tq", then frees the game, the start-up data, the
/// display list, the global data, the fonts and sprites, the video and the application
/// object, leaving every global null. Only the window procedure calls it, once.
void ShutdownGame();
