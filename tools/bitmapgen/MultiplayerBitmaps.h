/** @file MultiplayerBitmaps.h The demo data's pictures of the multiplayer connection pages: the framed boxes behind the name, the address and the list of sessions. */
#pragma once

#include "bitmapgen/DemoBitmaps.h"

#include <vector>

/// The box behind the name and address lines: its heading's row and the line 38 below
/// its top both fit, the line's 115 pixels from 30 in with room to spare.
constexpr int kDoubleBoxWidth = 240;
constexpr int kDoubleBoxHeight = 84;
/// The box behind the list of sessions: the closed list 26 below its top, 32 narrower.
constexpr int kTripleBoxWidth = 320;
constexpr int kTripleBoxHeight = 60;
constexpr int kMultiplayerBoxRim = 2;

/// Adds "box_doublesize.bmp" and "box_triplesize.bmp" under "gfx/interface/frontend",
/// 24-bit pictures: a rim in the menus' rim colour round their dark field.
void AddMultiplayerBitmaps(std::vector<DemoBitmap>& bitmaps);
