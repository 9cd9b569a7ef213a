/** @file MessageHistoryBitmaps.h The placeholder bitmap of the history band's show/hide button. */
#pragma once

#include "bitmapgen/DemoBitmaps.h"

#include <vector>

/// Adds "gfx/interface/Message_Ena_Disa.bmp": a 24-bit strip of four frames of 16 x 12 (normal,
/// lit, pressed, grey), each a tab with a dark bar across it on the key colour.
void AddMessageHistoryBitmaps(std::vector<DemoBitmap>& bitmaps);
