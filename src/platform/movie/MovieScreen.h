/** @file MovieScreen.h A movie's picture shown in the game window: at its own size, centred, on black. */
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace Tarsk {

/// Where a picture of that size stands in a window of that size: half the window less
/// half the picture, cut toward zero.
SDL_Point MoviePictureOrigin(int windowWidth, int windowHeight, int width, int height);

/// Clears the window's picture to black, draws the RGBA picture (top row first) at its
/// centre, the game's drawing state left as it was, and shows it.
void ShowMoviePicture(SDL_Window* window, const std::vector<std::uint8_t>& rgba, int width, int height);

} // namespace Tarsk
