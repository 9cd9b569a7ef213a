/** @file OrderMarkBitmaps.h The demo data's mark of a move order, with its palette. */
#pragma once

#include "bitmapgen/DemoBitmaps.h"

#include <vector>

/// Adds "gfx/interface/moveorderanim.bmp" (21 frames of a ring in one colour closing in
/// on the order's point) and its palette "moveorder.bmp".
void AddOrderMarkBitmaps(std::vector<DemoBitmap>& bitmaps);
