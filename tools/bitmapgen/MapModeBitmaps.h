/** @file MapModeBitmaps.h The palettes of the map modes: the economy's ten terrain palettes. */
#pragma once

#include "bitmapgen/DemoBitmaps.h"

#include <vector>

/// Adds "gfx/palette/economy_1.bmp" .. "economy_10.bmp", one for each whole step of a
/// province's economy: black, then the terrain from a dark shade of the palette's
/// colour up to the colour, which runs from the browns of a poor province through the
/// golds to the greens of a rich one.
void AddMapModeBitmaps(std::vector<DemoBitmap>& bitmaps);
