/** @file WindowFrameBitmaps.h The demo data's window frames: the tiles of the three frame kinds and their palette. */
#pragma once

#include "bitmapgen/DemoBitmaps.h"

#include <vector>

/// Adds the nine tiles of each frame kind under gfx/interface ("win_*.bmp" 16 x 16,
/// "win8_*.bmp" and the hover text's "tt11.bmp" .. "tt33.bmp" 8 x 8), every tile of one
/// colour but for a darker outline on the window's outer side, the edges darker than the
/// centre, and their palette "gfx/palette/dialogue.act".
void AddWindowFrameBitmaps(std::vector<DemoBitmap>& bitmaps);
