/** @file LoadScreenBitmaps.h The demo data's load screen and the interface's palettes. */
#pragma once

#include "bitmapgen/DemoBitmaps.h"

#include <vector>

/// The load screen's cells: 8 across and 4 down, each of one colour of its own.
constexpr int kLoadScreenColumns = 8;
constexpr int kLoadScreenRows = 4;

/// The colour of the load screen's cell; each channel keeps its value through the
/// screen's 16-bit pixels (red and blue in steps of 8, green of 4).
Rgb LoadScreenColour(int column, int row);

/// Adds "gfx/load_1024.bmp", the 1024 x 768 load screen of the cells in 24 bits, and the palettes
/// that start-up loads for the interface: "arrows.act", "statusbar.act" and "blob.bmp".
void AddLoadScreenBitmaps(std::vector<DemoBitmap>& bitmaps);
