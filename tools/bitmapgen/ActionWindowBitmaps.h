/** @file ActionWindowBitmaps.h The placeholder bitmaps of the action window: its background, the seal, the parchment strip, the two plates and the actions' icons. */
#pragma once

#include "bitmapgen/DemoBitmaps.h"

#include <vector>

/// The window's pictures span the side panel.
constexpr int kActionPanelWidth = 244;
/// The background behind the window's lower part, one dark colour.
constexpr int kActionBackgroundHeight = 420;
constexpr Rgb kActionBackgroundColour = {56, 40, 32};
/// The seal: four square frames of one colour each, normal, lit, pressed and grey.
constexpr int kSealSide = 48;
constexpr Rgb kSealColours[] = {{176, 32, 32}, {216, 64, 64}, {128, 16, 16}, {96, 96, 96}};
/// The parchment strip's pieces: a rim on the top and bottom pieces' outer edge.
constexpr int kParchmentEndHeight = 10;
constexpr int kParchmentMiddleHeight = 30;
constexpr Rgb kParchmentColour = {232, 216, 168};
constexpr Rgb kParchmentRimColour = {184, 152, 96};
/// The plates under an action's panel, each of a colour of its own.
constexpr int kActionPlateHeight = 120;
constexpr Rgb kActionPlateColour = {120, 96, 72};
constexpr Rgb kWarPlateColour = {152, 40, 32};
/// The actions' icons: squares of one colour each on the colour key's ground.
constexpr int kActionIconSide = 64;

void AddActionWindowBitmaps(std::vector<DemoBitmap>& bitmaps);
