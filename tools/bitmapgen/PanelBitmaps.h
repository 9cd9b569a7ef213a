/** @file PanelBitmaps.h The demo data's left-hand panel of the game screen: its three pieces and its palette. */
#pragma once

#include "bitmapgen/DemoBitmaps.h"

#include <vector>

/// The panel's width, and the heights of its pieces from the top, which fill a 768 rows high screen.
/// The information windows stand just below the top piece and are the middle piece's
/// picture; they draw from 20 rows above their top (the action window's origin) down to
/// 614 rows below it (its lowest parchment strip), and the zoom button sits at row 662,
/// so the top piece may be 20 to 48 rows high. The bottom piece holds the mini map.
constexpr int kPanelWidth = 244;
constexpr int kPanelTopHeight = 40;
constexpr int kPanelMiddleHeight = 368;
constexpr int kPanelBottomHeight = 360;

/// Each piece an 8-bit picture of one flat colour whose channels are multiples of 8, so
/// that both 16-bit formats keep it exactly.
constexpr Rgb kPanelTopColour = {200, 160, 96};
constexpr Rgb kPanelMiddleColour = {128, 104, 72};
constexpr Rgb kPanelBottomColour = {168, 136, 80};

/// Adds "gfx/interface/top.bmp", "middle.bmp", "bottom.bmp" and the panel's palette
/// "gfx/palette/topblob.act".
void AddPanelBitmaps(std::vector<DemoBitmap>& bitmaps);
