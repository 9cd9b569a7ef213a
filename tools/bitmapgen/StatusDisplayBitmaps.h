/** @file StatusDisplayBitmaps.h The placeholder bitmaps of the small status displays: the mini map's dots and the history's caption button. */
#pragma once

#include "bitmapgen/DemoBitmaps.h"

#include <vector>

/// "gfx/interface/dot_red.bmp" and "dot_pink.bmp", a 5 x 5 disc on the key colour each,
/// and "gfx/interface/header.bmp": four 120 x 18 frames (normal, lit, pressed, grey) of a
/// caption button with a rim, all 8-bit.
void AddStatusDisplayBitmaps(std::vector<DemoBitmap>& bitmaps);
