/** @file TerrainTextures.h The demo map's terrain texture: a bitmap of 32 x 32 cells by terrain and the table that places a cell on every map tile. */
#pragma once

#include "world/ProvinceListSlots.h"

#include <cstdint>
#include <vector>

class CScanLineIds;

/// The texture's cells: one row per terrain 0..8, kTextureVariants cells to a row.
constexpr std::int32_t kTextureVariants = 4;
constexpr std::int32_t kTextureWidth = 32 * kTextureVariants;
constexpr std::int32_t kTextureHeight = 32 * 9;

/// The texels of the texture, top row first, kTextureWidth to a row. Texel 0 lets the
/// province's colour through; land cells carry sparse marks of their terrain (trees,
/// humps, reeds, peaks, tufts, dunes), water cells none, so that the sea keeps its
/// shaded colour exactly.
std::vector<std::uint8_t> DrawTerrainTextures();

/// map/index.tbl's entries, column by column (188 c + r): each full-size tile shows a
/// cell of the terrain most of its pixels have (the lower terrain on a tie; pixels of
/// no province count as ocean), the variant picked by the tile's place.
std::vector<std::uint16_t> BuildTileIndex(const CScanLineIds& raster, const ProvinceTerrains& terrains);
