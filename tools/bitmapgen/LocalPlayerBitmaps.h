/** @file LocalPlayerBitmaps.h The placeholder bitmaps of the local player's top bar, pause button, icons and selection marks. */
#pragma once

#include "bitmapgen/DemoBitmaps.h"

#include <vector>

/// The top bar: a plain bar with a light rim, wide enough to reach from the panel to
/// the right edge of a 1024-pixel screen.
constexpr int kTopBarWidth = 780;
constexpr int kTopBarHeight = 32;
constexpr Rgb kTopBarColour = {72, 52, 36};
constexpr Rgb kTopBarRimColour = {160, 128, 72};
/// The pause button: four square frames of one colour each, normal, lit, pressed and grey.
constexpr int kPauseButtonSide = 24;
constexpr Rgb kPauseButtonColours[] = {{96, 96, 96}, {144, 144, 144}, {192, 192, 192}, {64, 64, 64}};
/// The icons of the top bar, squares of one colour on the colour key's ground.
constexpr int kIconSide = 24;
constexpr Rgb kMoneyIconColour = {224, 184, 48};
constexpr Rgb kPrestigeIconColour = {160, 96, 208};
constexpr Rgb kPietyIconColour = {208, 216, 240};
constexpr Rgb kCrusadeIconColour = {200, 32, 32};
constexpr Rgb kCrusadeIntenseIconColour = {255, 96, 32};
/// The status bar's selection mark: nine frames of a square rim whose colour brightens.
constexpr int kStatusBarSelectSide = 16;
constexpr int kStatusBarSelectFrames = 9;
/// The selection mark of an army: eleven frames of a one-colour ring, growing.
constexpr int kSelectionMarkSide = 32;
constexpr int kSelectionMarkFrames = 11;
constexpr Rgb kSelectionMarkColour = {240, 224, 64};

/// A 24-bit strip of frames side by side, each of its own colour over the whole frame.
std::vector<std::uint8_t> PlainFrames(int width, int height, const std::vector<Rgb>& colours);

void AddLocalPlayerBitmaps(std::vector<DemoBitmap>& bitmaps);
