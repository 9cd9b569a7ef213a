/** @file DropDownBitmaps.h The demo data's arrows of the drop-downs, in the normal and the dark style. */
#pragma once

#include "bitmapgen/DemoBitmaps.h"

#include <vector>

/// The side of one square frame of the arrows: the strip of the demo font's line.
constexpr int kDropDownArrowSize = 18;

/// Adds "gfx/interface/btn_dropdown.bmp" and "gfx/interface/btn_dropdown_dark.bmp": four
/// square frames (normal, lit, pressed, disabled) each showing a downward triangle.
void AddDropDownBitmaps(std::vector<DemoBitmap>& bitmaps);
