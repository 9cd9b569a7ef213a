/** @file CountryBitmaps.h The placeholder bitmaps of the countries: flags, counters, arms and the marker's frame. */
#pragma once

#include "bitmapgen/DemoBitmaps.h"

#include <vector>

/// Adds the country pictures: the palettes "counter.bmp" and "coa.bmp", the map flag
/// "gfx/map/flag_8bit.bmp" of 31 frames side by side, the marker's
/// "gfx/interface/control_underlay.bmp" and "control_overlay.bmp", and the arms
/// "gfx/coa/<tag>.bmp" of every slot's tag.
void AddCountryBitmaps(std::vector<DemoBitmap>& bitmaps);
