/** @file CountryBitmaps.h The placeholder bitmaps of the countries: flags, counters, arms and the marker's frame. */
#pragma once

#include "bitmapgen/DemoBitmaps.h"

#include <vector>

/// Adds the country pictures: the palettes "counter.bmp" and "coa.bmp", the map flag
/// "gfx/map/flag_8bit.bmp" of 31 frames side by side, the marker's
/// "gfx/interface/control_underlay.bmp" and "control_overlay.bmp" (64 x 64), and the arms
/// "gfx/coa/<tag>.bmp" of every slot's tag and "gfx/coa/single.bmp": 128 x 128, run-length
/// coded, a shield on the key colour in the tinctures of "coa.bmp".
void AddCountryBitmaps(std::vector<DemoBitmap>& bitmaps);

/// The half width of the arms' shield at row y of the 128 x 128 picture: straight sides
/// down to its middle, then rounding to a point; negative above and below it.
double ShieldHalfWidth(int y);
