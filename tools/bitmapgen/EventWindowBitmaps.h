/** @file EventWindowBitmaps.h The placeholder pictures of the scripted events' windows. */
#pragma once

#include "bitmapgen/DemoBitmaps.h"

#include <vector>

/// The pictures at the head of an event's window, 8-bit, each a flat colour in a dark
/// rim, 160 x 96: "gfx/interface/events/event_default.bmp" for the events that name none,
/// and the council, border, harvest and meeting pictures the demo's events name.
void AddEventWindowBitmaps(std::vector<DemoBitmap>& bitmaps);
