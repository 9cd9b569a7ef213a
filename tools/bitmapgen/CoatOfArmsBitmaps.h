/** @file CoatOfArmsBitmaps.h The placeholder frames and masks the coats of arms are framed and shaded with. */
#pragma once

#include "bitmapgen/DemoBitmaps.h"

#include <vector>

/// Adds, 128 x 128 and run-length coded, the frames "gfx/coa/county.bmp", "duchy.bmp",
/// "kingdom.bmp", "muslim.bmp" and "turkish.bmp" (a rim around the shield and the look's
/// ornament above it, in colours of their own), their masks "gfx/coa/<look>_mask.bmp"
/// (a shade over the shield's lower right edge, in the palette "mask.bmp", which it
/// adds), and the quarter "gfx/coa/quarter.bmp" (64 x 64), all on the key colour.
void AddCoatOfArmsBitmaps(std::vector<DemoBitmap>& bitmaps);
