/** @file SliderBitmaps.h The demo data's pictures of the sliders: bar, arrows, knob and the span's two markers. */
#pragma once

#include "bitmapgen/DemoBitmaps.h"

#include <vector>

/// Adds the six "gfx/interface/hslider_" pictures: the bar, the decrease and increase
/// arrows and the knob (each four frames: normal, highlighted, pressed, disabled) and the
/// markers of the selectable span's start and end; and the same bar, arrows and knob for
/// the game settings page as "gfx/interface/sprite_slider.bmp" and "btn_minus.bmp",
/// "btn_plus.bmp" and "btn_slider.bmp" of "gfx/interface/button area/".
void AddSliderBitmaps(std::vector<DemoBitmap>& bitmaps);
