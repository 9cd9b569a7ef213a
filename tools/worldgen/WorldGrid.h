/** @file WorldGrid.h The coarse grid the demo world is planned on: cells of 4 x 4 map pixels, wrapping east to west. */
#pragma once

#include "DemoWorldTypes.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

/// Map pixels on each side of a cell.
constexpr int kCellPixels = 4;
constexpr int kGridWidth = kWorldWidth / kCellPixels;
constexpr int kGridHeight = kWorldHeight / kCellPixels;
constexpr int kGridCells = kGridWidth * kGridHeight;

constexpr int CellAt(int x, int y)
{
    return y * kGridWidth + x;
}

constexpr int CellColumn(int cell)
{
    return cell % kGridWidth;
}

constexpr int CellRow(int cell)
{
    return cell / kGridWidth;
}

/// A column less than one grid width off the grid, brought onto it.
constexpr int WrapGridColumn(int x)
{
    return x < 0 ? x + kGridWidth : (x >= kGridWidth ? x - kGridWidth : x);
}

/// The east-west step from one column to another, the short way round the world.
constexpr int GridDeltaX(int from, int to)
{
    int delta = to - from;
    if (delta > kGridWidth / 2) {
        delta -= kGridWidth;
    } else if (delta < -kGridWidth / 2) {
        delta += kGridWidth;
    }
    return delta;
}

/// The squared distance between two cells in cells, across the seam where shorter.
constexpr std::int64_t CellDistanceSquared(int from, int to)
{
    const std::int64_t dx = GridDeltaX(CellColumn(from), CellColumn(to));
    const std::int64_t dy = CellRow(to) - CellRow(from);
    return dx * dx + dy * dy;
}

/// The eight cells around a cell: first the side neighbours (east, south, west,
/// north), then the corners (south-east, south-west, north-west, north-east); -1 for
/// those above the first or below the last row.
inline std::array<int, 8> CellsAround(int cell)
{
    const int x = CellColumn(cell);
    const int row = cell - x;
    const int east = x + 1 == kGridWidth ? 0 : x + 1;
    const int west = x == 0 ? kGridWidth - 1 : x - 1;
    const int above = row >= kGridWidth ? row - kGridWidth : -1;
    const int below = row + kGridWidth < kGridCells ? row + kGridWidth : -1;
    return {row + east,
            below >= 0 ? below + x : -1,
            row + west,
            above >= 0 ? above + x : -1,
            below >= 0 ? below + east : -1,
            below >= 0 ? below + west : -1,
            above >= 0 ? above + west : -1,
            above >= 0 ? above + east : -1};
}

/// The two side neighbours a step across corner 4..7 of CellsAround passes between.
constexpr std::array<std::array<int, 2>, 4> kCornerSides = {{{0, 1}, {2, 1}, {2, 3}, {0, 3}}};

/// The cells of a search by rising cost, for searches whose every step adds at most a
/// fixed amount: cells of equal cost come out in the order they went in, so a search
/// always ends the same way.
class CellQueue {
public:
    explicit CellQueue(int largestStep);

    void Push(std::uint32_t cost, int cell);
    /// The cell of the lowest cost; false when none is left.
    bool Pop(std::uint32_t& cost, int& cell);

private:
    std::vector<std::vector<int>> buckets_;
    std::vector<std::size_t> taken_;
    std::uint32_t current_ = 0;
    std::size_t waiting_ = 0;
};

/// Labels the side-connected groups of cells that share a class (any value but -1)
/// with 0, 1, 2 ... in the order of their first cell; cells of class -1 get -1.
/// Returns the number of groups.
int LabelGroups(const std::vector<int>& classes, std::vector<int>& labels);

/// The number of steps (sides or corners) from every cell to the nearest cell the
/// filter marks, counting up to `cap`; marked cells are 0.
std::vector<std::uint16_t> StepsToMarked(const std::vector<std::uint8_t>& marked, int cap);

/// Runs work (first row, end row) over bands of rows on several threads. The bands
/// are fixed by the row count, so the result never depends on the machine.
void ForRowBands(int rows, const std::function<void(int, int)>& work);
