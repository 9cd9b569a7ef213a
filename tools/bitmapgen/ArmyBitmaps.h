/** @file ArmyBitmaps.h The placeholder bitmaps of the armies: the army figure, its flags, its flag pole and their palettes. */
#pragma once

#include "bitmapgen/DemoBitmaps.h"

#include <vector>

/// Adds the army pictures: "gfx/army.bmp"; the flags "gfx/map/flags/flag.bmp" and
/// "flag_exiled.bmp" of 31 frames and "flag_retreat.bmp" of 25, side by side; the flag
/// pole "gfx/map/flagpole.bmp" of 31 frames; and the palettes "flag palette.bmp" (with
/// its blank) and "flagpole_palette.bmp".
void AddArmyBitmaps(std::vector<DemoBitmap>& bitmaps);
