/** @file InterfaceButtonBitmaps.h The demo data's pictures of the interface buttons of "db\buttons.txt": their frames, their overlays and the empty overlay of the text buttons. */
#pragma once

#include "bitmapgen/DemoBitmaps.h"

#include <vector>

/// The side of one square frame of the interface buttons' pictures.
constexpr int kInterfaceButtonSize = 28;

/// The flat colour of a frame (0 to 3) of the numbered picture (0 to 7: zoom in, zoom
/// out, the five map modes, the held button); each channel keeps its value through the
/// screen's 16-bit pixels, and no frame is the colour key.
Rgb InterfaceButtonFrameColour(int picture, int frame);

/// Adds the buttons' four-frame pictures under "gfx/interface/button area" (the map
/// modes' under "gfx/interface/piw/buildings"), their overlays (a white sign on the
/// colour key) and "gfx/interface/button area/empty.bmp".
void AddInterfaceButtonBitmaps(std::vector<DemoBitmap>& bitmaps);
