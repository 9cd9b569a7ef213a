/** @file MapLoader.h The start-up load of the map files that the game needs without a display, and the province centres. */
#pragma once

#include "world/CProvince.h"

#include <cstdint>

/// The map files of the start-up that need no display: builds the province table,
/// gives provinces 0..1003 their boxes, then their neighbours and the province list
/// with the neighbouring named areas. A missing or short file is fatal, so no
/// province starts from data it never read. Returns 1.
int LoadMapFiles();
/// Gives provinces 0..1003 their boxes from map\boundbox.tbl.
void LoadBoundingBoxes();

/// The centre of a province's box, halves truncated toward zero; -1 reads as
/// province 1; (0, 0) while there is no province table. A province across the seam may have its centre east of 9471: users wrap it.
CProvince::Point GetProvinceCenter(std::int32_t id);
