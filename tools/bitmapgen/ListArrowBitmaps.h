/** @file ListArrowBitmaps.h The placeholder bitmaps of the list boxes' scroll arrows and thumbs. */
#pragma once

#include "bitmapgen/DemoBitmaps.h"

#include <vector>

/// Adds "gfx/interface/btn_pil_up.bmp", "btn_pil_down.bmp" (16 x 16 frames) and
/// "btn_slider.bmp" (16 x 24 frames), each a strip of four frames (normal, lit, pressed,
/// grey) on the key colour with a dark shadow at its lower right, and the same three
/// ending in "_noshadow" without it.
void AddListArrowBitmaps(std::vector<DemoBitmap>& bitmaps);
