/** @file ArrowBitmaps.h The placeholder bitmaps of the movement arrows: the arrowheads and the arrows' palettes. */
#pragma once

#include "bitmapgen/DemoBitmaps.h"

#include <vector>

/// Adds "gfx/map/T-MAP_ARROWS.bmp", eight arrowheads of 16 x 16 side by side, frame n
/// pointing in direction n (north first, clockwise), and the arrowheads' palette
/// "arrow.bmp"; the ribbon's "light.bmp" and "dark.bmp" come with the portraits' art.
void AddArrowBitmaps(std::vector<DemoBitmap>& bitmaps);
