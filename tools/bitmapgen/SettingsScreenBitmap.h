/** @file SettingsScreenBitmap.h The demo data's background of the in-game options page. */
#pragma once

#include "bitmapgen/DemoBitmaps.h"

#include <vector>

/// "gfx/settings/setupscreen_bg.bmp": 352 x 448, a checker of 32-pixel squares, light
/// (152, 112, 64) where its column and row add up to an even number, else dark
/// (88, 56, 32); channels in steps of 8, so the screen's 16-bit pixels keep them.
void AddSettingsScreenBitmap(std::vector<DemoBitmap>& bitmaps);
