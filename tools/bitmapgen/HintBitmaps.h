/** @file HintBitmaps.h The placeholder bitmaps of the hints window: its two help pictures and its check box. */
#pragma once

#include "bitmapgen/DemoBitmaps.h"

#include <vector>

/// The hints window's picture "tutorial/introduction help.bmp" (312 x 344), the full-screen
/// help "tutorial/fullscreen help.bmp" (1024 x 768), both 24-bit, and the check box
/// "gfx/interface/btn_kryssruta_small.bmp": four 16 x 16 frames (normal, lit, ticked,
/// grey) on the key colour.
void AddHintBitmaps(std::vector<DemoBitmap>& bitmaps);

