/** @file WorldLayout.cpp The plan of the demo world: province sites on a jittered grid, which are land or water, and where the rivers run. */
#include "WorldLayout.h"

#include "WorldHash.h"
#include "WorldNoise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace {

constexpr double kRowHeight = static_cast<double>(kWorldHeight) / kLayoutRows;
/// Share of the sites that are land; the rest is sea.
constexpr double kLandShare = 0.62;
/// Provinces the game joins by fixed extra neighbour pairs; they must be land.
constexpr std::array<int, 5> kLinkedProvinces = {495, 496, 741, 742, 744};
constexpr int kFirstFixedWater = 1000;

/// 13 rows of 42 sites and 11 of 41: 997 cells, which with the six rivers make the
/// 1003 provinces.
int RowCells(int row)
{
    return row % 2 == 0 || row == kLayoutRows - 1 ? 42 : 41;
}

double ColumnWidth(int row)
{
    return static_cast<double>(kWorldWidth) / RowCells(row);
}

/// Odd rows are shifted half a column so that the cells lie like bricks.
double RowShift(int row)
{
    return row % 2 == 1 ? ColumnWidth(row) / 2.0 : 0.0;
}

void PlaceSites(WorldLayout& layout, std::uint64_t seed)
{
    for (int row = 0; row < kLayoutRows; ++row) {
        layout.rowStart.push_back(static_cast<int>(layout.cells.size()));
        layout.rowCount.push_back(RowCells(row));
        for (int column = 0; column < RowCells(row); ++column) {
            // A jitter of a quarter cell either way keeps the nearest site within the
            // 3 x 3 cells around a point, which the lookup relies on.
            LayoutCell cell;
            cell.row = row;
            cell.column = column;
            const double jx = 0.5 * (UnitOf(seed, 1, row, column) - 0.5);
            const double jy = 0.5 * (UnitOf(seed, 2, row, column) - 0.5);
            cell.x = std::fmod(RowShift(row) + (column + 0.5 + jx) * ColumnWidth(row), kWorldWidth);
            cell.y = (row + 0.5 + jy) * kRowHeight;
            layout.cells.push_back(cell);
        }
    }
}

/// Land where a smooth noise field is high; the first and last rows are polar sea.
void ChooseLand(WorldLayout& layout, std::uint64_t seed)
{
    const std::size_t count = layout.cells.size();
    std::vector<std::pair<double, std::size_t>> heights;
    for (std::size_t index = 0; index < count; ++index) {
        const LayoutCell& cell = layout.cells[index];
        const double latitude = std::abs(cell.y / kWorldHeight - 0.5) * 2.0;
        const double polar = std::max(0.0, (latitude - 0.6) / 0.4);
        double height = 0.65 * LatticeNoise(seed + 10, cell.x, cell.y, 8, kWorldWidth / 8.0)
                        + 0.35 * LatticeNoise(seed + 11, cell.x, cell.y, 20, kWorldWidth / 20.0) - 0.4 * polar;
        if (cell.row == 0 || cell.row == kLayoutRows - 1) {
            height = -1.0;
        }
        heights.emplace_back(height, index);
    }
    std::sort(heights.begin(), heights.end());
    const std::size_t sea = count - static_cast<std::size_t>(kLandShare * static_cast<double>(count));
    for (std::size_t rank = 0; rank < count; ++rank) {
        layout.cells[heights[rank].second].kind = rank < sea ? ProvinceKind::kOcean : ProvinceKind::kLand;
    }
}

/// The cells of a row whose sites lie between west and east.
template <typename Visit>
void ForCellsBetween(WorldLayout& layout, int row, double west, double east, Visit visit)
{
    for (int column = 0; column < layout.rowCount[row]; ++column) {
        LayoutCell& cell = layout.cells[layout.rowStart[row] + column];
        if (cell.x >= west && cell.x <= east) {
            visit(cell);
        }
    }
}

bool RiverFits(WorldLayout& layout, int row, double west, double east)
{
    bool fits = true;
    const double margin = ColumnWidth(row);
    for (int band = row - 1; band <= row + 2; ++band) {
        ForCellsBetween(layout, band, west - margin, east + margin, [&](const LayoutCell& cell) {
            fits = fits && cell.riverAbove == 0 && cell.riverBelow == 0;
        });
    }
    for (int band = row; band <= row + 1; ++band) {
        ForCellsBetween(layout, band, west - margin, east + margin, [&](const LayoutCell& cell) {
            fits = fits && cell.kind == ProvinceKind::kLand;
        });
    }
    return fits;
}

