/** @file MessageListBitmaps.h The demo data's thumb of the message boxes' text list. */
#pragma once

#include "bitmapgen/DemoBitmaps.h"

#include <vector>

constexpr int kMessageListThumbWidth = 8;
constexpr int kMessageListThumbHeight = 12;

/// Adds "gfx/interface/menu/scrollbar_bar.bmp": four frames (normal, lit, pressed,
/// disabled) of a bar with a darker rim.
void AddMessageListBitmaps(std::vector<DemoBitmap>& bitmaps);
