/** @file FrontEndPanelBitmaps.h The demo data's pictures of the menus' country panel, options box, credits and game's end. */
#pragma once

#include "bitmapgen/DemoBitmaps.h"

#include <vector>

/// Every channel a multiple of 8, so that both 16-bit formats keep it exactly; the
/// see-through parts are pure green, the colour key.
constexpr Rgb kFrontEndSeeThrough = {0, 255, 0};
constexpr Rgb kFrontEndRim = {184, 160, 112};
constexpr Rgb kFrontEndField = {48, 40, 32};

/// The map's frame: 384 x 224, a rim 8 wide round a see-through middle.
constexpr int kMapFrameWidth = 384;
constexpr int kMapFrameHeight = 224;
constexpr int kMapFrameRim = 8;
/// The options box: 208 x 232, a rim 2 wide round a dark field.
constexpr int kOptionsBoxWidth = 208;
constexpr int kOptionsBoxHeight = 232;
constexpr int kOptionsBoxRim = 2;
/// The end-game picture: the whole 1024 x 768 screen, see-through but for a framed
/// field across its middle rows, so that the title above it shows on either page.
constexpr int kEndGameWidth = 1024;
constexpr int kEndGameHeight = 768;
constexpr int kEndGameFieldTop = 160;
constexpr int kEndGameFieldBottom = 540;
/// The credits' back picture under the rows, and the bar over its top and bottom edge.
constexpr int kCreditsWidth = 640;
constexpr int kCreditsBackHeight = 440;
constexpr int kCreditsBarHeight = 20;
constexpr Rgb kCreditsBack = {24, 16, 8};
constexpr Rgb kCreditsBar = {96, 72, 40};

/// Adds "scenariomap_frame.bmp", "box_options.bmp", "endgame.bmp" and the credits'
/// "back.bmp" and "bar.bmp" under "gfx/interface/frontend", 24-bit pictures.
void AddFrontEndPanelBitmaps(std::vector<DemoBitmap>& bitmaps);