/// Each river follows the borders between two grid rows for five or six columns; the
/// cells of the two rows on either side form its banks.
void ChooseRivers(WorldLayout& layout, std::uint64_t seed)
{
    std::vector<std::pair<std::uint64_t, std::pair<int, int>>> candidates;
    for (int row = 2; row <= kLayoutRows - 5; ++row) {
        for (int column = 2; column < RowCells(row) - 9; ++column) {
            candidates.push_back({HashOf(seed, 20, row, column), {row, column}});
        }
    }
    std::sort(candidates.begin(), candidates.end());
    for (const auto& [order, place] : candidates) {
        if (static_cast<int>(layout.rivers.size()) == kLayoutRivers) {
            break;
        }
        const int row = place.first;
        const int column = place.second;
        const double west = RowShift(row) + column * ColumnWidth(row);
        const double east = west + (5.0 + static_cast<double>(order % 2)) * ColumnWidth(row);
        if (!RiverFits(layout, row, west, east)) {
            continue;
        }
        const int river = static_cast<int>(layout.rivers.size()) + 1;
        for (int band = row - 1; band <= row + 2; ++band) {
            ForCellsBetween(layout, band, west, east, [&](LayoutCell& cell) {
                (band <= row ? cell.riverAbove : cell.riverBelow) = river;
            });
        }
        layout.rivers.push_back({row, west, east, 0});
    }
    if (static_cast<int>(layout.rivers.size()) != kLayoutRivers) {
        throw std::runtime_error("the demo world has no room for its rivers");
    }
}

/// A lake is a land cell away from the rivers whose surroundings are land.
void ChooseLakes(WorldLayout& layout, std::uint64_t seed)
{
    std::vector<std::pair<std::uint64_t, std::size_t>> candidates;
    for (std::size_t index = 0; index < layout.cells.size(); ++index) {
        candidates.emplace_back(HashOf(seed, 30, index), index);
    }
    std::sort(candidates.begin(), candidates.end());
    int lakes = 0;
    for (const auto& [order, index] : candidates) {
        LayoutCell& lake = layout.cells[index];
        if (lakes == kLayoutLakes || lake.row < 3 || lake.row > kLayoutRows - 4) {
            continue;
        }
        bool fits = true;
        const double reach = 1.6 * ColumnWidth(lake.row);
        for (int band = lake.row - 1; band <= lake.row + 1; ++band) {
            for (int column = 0; column < layout.rowCount[band]; ++column) {
                const LayoutCell& cell = layout.cells[layout.rowStart[band] + column];
                if (std::abs(WrapDelta(lake.x, cell.x)) <= reach) {
                    fits = fits && cell.kind == ProvinceKind::kLand && cell.riverAbove == 0 && cell.riverBelow == 0;
                }
            }
        }
        if (fits) {
            lake.kind = ProvinceKind::kLake;
            ++lakes;
        }
    }
}

bool IsLinkedProvince(int id)
{
    return std::find(kLinkedProvinces.begin(), kLinkedProvinces.end(), id) != kLinkedProvinces.end();
}

ProvinceKind KindOfSource(const WorldLayout& layout, int source)
{
    return source >= 0 ? layout.cells[source].kind : ProvinceKind::kRiver;
}

/// Cells in grid order take ids 1..997 and the rivers the last six, so 1000..1003 are
/// rivers; a linked province that fell into the sea trades its id with the next land
/// cell.
void NumberProvinces(WorldLayout& layout)
{
    layout.provinceSource.assign(kWorldProvinceSlots, -1);
    int id = 1;
    for (std::size_t index = 0; index < layout.cells.size(); ++index) {
        layout.provinceSource[id++] = static_cast<int>(index);
    }
    for (std::size_t river = 0; river < layout.rivers.size(); ++river) {
        layout.provinceSource[id++] = -1 - static_cast<int>(river);
    }
    for (const int linked : kLinkedProvinces) {
        if (KindOfSource(layout, layout.provinceSource[linked]) == ProvinceKind::kLand) {
            continue;
        }
        for (int other = linked + 1; other < kFirstFixedWater; ++other) {
            if (!IsLinkedProvince(other) && KindOfSource(layout, layout.provinceSource[other]) == ProvinceKind::kLand) {
                std::swap(layout.provinceSource[linked], layout.provinceSource[other]);
                break;
            }
        }
    }
    for (int province = 1; province <= kWorldLastProvince; ++province) {
        const int source = layout.provinceSource[province];
        (source >= 0 ? layout.cells[source].province : layout.rivers[-1 - source].province) = province;
    }
}

} // namespace

