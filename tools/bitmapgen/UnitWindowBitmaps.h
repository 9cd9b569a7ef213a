/** @file UnitWindowBitmaps.h The placeholder bitmaps of the army windows: the background, the three panels, the troop icons, the rows' backgrounds and the division window's icons. */
#pragma once

#include "bitmapgen/DemoBitmaps.h"

#include <vector>

/// Each picture is plain in colours of its own, which keep their values in 16 bits, so
/// that a test finds it on the screen. The background spans the side panel.
constexpr int kUnitBackgroundWidth = 244;
constexpr int kUnitBackgroundHeight = 548;
constexpr Rgb kUnitBackgroundColour = {88, 112, 64};
/// The men's panel, the division's lower panel and the name panel.
constexpr int kUnitTroopsPanelWidth = 136;
constexpr int kUnitTroopsPanelHeight = 20;
constexpr Rgb kUnitTroopsPanelColour = {176, 144, 96};
constexpr int kUnitLowerPanelWidth = 204;
constexpr int kUnitLowerPanelHeight = 256;
constexpr Rgb kUnitLowerPanelColour = {120, 96, 64};
constexpr int kUnitNamePanelWidth = 220;
constexpr int kUnitNamePanelHeight = 24;
constexpr Rgb kUnitNamePanelColour = {152, 128, 88};
/// The troop icons beside the grid of troop counts.
constexpr int kUnitIconsWidth = 24;
constexpr int kUnitIconsHeight = 80;
constexpr Rgb kUnitIconsColour = {64, 72, 136};
/// The rows' backgrounds: four frames (normal, lit, pressed, grey), a division's and an army's.
constexpr int kUnitRowWidth = 192;
constexpr int kUnitRowHeight = 30;
constexpr Rgb kUnitRowColours[4] = {{200, 184, 136}, {224, 208, 160}, {168, 152, 104}, {112, 104, 88}};
constexpr Rgb kArmyRowColours[4] = {{136, 176, 200}, {160, 200, 224}, {104, 144, 168}, {88, 104, 112}};
/// The small icons: attrition, attack, defence, strength and the seven troop types.
constexpr int kUnitIconSide = 16;
constexpr Rgb kAttritionIconColour = {200, 56, 48};

void AddUnitWindowBitmaps(std::vector<DemoBitmap>& bitmaps);
