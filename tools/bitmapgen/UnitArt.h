/** @file UnitArt.h The demo art of the map's unit figures: animation files, their strips and palettes, and the armies' waving flags. */
#pragma once

#include "bitmapgen/DemoBitmaps.h"

#include <vector>

/// Adds under "gfx/map/units" the animation files of a default look; of a soldier with
/// helmet, shield and spear for every culture group (idle in variants 1 to 5, striding in
/// the eight directions, thrusting north and south); of the four ships, idle, sailing in
/// the eight directions and fighting; of the port's quay and of three construction
/// scaffolds; their 8-bit strips under "gfx/map/units/bmp" (index 0 the colour key); a
/// palette per culture group; and the armies' waving flags and flag pole.
void AddUnitArt(std::vector<DemoBitmap>& bitmaps);
