/** @file LobbyBitmaps.h The demo data's background of the online lobby page. */
#pragma once

#include "bitmapgen/DemoBitmaps.h"

#include <vector>

/// Adds "gfx/interface/frontend/bg_tarnlink.bmp", a 24-bit 1024 x 768 picture: the menus'
/// dark field with a darker panel, rimmed, behind each of the page's lists and its chat line.
void AddLobbyBitmaps(std::vector<DemoBitmap>& bitmaps);
