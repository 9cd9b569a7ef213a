/** @file EventMessageBitmaps.h The placeholder bitmaps of the event message's scroll and of the event window's picture. */
#pragma once

#include "bitmapgen/DemoBitmaps.h"

#include <vector>

/// The event message's six pictures, 8-bit on the key colour: the rolled-up scroll
/// "gfx/interface/bgbox_event.bmp" (360 x 336), the open scroll drawn over it
/// "gfx/interface/scroll_open.bmp" (360 x 336), the page-number box
/// "gfx/interface/box_pagenumber.bmp" (28 x 16), the page buttons
/// "gfx/interface/btn_eventpage_left.bmp" and "..._right.bmp" (four 24 x 16 frames:
/// normal, lit, pressed, grey) and the scroll button "gfx/interface/btn_scroll.bmp"
/// (four 276 x 40 frames); and the event window's blank picture "gfx/empty.bmp", one
/// pixel of the key colour.
void AddEventMessageBitmaps(std::vector<DemoBitmap>& bitmaps);
