/** @file FontBitmaps.h The demo data's five fonts and the coin some of them draw for "$". */
#pragma once

#include "bitmapgen/DemoBitmaps.h"

#include <vector>

/// One font as the game reads it: an 8-bit picture of cells lineHeight rows high for
/// the characters 33 to 255, top first; 255 is paper, 1..15 ink, and a 0 right of each
/// glyph gives it its gap. Lines of 14 rows and fewer take the pixel font as it is (bold
/// doubles each column), higher ones scale it, shading the edges in 1..15.
std::vector<std::uint8_t> FontBitmap(int lineHeight, int cellWidth, bool bold);

/// "gfx/fonts/...": the five fonts and "coin.bmp".
void AddFontBitmaps(std::vector<DemoBitmap>& bitmaps);