double WrapDelta(double from, double to)
{
    double delta = to - from;
    if (delta > kWorldWidth / 2.0) {
        delta -= kWorldWidth;
    } else if (delta < -kWorldWidth / 2.0) {
        delta += kWorldWidth;
    }
    return delta;
}

WorldLayout MakeWorldLayout(std::uint64_t seed)
{
    WorldLayout layout;
    PlaceSites(layout, seed);
    ChooseLand(layout, seed);
    ChooseRivers(layout, seed);
    ChooseLakes(layout, seed);
    NumberProvinces(layout);
    return layout;
}

void GatherSites(const WorldLayout& layout, double west, double north, double east, double south,
                 std::vector<SiteCandidate>& candidates)
{
    // A site lies at most a quarter cell from its cell's middle, so the nearest site of
    // a point is among the cells of the three rows and three columns around it.
    candidates.clear();
    const double middleX = (west + east) / 2.0;
    const double middleY = (north + south) / 2.0;
    const double halfWidth = (east - west) / 2.0;
    const double halfHeight = (south - north) / 2.0;
    const int firstRow = std::max(0, static_cast<int>(std::floor(north / kRowHeight)) - 1);
    const int lastRow = std::min(kLayoutRows - 1, static_cast<int>(std::floor(south / kRowHeight)) + 1);
    // Two sites lie within the second smallest farthest distance of every point, so a
    // site nearer to no point than that is never one of a point's two nearest.
    double smallestFar = 1e300;
    double secondFar = 1e300;
    for (int row = firstRow; row <= lastRow; ++row) {
        const int count = layout.rowCount[row];
        const int firstColumn = static_cast<int>(std::floor((west - RowShift(row)) / ColumnWidth(row))) - 1;
        const int lastColumn = static_cast<int>(std::floor((east - RowShift(row)) / ColumnWidth(row))) + 1;
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const int index = layout.rowStart[row] + ((column % count) + count) % count;
            const LayoutCell& cell = layout.cells[index];
            SiteCandidate candidate{index, middleX + WrapDelta(middleX, cell.x), cell.y, 0.0};
            const double dx = std::abs(candidate.x - middleX);
            const double dy = std::abs(candidate.y - middleY);
            const double nearX = std::max(0.0, dx - halfWidth);
            const double nearY = std::max(0.0, dy - halfHeight);
            const double farX = dx + halfWidth;
            const double farY = dy + halfHeight;
            const double far = farX * farX + farY * farY;
            candidate.nearest = nearX * nearX + nearY * nearY;
            if (far < smallestFar) {
                secondFar = smallestFar;
                smallestFar = far;
            } else if (far < secondFar) {
                secondFar = far;
            }
            candidates.push_back(candidate);
        }
    }
    std::erase_if(candidates, [secondFar](const SiteCandidate& candidate) { return candidate.nearest > secondFar; });
}

void FindNearestSites(const std::vector<SiteCandidate>& candidates, double x, double y, NearestSites& nearest)
{
    nearest.firstDistance = 1e30;
    nearest.secondDistance = 1e30;
    for (const SiteCandidate& candidate : candidates) {
        const double dx = candidate.x - x;
        const double dy = candidate.y - y;
        const double distance = dx * dx + dy * dy;
        if (distance < nearest.firstDistance) {
            nearest.second = nearest.first;
            nearest.secondDistance = nearest.firstDistance;
            nearest.first = candidate.cell;
            nearest.firstDistance = distance;
        } else if (distance < nearest.secondDistance) {
            nearest.second = candidate.cell;
            nearest.secondDistance = distance;
        }
    }
}

int ProvinceAt(const WorldLayout& layout, const NearestSites& nearest)
{
    const LayoutCell& first = layout.cells[nearest.first];
    const LayoutCell& second = layout.cells[nearest.second];
    if (first.kind != ProvinceKind::kLand || second.kind != ProvinceKind::kLand) {
        return first.province;
    }
    int river = 0;
    if (first.riverAbove != 0 && first.riverAbove == second.riverBelow) {
        river = first.riverAbove;
    } else if (first.riverBelow != 0 && first.riverBelow == second.riverAbove) {
        river = first.riverBelow;
    }
    if (river == 0) {
        return first.province;
    }
    // The difference of the squared distances to two sites is twice their separation
    // times the distance from the line halfway between them.
    const double dx = WrapDelta(first.x, second.x);
    const double dy = second.y - first.y;
    const double separation = std::sqrt(dx * dx + dy * dy);
    if (nearest.secondDistance - nearest.firstDistance < 2.0 * separation * kRiverHalfWidth) {
        return layout.rivers[river - 1].province;
    }
    return first.province;
}
