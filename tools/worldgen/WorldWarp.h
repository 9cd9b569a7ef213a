/** @file WorldWarp.h The gentle bend that turns the square cells of the demo world's grid into drawn shapes. */
#pragma once

#include <cstdint>
#include <vector>

/// Every map pixel takes its province from the grid cell a little way off, by an
/// offset that changes smoothly across the map (by far less than a pixel per pixel, so
/// that no shape tears): the cells' straight edges come out as bent lines.
class WorldWarp {
public:
    explicit WorldWarp(std::uint64_t seed);

    /// The cell of every map pixel of row y, 9472 of them.
    void RowCells(int y, int* cells) const;
    /// A map pixel whose cell is the cell under the given map point before the bend:
    /// the bend undone, nearly.
    void Unbend(int x, int y, int& pixelX, int& pixelY) const;

private:
    struct Lattice {
        int spacing = 0;
        int columns = 0;
        std::vector<std::int32_t> dx;  ///< offsets at the lattice points, in 1/16 pixel
        std::vector<std::int32_t> dy;
    };

    /// The offsets at a map pixel in 1/65536 pixel.
    void OffsetAt(int x, int y, std::int64_t& dx, std::int64_t& dy) const;
    /// Blends a lattice's offsets between its rows for row y: per lattice column (one
    /// more than it has, the first repeated for the wrap), in 1/16 pixel times spacing.
    static void BlendRow(const Lattice& lattice, int y, std::vector<std::int64_t>& dx, std::vector<std::int64_t>& dy);

    Lattice fine_;
    Lattice broad_;
};
