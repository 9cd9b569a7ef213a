/** @file MapColourTable.h The map colour table: a row of colour columns for each shade level, each scale at full and half brightness. */
#pragma once

#include "world/MapColourScales.h"

#include <algorithm>
#include <array>
#include <cstdint>

/// Rows are shade levels: 0..3 four fixed light colours, 4..31 a pale lead into the
/// scale, 32..95 the scale (stop level + 32), 96..127 a lead from its last stop toward
/// dark grey. Column c of 0..25 is scale c, column c + 32 the same scale at half
/// brightness; columns 26..31 and 58..63 are never written.
inline constexpr std::int32_t kMapColourRows = 128;
inline constexpr std::int32_t kMapColourColumns = 64;
/// Added to a column for a province that the player does not see.
inline constexpr std::int32_t kHiddenColourOffset = 32;

/// The pixels in the display's 16-bit format, row after row, as the tile decoder reads
/// them: entry row * 64 + column.
using MapColourTable = std::array<std::uint16_t, static_cast<std::size_t>(kMapColourRows) * kMapColourColumns>;

constexpr std::size_t MapColourEntry(std::int32_t row, std::int32_t column)
{
    return static_cast<std::size_t>(row * kMapColourColumns + column);
}

/// The table of the running map; all 0 before it is first built.
const MapColourTable& GetMapColourTable();

/// The pixel of a row 0..127 in a column 0..63.
inline std::uint16_t GetMapColourPixel(std::int32_t row, std::int32_t column)
{
    return GetMapColourTable()[MapColourEntry(row, column)];
}

/// The row that a map sample of light 0..63 takes in a province of the shade: with the
/// neutral shade 15 the lights use the scale's rows 32..95.
constexpr std::int32_t MapColourRow(std::int32_t light, std::int32_t shade)
{
    return std::clamp(light + 47 - shade, 4, kMapColourRows - 1);
}

/// Fills the table from the scales in the display's current pixel format and asks for
/// the whole map to be drawn again. Rows 32..95 that no stretch between two stops
/// reaches keep what they held.
void BuildMapColourTable(const ColourScaleTable& scales);

/// The scales of the running map, as last loaded.
const ColourScaleTable& GetMapColourScales();
/// Reads map\colorscales.csv into the running map's scales (fatal when it is missing
/// or short); the table is built from them separately.
void LoadMapColourScales();
/// What the map's reload key does after clearing the map image: the scales read anew
/// and the table built from them.
void ReloadMapColours();
