/** @file LoadScreen.h The load screen shown while the data and a game load. */
#pragma once

#include "drawing/CImage.h"

#include <memory>

/// "gfx\load_1280.bmp" on a screen 1280 pixels wide, else "gfx\load_1024.bmp".
std::unique_ptr<CImage> LoadLoadScreen();
/// Copies the image over the screen and presents it that many times.
void ShowLoadScreen(CImage& image, int presents);
/// The text of "WAITING_FOR_PLAYERS" in the middle of the image on a darker panel, for a
/// network game's wait.
void DrawWaitingText(CImage& image);
/// One line a session player over the image, while a network game waits for its players:
/// his name, his country's name and whether he is ready.
void DrawSessionPlayers(CImage& image);
