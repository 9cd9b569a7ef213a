/** @file FrontEndBitmaps.h The demo data's menu pictures: the start pictures, the page background, the buttons and the rank tabs. */
#pragma once

#include "bitmapgen/DemoBitmaps.h"

#include <vector>

/// The start pictures and the page background are 1024 x 768 checkers of 64-pixel
/// squares; a square is the light colour when its column and row add up to an even number.
constexpr int kFrontEndSquare = 64;
/// The light and dark colour of the checker of the start picture 0..2 (3: the pages'
/// background); channels in steps of 8, so the screen's 16-bit pixels keep them.
Rgb FrontEndLightColour(int picture);
Rgb FrontEndDarkColour(int picture);

/// The four frames of a menu button are side by side, each filled with its frame's
/// colour inside a rim of 2 pixels of the rim colour.
constexpr int kFrontEndButtonRim = 2;
constexpr int kBigButtonWidth = 200;
constexpr int kBigButtonHeight = 32;
constexpr int kButtonWidth = 120;
constexpr int kButtonHeight = 28;
constexpr int kTabWidth = 64;
constexpr int kTabHeight = 24;
constexpr Rgb kFrontEndButtonRimColour = {200, 168, 96};
/// The fill of frame 0..3 (normal, under the pointer, pressed, disabled).
Rgb FrontEndButtonColour(int frame);

/// Adds "gfx/interface/frontend/bg_start.bmp", "bg_start1.bmp", "bg_start2.bmp",
/// "bg_frontend.bmp", "btn_frontend_big.bmp", "btn_frontend.bmp" and the rank tabs
/// "btn_kingdom.bmp", "btn_duchy.bmp" and "btn_county.bmp", and the file dialog's
/// "gfx/interface/btn_saveload.bmp" (as "btn_frontend.bmp"), in 24 bits.
void AddFrontEndBitmaps(std::vector<DemoBitmap>& bitmaps);
