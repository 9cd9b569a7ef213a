/** @file RealmWindowBitmaps.h The placeholder bitmaps of the realm window: its background, tab buttons, list rows, mini seal and the advances' counter, strip and overlay. */
#pragma once

#include "bitmapgen/DemoBitmaps.h"

#include <vector>

/// Each picture is plain in colours of its own, which keep their values in 16 bits, so
/// that a test finds it on the screen. The background spans the side panel from under
/// the header down past the seal.
constexpr int kRealmBackgroundWidth = 244;
constexpr int kRealmBackgroundHeight = 544;
constexpr Rgb kRealmBackgroundColour = {136, 112, 80};
/// The two tab buttons: four frames (normal, lit, pressed, grey) each.
constexpr int kRealmTabWidth = 64;
constexpr int kRealmTabHeight = 20;
constexpr Rgb kRealmLawsTabColours[4] = {{216, 192, 144}, {232, 216, 176}, {192, 168, 120}, {152, 136, 112}};
constexpr Rgb kRealmAdvancesTabColours[4] = {{200, 200, 144}, {224, 224, 176}, {176, 176, 120}, {144, 144, 112}};
/// The rows of the radio lists, by the parity of their group.
constexpr int kRealmRowWidth = 160;
constexpr int kRealmRowHeight = 12;
constexpr Rgb kRealmEvenRowColour = {64, 80, 56};
constexpr Rgb kRealmOddRowColour = {56, 64, 88};
constexpr int kMiniSealSide = 12;
constexpr Rgb kMiniSealColour = {184, 24, 24};
/// The counter of advances known: six frames, none to five.
constexpr int kTechCounterWidth = 10;
constexpr int kTechCounterHeight = 12;
constexpr Rgb kTechCounterColours[6] = {{40, 40, 40},   {72, 96, 40},   {96, 128, 40},
                                        {128, 160, 40}, {160, 192, 40}, {192, 224, 40}};
/// The strip of a group's five advances and the overlay of one of them: frame 0 marks
/// the chosen advance, frame 1 covers one the capital lacks.
constexpr int kTechColumnWidth = 36;
constexpr int kTechStripWidth = 5 * kTechColumnWidth;
constexpr int kTechStripHeight = 36;
constexpr Rgb kTechStripColour = {168, 152, 40};
constexpr Rgb kTechOverlayColours[2] = {{40, 168, 168}, {104, 104, 104}};

void AddRealmWindowBitmaps(std::vector<DemoBitmap>& bitmaps);
