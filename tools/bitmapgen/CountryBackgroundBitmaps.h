/** @file CountryBackgroundBitmaps.h The demo data's country banners, drawn behind a country in the information windows. */
#pragma once

#include "bitmapgen/DemoBitmaps.h"

#include <vector>

/// Each banner as wide as the panel, of one flat colour of its own whose channels are
/// multiples of 8, so that both 16-bit formats keep it exactly.
constexpr int kCountryBackgroundWidth = 244;
constexpr int kCountryBackgroundHeight = 132;

/// Adds the nine "gfx/interface/country_bg_<kind>.bmp", 24-bit pictures: kingdom,
/// duchy, county, mongol, turks, muslim, order, pagan and republic.
void AddCountryBackgroundBitmaps(std::vector<DemoBitmap>& bitmaps);
