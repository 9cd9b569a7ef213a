/** @file ProvinceWindowBitmaps.h The demo data's pictures of the province window: terrain backgrounds, banners and their icons, effect icons, the build marker and the siege view. */
#pragma once

#include "bitmapgen/DemoBitmaps.h"

#include <vector>

/// The terrain backgrounds span the panel's width down to the banners; each picture is
/// of flat colours of its own whose channels are multiples of 8, so that both 16-bit
/// formats keep them exactly.
constexpr int kProvinceBackgroundWidth = 244;
constexpr int kProvinceBackgroundHeight = 264;
/// The siege frame: the strength bar inside it is 8 pixels narrower.
constexpr int kSiegeFrameWidth = 140;
constexpr int kSiegeFrameHeight = 24;
constexpr int kEffectIconFrames = 15;
constexpr int kBuildMarkerFrames = 29;
constexpr int kSiegeFrames = 45;

/// The terrain background's colour by terrain file: forests, hills, swamps, mountains,
/// plains, desert.
Rgb ProvinceBackgroundColour(int file);

/// Adds the window's pictures under "gfx/interface" and "gfx/map" and the palettes of
/// the castles 0 and the build marker.
void AddProvinceWindowBitmaps(std::vector<DemoBitmap>& bitmaps);
