/** @file ShownPixel.h Reading back what a window shows on the X server. */
#pragma once

#include <SDL.h>

#include <array>

/// The pixel at (x, y) from the window's top left as the X server shows it, as red, green,
/// blue: what was presented, not what a context holds. {-1, -1, -1} when it cannot be read.
std::array<int, 3> ShownPixel(SDL_Window* window, int x, int y);
