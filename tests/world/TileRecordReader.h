/** @file TileRecordReader.h A reader of the tile records of map\lightmap1.tbl .. lightmap3.tbl for the tests, by the file layout alone. */
#pragma once

#include "world/CMapTileEncoder.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

/// A tile record read back: what each sample shows and the light value of each node in
/// walk order.
struct ReadTile {
    static constexpr int kSide = CMapTileEncoder::kTileSide;

    // Values of 15 bits in file order; a node's index counts into this list.
    std::vector<std::uint32_t> palette;
    std::array<std::uint32_t, kSide * kSide> values {}; ///< palette value of each sample
    struct Node {
        int x, y, side; ///< a leaf of that side, or a single sample (side 1)
    };
    std::vector<Node> nodes;
    std::vector<int> lights;
    int indexWidth = 0;
    std::size_t size = 0; ///< bytes the record takes
};

// The record holds palette, shape bits, indices and lights in that order, each starting on a whole
// byte. The start of each part depends on the one before, so they must be read in sequence. A
// record that ends too early throws std::out_of_range through at().
inline ReadTile ReadRecord(const std::vector<std::uint8_t>& record)
{
    constexpr int kSide = ReadTile::kSide;
    ReadTile tile;
    std::size_t at = 0;
    // An entry is two bytes, low byte first, and the top bit of the second marks the last entry:
    // 0x34 0x92 gives 0x1234 and ends the palette.
    for (bool last = false; !last; at += 2) {
        tile.palette.push_back(record.at(at) | ((record.at(at + 1) & 0x7FU) << 8));
        last = (record.at(at + 1) & 0x80) != 0;
    }
    std::size_t bit = 0;
    // Bits come lowest first, and the position runs on between calls: from a byte 0x06, two takes
    // of width 2 give 2, then 1.
    const auto take = [&](std::size_t from, int width) {
        std::uint32_t value = 0;
        for (int i = 0; i < width; ++i, ++bit) {
            value |= ((record.at(from + bit / 8) >> (bit % 8)) & 1U) << i;
        }
        return value;
    };
    const std::size_t shapeStart = at;
    std::function<void(int, int, int)> walk = [&](int x, int y, int level) {
        const int side = 1 << level;
        if (take(shapeStart, 1) == 0) {
            tile.nodes.push_back({x, y, side});
        } else if (level == 1) {
            // The four samples of a split 2 x 2 square have no shape bits of their own.
            for (const auto& [dx, dy] : {std::pair{1, 1}, {0, 1}, {1, 0}, {0, 0}}) {
                tile.nodes.push_back({x + dx, y + dy, 1});
            }
        } else {
            const int half = side / 2;
            for (const auto& [dx, dy] : {std::pair{1, 1}, {0, 1}, {1, 0}, {0, 0}}) {
                walk(x + dx * half, y + dy * half, level - 1);
            }
        }
    };
    walk(0, 0, 5);
    const std::size_t count = tile.nodes.size();
    const std::size_t n = tile.palette.size();
    tile.indexWidth = n == 1 ? 0 : n == 2 ? 1 : n <= 4 ? 2 : n <= 16 ? 4 : 8;
    // A fully split tile has 1 + 4 + 16 + 64 + 256 = 341 shape bits, so its indices start 43 bytes
    // on. This needs the bit count before its reset below.
    const std::size_t indexStart = shapeStart + (bit + 7) / 8;
    bit = 0;
    std::vector<std::uint32_t> indices;
    for (std::size_t i = 0; i < count; ++i) {
        indices.push_back(take(indexStart, tile.indexWidth));
    }
    const std::size_t lightStart = indexStart + (count * tile.indexWidth + 7) / 8;
    for (std::size_t i = 0; i < count; ++i) {
        // Four lights of 6 bits share three bytes: node 5 has bits 6 to 11 of the second group.
        const std::size_t group = lightStart + i / 4 * 3;
        const std::uint32_t bits = record.at(group) | (record.at(group + 1) << 8) | (record.at(group + 2) << 16);
        tile.lights.push_back(static_cast<int>((bits >> (6 * (i % 4))) & 63));
    }
    // The last group counts in full, so 5 nodes take 6 bytes of lights.
    tile.size = lightStart + (count + 3) / 4 * 3;
    for (std::size_t i = 0; i < count; ++i) {
        const ReadTile::Node& node = tile.nodes[i];
        for (int y = node.y; y < node.y + node.side; ++y) {
            for (int x = node.x; x < node.x + node.side; ++x) {
                tile.values[static_cast<std::size_t>(y * kSide + x)] = tile.palette.at(indices[i]);
            }
        }
    }
    return tile;
}
