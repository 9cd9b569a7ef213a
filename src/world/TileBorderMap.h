/** @file TileBorderMap.h The border map the tile encoder reads at each zoom level, prepared from the one-bit border bitmap. */
#pragma once

#include <cstdint>
#include <vector>

class CBorderBitmap;

/// The border map of the tile encoder for a scale of 1, 2 or 4 (zoom levels 0, 1, 2):
/// 9472 x 6016 bytes row by row, where every pixel of each scale x scale block (blocks
/// start at multiples of the scale) is 1 when any pixel of the block is a border in the
/// bitmap, else 0. The encoder samples one pixel of each block, so a border line one
/// pixel wide stays a whole line at every level instead of breaking into dots. Another
/// scale is fatal.
std::vector<std::uint8_t> MakeTileBorderMap(const CBorderBitmap& borders, int scale);
