/** @file ArmyBitmaps.h The placeholder bitmaps of the armies: the army figure and the palettes of its flags and pole. */
#pragma once

#include "bitmapgen/DemoBitmaps.h"

#include <vector>

/// Adds the army picture "gfx/army.bmp" and the palettes "flag palette.bmp" and
/// "flagpole_palette.bmp"; the flags and the pole are the unit art's.
void AddArmyBitmaps(std::vector<DemoBitmap>& bitmaps);
