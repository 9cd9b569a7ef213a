/** @file WorldRelief.h The lie of the demo world's land: heights, mountain ranges, rainfall, and which cells are land, ocean, lake or river. */
#pragma once

#include "WorldGrid.h"

#include <cstdint>
#include <vector>

enum class CellKind : std::uint8_t {
    kLand,
    kOcean,
    kLake,
    kRiver,
};

constexpr bool IsWaterCell(CellKind kind)
{
    return kind == CellKind::kOcean || kind == CellKind::kLake;
}

struct WorldRelief {
    std::vector<std::int32_t> height;   ///< every cell: above 0 on land, 0 or below at sea
    std::vector<std::int32_t> ranges;   ///< how much a cell belongs to a mountain range, 0..kNoiseTop
    std::vector<std::int32_t> rainfall; ///< 0..kNoiseTop, wetter to the north
    std::vector<CellKind> kinds;
    std::vector<std::int16_t> lakeOf;   ///< the lake of a lake cell, -1 for other cells
    std::vector<std::int16_t> riverOf;  ///< the river of a river cell, -1 for other cells
    int lakes = 0;
    /// The middle line of each river, from its source to its mouth.
    std::vector<std::vector<int>> riverCourses;
};

/// Draws the heights and makes land of the highest share of the world; then cleans the
/// coasts of shapes too thin for the map, sinks the smallest islands, joins the large
/// inland seas to the ocean by straits, makes the small ones lakes, and digs lakes into
/// the inland until the world has a few. The ocean rings both poles, so that all of it
/// is one body.
WorldRelief MakeWorldRelief(std::uint64_t seed);
