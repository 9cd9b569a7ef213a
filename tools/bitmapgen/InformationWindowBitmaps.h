/** @file InformationWindowBitmaps.h The demo data's backgrounds of the battle and budget windows and the battle's phase strip. */
#pragma once

#include "bitmapgen/DemoBitmaps.h"

#include <vector>

/// The backgrounds span the panel's width; each picture is of flat colours of its own
/// whose channels are multiples of 8, so that both 16-bit formats keep them exactly.
constexpr int kWindowBackgroundWidth = 244;
constexpr int kBattleBackgroundHeight = 560;
constexpr int kBudgetBackgroundHeight = 540;
/// The phase strip: seven frames, one per phase of a battle, each of its own colour.
constexpr int kPhaseFrames = 7;
constexpr int kPhaseFrameWidth = 232;
constexpr int kPhaseFrameHeight = 70;

/// Adds "gfx/interface/battle_bground.bmp", "gfx/interface/battle_phases.bmp" and
/// "gfx/interface/budget_bground.bmp", 24-bit pictures.
void AddInformationWindowBitmaps(std::vector<DemoBitmap>& bitmaps);
