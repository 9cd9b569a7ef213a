/** @file WorldRivers.cpp The rivers of the demo world: each runs from high ground down to the sea or a lake. */
#include "WorldRivers.h"

#include "WorldHash.h"
#include "WorldNoise.h"

#include <algorithm>

namespace {

/// River length in cells along the middle line.
constexpr int kShortestRiver = 90;
constexpr int kLongestRiver = 320;
/// Cells between one river and the next.
constexpr int kRiverSpacing = 14;
/// Cells between a river and the coast, but for the last cells before its mouth.
constexpr int kCoastClearance = 5;
constexpr int kMouthCells = 8;

/// The largest cost of one step of the drainage search.
constexpr int kLargestStep = 250;

/// Where each land cell drains: the next cell on the cheapest way down to the water,
/// where a step costs more the higher it climbs and a little noise makes the ways
/// wind. Also gives the cells in the order the search reached them, so that every cell
/// comes after the cell it drains into.
void Drain(const WorldRelief& relief, std::uint64_t seed, std::vector<int>& toward, std::vector<int>& order)
{
    // What a step into each cell costs before its climb.
    const FractalNoise bends(HashOf(seed, 51), 100, {1000, 700, 500});
    const std::vector<std::uint8_t> base = MakeCellBytes(bends, [&relief, seed](int cell, int bend) {
        const int high = (std::max(0, relief.height[static_cast<std::size_t>(cell)]) + relief.ranges[static_cast<std::size_t>(cell)]) / 2000;
        return 8 + high + bend / 1500 + static_cast<int>(MixBits(seed ^ static_cast<std::uint64_t>(cell)) % 24);
    });
    std::vector<std::uint32_t> cost(kGridCells, UINT32_MAX);
    toward.assign(kGridCells, -1);
    order.clear();
    CellQueue open(kLargestStep);
    for (int cell = 0; cell < kGridCells; ++cell) {
        if (IsWaterCell(relief.kinds[cell])) {
            cost[cell] = 0;
            open.Push(0, cell);
        }
    }
    std::uint32_t spent = 0;
    int cell = 0;
    while (open.Pop(spent, cell)) {
        if (spent != cost[cell]) {
            continue;
        }
        if (relief.kinds[cell] == CellKind::kLand) {
            order.push_back(cell);
        }
        const std::array<int, 8> neighbours = CellsAround(cell);
        for (int step = 0; step < 8; ++step) {
            const int next = neighbours[static_cast<std::size_t>(step)];
            if (next < 0 || relief.kinds[next] != CellKind::kLand) {
                continue;
            }
            const int climb = std::clamp((relief.height[next] - relief.height[cell]) / 200, 0, 60);
            const int length = step < 4 ? 10 : 14;
            const std::uint32_t through = spent + static_cast<std::uint32_t>(std::min(kLargestStep, (base[next] + climb) * length / 10));
            if (through < cost[next]) {
                cost[next] = through;
                toward[next] = cell;
                open.Push(through, next);
            }
        }
    }
}

/// The cells from a source down to the water, side by side: where the drainage steps
/// across a corner, the course takes one of the two cells beside the step.
std::vector<int> TraceCourse(const WorldRelief& relief, const std::vector<int>& toward, int source, std::uint64_t seed)
{
    std::vector<int> course;
    for (int cell = source; relief.kinds[cell] == CellKind::kLand; cell = toward[cell]) {
        course.push_back(cell);
        const int next = toward[cell];
        if (CellColumn(next) == CellColumn(cell) || CellRow(next) == CellRow(cell)) {
            continue;
        }
        const int across = CellAt(CellColumn(next), CellRow(cell));
        const int down = CellAt(CellColumn(cell), CellRow(next));
        const bool first = (MixBits(seed ^ static_cast<std::uint64_t>(cell)) & 1) != 0;
        const int corner = first && relief.kinds[across] == CellKind::kLand ? across : down;
        if (relief.kinds[corner] == CellKind::kLand) {
            course.push_back(corner);
        } else if (relief.kinds[across] == CellKind::kLand) {
            course.push_back(across);
        }
    }
    return course;
}

} // namespace

void PlanRivers(WorldRelief& relief, std::uint64_t seed, int count)
{
    std::vector<int> toward;
    std::vector<int> order;
    Drain(relief, seed, toward, order);
    std::vector<int> length(kGridCells, 0);
    for (const int cell : order) {
        length[cell] = relief.kinds[toward[cell]] == CellKind::kLand ? length[toward[cell]] + 1 : 1;
    }
    std::vector<std::uint8_t> water(kGridCells);
    for (int cell = 0; cell < kGridCells; ++cell) {
        water[cell] = IsWaterCell(relief.kinds[cell]) ? 1 : 0;
    }
    const std::vector<std::uint16_t> fromWater = StepsToMarked(water, 64);

    // Sources lie in the ranges, far enough upstream.
    std::vector<std::pair<std::uint64_t, int>> sources;
    for (const int cell : order) {
        if (relief.ranges[cell] > kNoiseTop / 3 && length[cell] >= kShortestRiver) {
            sources.emplace_back(HashOf(seed, 50, static_cast<std::uint64_t>(cell)), cell);
        }
    }
    std::sort(sources.begin(), sources.end());
    relief.riverOf.assign(kGridCells, -1);
    relief.riverCourses.clear();
    std::vector<std::uint8_t> taken(kGridCells, 0);
    for (const std::pair<std::uint64_t, int>& candidate : sources) {
        const int source = candidate.second;
        if (static_cast<int>(relief.riverCourses.size()) == count) {
            break;
        }
        std::vector<int> course = TraceCourse(relief, toward, source, seed);
        if (static_cast<int>(course.size()) > kLongestRiver) {
            course.erase(course.begin(), course.end() - kLongestRiver);
        }
        bool clear = true;
        for (std::size_t at = 0; at < course.size() && clear; ++at) {
            const bool nearMouth = at + kMouthCells >= course.size();
            clear = taken[course[at]] == 0 && (nearMouth || fromWater[course[at]] > kCoastClearance);
        }
        if (!clear) {
            continue;
        }
        const auto river = static_cast<std::int16_t>(relief.riverCourses.size());
        for (std::size_t at = 0; at < course.size(); ++at) {
            const int reach = at + 3 >= course.size() ? 1 : 0;
            for (int dy = -reach; dy <= 1; ++dy) {
                for (int dx = -reach; dx <= 1; ++dx) {
                    const int y = CellRow(course[at]) + dy;
                    const int cell = CellAt(WrapGridColumn(CellColumn(course[at]) + dx), y);
                    if (relief.kinds[cell] == CellKind::kLand) {
                        relief.kinds[cell] = CellKind::kRiver;
                        relief.riverOf[cell] = river;
                    }
                }
            }
            // No other river comes near.
            for (int dy = -kRiverSpacing; dy <= kRiverSpacing; ++dy) {
                const int y = CellRow(course[at]) + dy;
                if (y < 0 || y >= kGridHeight) {
                    continue;
                }
                for (int dx = -kRiverSpacing; dx <= kRiverSpacing; ++dx) {
                    taken[CellAt(WrapGridColumn(CellColumn(course[at]) + dx), y)] = 1;
                }
            }
        }
        relief.riverCourses.push_back(std::move(course));
    }
}
