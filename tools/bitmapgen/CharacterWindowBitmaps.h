/** @file CharacterWindowBitmaps.h The placeholder bitmaps of the character, country and court windows: their backgrounds, the loyalty box and the country window's four tabs. */
#pragma once

#include "bitmapgen/DemoBitmaps.h"

#include <vector>

/// Each picture is plain in colours of its own, which keep their values in 16 bits, so
/// that a test finds it on the screen. The character window's fills the window.
constexpr int kCharacterBackgroundWidth = 512;
constexpr int kCharacterBackgroundHeight = 704;
constexpr Rgb kCharacterBackgroundColour = {208, 180, 120};
/// The court's and the country's span the side panel.
constexpr int kPanelBackgroundWidth = 244;
constexpr int kCourtBackgroundHeight = 560;
constexpr Rgb kCourtBackgroundColour = {96, 140, 176};
constexpr int kCountryWindowBackgroundHeight = 440;
constexpr Rgb kCountryWindowBackgroundColour = {152, 120, 200};
constexpr int kLoyaltyBoxWidth = 96;
constexpr int kLoyaltyBoxHeight = 16;
constexpr Rgb kLoyaltyBoxColour = {232, 216, 160};
/// The tabs: four frames each, normal, lit, pressed and grey, each tab its own hue.
constexpr int kCountryTabWidth = 96;
constexpr int kCountryTabHeight = 24;
constexpr const char* kCountryTabNames[] = {"actions", "court", "budget", "realm"};
constexpr Rgb kCountryTabColours[][4] = {
    {{200, 64, 64}, {232, 96, 96}, {160, 32, 32}, {88, 72, 72}},
    {{64, 160, 64}, {96, 200, 96}, {32, 120, 32}, {72, 88, 72}},
    {{64, 64, 200}, {96, 96, 232}, {32, 32, 160}, {72, 72, 88}},
    {{200, 160, 48}, {232, 200, 80}, {160, 120, 16}, {88, 84, 72}},
};

void AddCharacterWindowBitmaps(std::vector<DemoBitmap>& bitmaps);
