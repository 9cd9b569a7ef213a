/** @file OrderMarkBitmaps.h The demo data's marks of the player's armies: the selection ring and the move order's mark, with their palettes. */
#pragma once

#include "bitmapgen/DemoBitmaps.h"

#include <vector>

/// Adds "gfx/interface/select_new.bmp" (11 frames of one ring in one colour),
/// "gfx/interface/moveorderanim.bmp" (21 frames of a ring closing in on the order's
/// point) and their palettes "select_new.bmp" and "moveorder.bmp".
void AddOrderMarkBitmaps(std::vector<DemoBitmap>& bitmaps);
