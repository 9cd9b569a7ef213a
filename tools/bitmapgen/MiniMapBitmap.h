/** @file MiniMapBitmap.h The interface's mini map: the whole demo world, shrunk, in the colours of its terrains. */
#pragma once

#include "bitmapgen/DemoBitmaps.h"

#include "world/ProvinceListSlots.h"

#include <cstdint>
#include <string>
#include <vector>

class CScanLineIds;

constexpr std::int32_t kMiniMapWidth = 154;
constexpr std::int32_t kMiniMapHeight = 98;

/// The colour of a terrain on the mini map; water of every kind, and what lies in no
/// province, is sea.
Rgb MiniMapColour(std::int32_t terrain);

/// A 16-bit bitmap (RGB565 masks, so that the reader turns it into the display's pixels)
/// of the pixels, given top row first and width to a row.
std::vector<std::uint8_t> EncodeBitmap16(const std::vector<Rgb>& pixels, std::size_t width);

/// Each mini map pixel takes the terrain of the province under the centre of the map
/// stretch it stands for.
std::vector<Rgb> DrawMiniMap(const CScanLineIds& raster, const ProvinceTerrains& terrains);

/// "gfx/interface/minimap.bmp" from the map\id.tbl and db\province.csv of the world's
/// data folder; a file that cannot be read is a fatal error.
DemoBitmap MakeMiniMapBitmap(const std::string& world);
