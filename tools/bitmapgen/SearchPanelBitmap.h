/** @file SearchPanelBitmap.h The demo data's search panel, behind the goto box's prompt and field. */
#pragma once

#include "bitmapgen/DemoBitmaps.h"

#include <vector>

/// The panel's size, and its colours: a light rim two pixels wide round a dark field.
/// Each channel is a multiple of 8, so that both 16-bit formats keep it exactly, and
/// neither is the colour key.
constexpr int kSearchPanelWidth = 600;
constexpr int kSearchPanelHeight = 64;
constexpr int kSearchPanelRim = 2;
constexpr Rgb kSearchPanelRimColour = {184, 160, 112};
constexpr Rgb kSearchPanelFieldColour = {48, 56, 72};

/// Adds "gfx/interface/searchpanel.bmp", a 24-bit picture.
void AddSearchPanelBitmap(std::vector<DemoBitmap>& bitmaps);
