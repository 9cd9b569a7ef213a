/** @file PortraitBitmaps.h The placeholder pictures of the portraits: faces drawn from shapes, generic figures, frames and marks, and their palettes. */
#pragma once

#include "bitmapgen/DemoBitmaps.h"

#include <vector>

/// Adds the 28 strips of face parts of "gfx/portraits/" (heads, eyes, noses, mouths,
/// hairs, ears and misc in the light and dark looks of men and women, ten or more frames
/// of 128 x 128 each), the four generic figures, the 13 frames and marks drawn over a
/// portrait, the portraits' palette "portraits.bmp" and the movement arrows' palettes
/// "light.bmp" and "dark.bmp".
void AddPortraitBitmaps(std::vector<DemoBitmap>& bitmaps);
