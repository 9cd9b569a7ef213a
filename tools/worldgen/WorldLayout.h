/** @file WorldLayout.h The plan of the demo world: province sites on a jittered grid, which are land or water, and where the rivers run. */
#pragma once

#include "DemoWorldTypes.h"

#include <cstdint>
#include <vector>

/// One site of the grid; the map pixels nearest to it (after the warp) form a province.
struct LayoutCell {
    double x = 0.0;                            ///< map position of the site
    double y = 0.0;
    int row = 0;                               ///< grid row and column of the site
    int column = 0;
    ProvinceKind kind = ProvinceKind::kLand;
    int province = 0;                          ///< province id 1..1003
    int riverAbove = 0;                        ///< 1 + the river that runs south of this cell, 0 for none
    int riverBelow = 0;                        ///< 1 + the river that runs north of this cell, 0 for none
};

/// A river runs along the borders between the cells above it and the cells below it.
struct LayoutRiver {
    int row = 0;                               ///< the last grid row above the river
    double west = 0.0;                         ///< site x range of the cells along it
    double east = 0.0;
    int province = 0;
};

/// The two sites nearest to a point: squared distances and cell indexes.
struct NearestSites {
    int first = 0;
    int second = 0;
    double firstDistance = 0.0;
    double secondDistance = 0.0;
};

struct WorldLayout {
    std::vector<LayoutCell> cells;             ///< row by row, west to east
    std::vector<int> rowStart;                 ///< index of each row's first cell
    std::vector<int> rowCount;                 ///< cells in each row
    std::vector<LayoutRiver> rivers;
    std::vector<int> provinceSource;           ///< by province id: cell index, or -1 - river index
};

/// Grid rows of the layout; each is about 250 map pixels high.
constexpr int kLayoutRows = 24;
/// Rivers and lakes of the demo world.
constexpr int kLayoutRivers = 6;
constexpr int kLayoutLakes = 4;
/// Half the width of a river in map pixels: wide enough for a province of its own,
/// narrow enough that a probe 16 pixels past its bank lands on the far bank.
constexpr double kRiverHalfWidth = 3.2;

/// Places the sites, decides land, sea, lakes and rivers, and numbers the provinces so
/// that 1000..1003 are water and the provinces that the game links by fixed extra
/// neighbour pairs are land.
WorldLayout MakeWorldLayout(std::uint64_t seed);

/// A site that may be nearest to some point of a block, its x unwrapped to lie near the block.
struct SiteCandidate {
    int cell = 0;
    double x = 0.0;
    double y = 0.0;
    double nearest = 0.0;                      ///< squared distance to the nearest point of the box
};

/// The sites that can be nearest or second nearest to a point of the box from (west,
/// north) to (east, south), which may lie partly outside the map (x wraps): the sites
/// of the grid cells around the box, less those farther from every point of the box
/// than two others are from its farthest point. Keeps them in grid order.
void GatherSites(const WorldLayout& layout, double west, double north, double east, double south,
                 std::vector<SiteCandidate>& candidates);

/// The two sites nearest to a point of the box the candidates were gathered for.
void FindNearestSites(const std::vector<SiteCandidate>& candidates, double x, double y, NearestSites& nearest);

/// The province that owns a point whose nearest sites are known: the cell's province, or
/// a river's where the point lies close to the border between its two banks.
int ProvinceAt(const WorldLayout& layout, const NearestSites& nearest);

/// The east-west distance from a to b, the short way round the world.
double WrapDelta(double from, double to);
