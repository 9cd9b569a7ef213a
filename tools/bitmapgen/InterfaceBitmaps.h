/** @file InterfaceBitmaps.h The demo data's pictures of the display itself: the missing-picture stand-in, the cursors and the screen palette. */
#pragma once

#include "bitmapgen/DemoBitmaps.h"

#include <vector>

/// Adds "gfx/dummy.bmp" (shown for any picture that does not load), the two mouse
/// cursors of gfx/interface and the screen's palette "gfx/palette/palette.act".
void AddInterfaceBitmaps(std::vector<DemoBitmap>& bitmaps);
