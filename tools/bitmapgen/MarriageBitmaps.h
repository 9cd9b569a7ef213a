/** @file MarriageBitmaps.h The demo data's two backgrounds of the marriage action: choosing one's own character, then the partner. */
#pragma once

#include "bitmapgen/DemoBitmaps.h"

#include <vector>

/// Each as wide as the panel and reaching from below the action's icon down to the
/// parchment strip, of one flat colour of its own whose channels are multiples of 8, so
/// that both 16-bit formats keep it exactly.
constexpr int kMarriageBackgroundWidth = 244;
constexpr int kMarriageBackgroundHeight = 226;
constexpr Rgb kMarriageFirstStepColour = {112, 72, 88};
constexpr Rgb kMarriageSecondStepColour = {64, 96, 120};

/// Adds "gfx/interface/marriage_bground.bmp" (the first step) and
/// "gfx/interface/marriage_bground2.bmp" (the second), 24-bit pictures.
void AddMarriageBitmaps(std::vector<DemoBitmap>& bitmaps);
