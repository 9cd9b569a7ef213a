/** @file WorldRelief.cpp The lie of the demo world's land: heights, mountain ranges, rainfall, and which cells are land, ocean, lake or river. */
#include "WorldRelief.h"

#include "WorldHash.h"
#include "WorldNoise.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>

namespace {

/// Share of the cells that are land, in thousandths.
constexpr int kLandShare = 450;
/// Rows at the top and bottom that are always sea, so that the ocean rings both poles.
constexpr int kPolarSeaRows = 10;
/// The smallest island kept and the smallest lake kept, in cells; smaller ones are
/// sunk or filled.
constexpr int kSmallestIsland = 700;
constexpr int kSmallestLake = 350;
/// An inland sea larger than this is joined to the ocean by a strait instead of
/// becoming a lake.
constexpr int kLargestLake = 6000;
/// Half the width of a dug strait, in cells beside its middle line.
constexpr int kStraitReach = 2;
/// Lakes the world should have; dug into the inland when the coasts give fewer.
constexpr int kLeastLakes = 7;

std::vector<std::uint8_t> LandMask(const WorldRelief& relief)
{
    std::vector<std::uint8_t> land(kGridCells);
    for (int cell = 0; cell < kGridCells; ++cell) {
        land[cell] = relief.kinds[cell] == CellKind::kLand ? 1 : 0;
    }
    return land;
}

void SetLand(WorldRelief& relief, const std::vector<std::uint8_t>& land)
{
    for (int cell = 0; cell < kGridCells; ++cell) {
        relief.kinds[cell] = land[cell] != 0 ? CellKind::kLand : CellKind::kOcean;
    }
}

void DrawFields(WorldRelief& relief, std::uint64_t seed)
{
    const FractalNoise continent(HashOf(seed, 1), 6, {1000, 650, 400});
    const FractalNoise detail(HashOf(seed, 7), 32, {1000, 600, 360, 220, 130, 80});
    // The continents are drawn through a gentle swirl, which bends their coasts into
    // bays and peninsulas.
    const FractalNoise swirlX(HashOf(seed, 5), 5, {1000, 400});
    const FractalNoise swirlY(HashOf(seed, 6), 5, {1000, 400});
    const FractalNoise ridges(HashOf(seed, 2), 16, {1000, 450, 200});
    const LatticeNoise belts(HashOf(seed, 3), 9);
    const FractalNoise rain(HashOf(seed, 4), 5, {1000, 500, 250, 120});
    relief.height.assign(kGridCells, 0);
    relief.ranges.assign(kGridCells, 0);
    relief.rainfall.assign(kGridCells, 0);
    ForRowBands(kGridHeight, [&](int first, int end) {
        std::vector<int> swirlRowX(kGridWidth);
        std::vector<int> swirlRowY(kGridWidth);
        std::vector<int> detailRow(kGridWidth);
        std::vector<int> ridgeRow(kGridWidth);
        std::vector<int> rainRow(kGridWidth);
        for (int y = first; y < end; ++y) {
            swirlX.Row(y, swirlRowX.data());
            swirlY.Row(y, swirlRowY.data());
            detail.Row(y, detailRow.data());
            ridges.Row(y, ridgeRow.data());
            rain.Row(y, rainRow.data());
            // The poles are sea, and an ocean runs from pole to pole about the seam.
            const int fromEquator = std::abs(2 * y - kGridHeight) * 1000 / kGridHeight;
            const int polar = std::max(0, fromEquator - 650) * 70;
            for (int x = 0; x < kGridWidth; ++x) {
                const int cell = CellAt(x, y);
                const int fromSeam = std::abs(GridDeltaX(0, x)) * 1000 / kGridWidth;
                const int meridian = std::max(0, 190 - fromSeam) * 110;
                const int sx = WrapGridColumn(x + (swirlRowX[x] - kNoiseTop / 2) / 250);
                const int sy = std::clamp(y + (swirlRowY[x] - kNoiseTop / 2) / 250, 0, kGridHeight - 1);
                relief.height[cell] = (continent.At(sx, sy) * 2 + detailRow[x]) / 3 - polar - meridian;
                // Ranges follow the middle line of a noise, where it crosses its mean,
                // and only inside the belts where a second noise is high.
                const int ridge = kNoiseTop - std::abs(2 * ridgeRow[x] - kNoiseTop);
                const int belt = std::clamp((belts.At(x, y) - 36000) * 5, 0, kNoiseTop);
                const std::int64_t sharp = static_cast<std::int64_t>(ridge) * ridge / kNoiseTop * ridge / kNoiseTop;
                relief.ranges[cell] = static_cast<std::int32_t>(sharp * belt / kNoiseTop);
                relief.rainfall[cell] = std::clamp(rainRow[x] + (kGridHeight / 2 - y) * 12000 / kGridHeight, 0, kNoiseTop);
            }
        }
    });
}

/// The land takes the highest share of the heights; heights become relative to the coast.
void MakeCoast(WorldRelief& relief)
{
    constexpr int kOffset = 1 << 17;
    std::vector<int> counts(2 * kOffset, 0);
    for (const std::int32_t height : relief.height) {
        ++counts[static_cast<std::size_t>(std::clamp(height + kOffset, 0, 2 * kOffset - 1))];
    }
    const std::int64_t wanted = static_cast<std::int64_t>(kGridCells) * kLandShare / 1000;
    std::int64_t above = 0;
    int level = 2 * kOffset - 1;
    while (level > 0 && above + counts[static_cast<std::size_t>(level)] <= wanted) {
        above += counts[static_cast<std::size_t>(level)];
        --level;
    }
    const int coast = level - kOffset;
    relief.kinds.assign(kGridCells, CellKind::kOcean);
    for (int cell = 0; cell < kGridCells; ++cell) {
        relief.height[cell] -= coast;
        const int row = CellRow(cell);
        if (relief.height[cell] > 0 && row >= kPolarSeaRows && row < kGridHeight - kPolarSeaRows) {
            relief.kinds[cell] = CellKind::kLand;
        }
    }
}

/// Each cell takes the value most of the 3 x 3 cells around it hold.
void Smooth(std::vector<std::uint8_t>& land)
{
    std::vector<std::uint8_t> result(land.size());
    for (int cell = 0; cell < kGridCells; ++cell) {
        int count = land[cell];
        const std::array<int, 8> neighbours = CellsAround(cell);
        for (int step = 0; step < 8; ++step) {
            const int around = neighbours[static_cast<std::size_t>(step)];
            count += around >= 0 ? land[around] : 0;
        }
        result[cell] = count >= 5 ? 1 : 0;
    }
    land.swap(result);
}

/// Grows (or shrinks) the marked cells by one step, corners included.
void Grow(std::vector<std::uint8_t>& mask, std::uint8_t value)
{
    std::vector<std::uint8_t> result = mask;
    for (int cell = 0; cell < kGridCells; ++cell) {
        const std::array<int, 8> neighbours = CellsAround(cell);
        for (int step = 0; step < 8 && result[cell] != value; ++step) {
            const int around = neighbours[static_cast<std::size_t>(step)];
            if (around >= 0 && mask[around] == value) {
                result[cell] = value;
            }
        }
    }
    mask.swap(result);
}

/// Two cells of one kind that meet only at a corner would leave a province or a sea in
/// two pieces once drawn: the cells beside them join the land.
void JoinCorners(std::vector<std::uint8_t>& land)
{
    for (bool changed = true; changed;) {
        changed = false;
        for (int y = 0; y + 1 < kGridHeight; ++y) {
            for (int x = 0; x < kGridWidth; ++x) {
                const int a = CellAt(x, y);
                const int b = CellAt(WrapGridColumn(x + 1), y);
                const int c = CellAt(x, y + 1);
                const int d = CellAt(WrapGridColumn(x + 1), y + 1);
                if (land[a] == land[d] && land[b] == land[c] && land[a] != land[b]) {
                    land[a] = land[b] = land[c] = land[d] = 1;
                    changed = true;
                }
            }
        }
    }
}

/// Removes land and water shapes narrower than three cells, which the map would draw
/// as broken lines.
void CleanCoasts(WorldRelief& relief)
{
    std::vector<std::uint8_t> land = LandMask(relief);
    Smooth(land);
    Smooth(land);
    Grow(land, 0);
    Grow(land, 1);
    Grow(land, 1);
    Grow(land, 0);
    JoinCorners(land);
    for (int cell = 0; cell < kGridCells; ++cell) {
        const int row = CellRow(cell);
        if (row < kPolarSeaRows || row >= kGridHeight - kPolarSeaRows) {
            land[cell] = 0;
        }
    }
    SetLand(relief, land);
}

/// The cheapest way from an inland sea to the ocean, going round the highlands: the
/// cells from the ocean back to the sea.
/// The search keeps its costs for the next one and clears only the cells it reached.
struct StraitSearch {
    std::vector<std::uint32_t> cost;
    std::vector<int> from;
    std::vector<int> reached;

    void Clear()
    {
        cost.resize(kGridCells, UINT32_MAX);
        from.resize(kGridCells, -1);
        for (const int cell : reached) {
            cost[cell] = UINT32_MAX;
            from[cell] = -1;
        }
        reached.clear();
    }
};

std::vector<int> FindStrait(const WorldRelief& relief, const std::vector<int>& bodies, int body, int ocean,
                            std::uint64_t seed, StraitSearch& search)
{
    constexpr std::uint32_t kLargestStep = 14 * 20;
    search.Clear();
    std::vector<std::uint32_t>& cost = search.cost;
    std::vector<int>& from = search.from;
    CellQueue open(kLargestStep);
    for (int cell = 0; cell < kGridCells; ++cell) {
        if (bodies[cell] == body) {
            cost[cell] = 0;
            search.reached.push_back(cell);
            open.Push(0, cell);
        }
    }
    std::uint32_t spent = 0;
    int cell = 0;
    while (open.Pop(spent, cell)) {
        if (spent != cost[cell]) {
            continue;
        }
        if (bodies[cell] == ocean) {
            std::vector<int> path;
            for (int at = cell; at >= 0; at = from[at]) {
                path.push_back(at);
            }
            return path;
        }
        const std::array<int, 8> neighbours = CellsAround(cell);
        for (int step = 0; step < 8; ++step) {
            const int next = neighbours[static_cast<std::size_t>(step)];
            if (next < 0) {
                continue;
            }
            const std::uint32_t wiggle = static_cast<std::uint32_t>(MixBits(seed + static_cast<std::uint64_t>(next)) % 6);
            const std::uint32_t rise = static_cast<std::uint32_t>(std::clamp(relief.height[next] / 2000, 0, 10));
            const std::uint32_t factor = relief.kinds[next] == CellKind::kLand ? 4 + wiggle + rise : 1;
            const std::uint32_t through = spent + (step < 4 ? 10 : 14) * factor;
            if (through < cost[next]) {
                if (cost[next] == UINT32_MAX) {
                    search.reached.push_back(next);
                }
                cost[next] = through;
                from[next] = cell;
                open.Push(through, next);
            }
        }
    }
    throw std::runtime_error("an inland sea of the demo world has no way to the ocean");
}

/// Sinks small islands, fills small ponds, makes lakes of middling inland seas and
/// joins larger ones to the ocean. Returns true when a strait was dug, which may have
/// cut off new small pieces of land.
bool SettleWaters(WorldRelief& relief, std::uint64_t seed)
{
    // Waters are sorted afresh each round: a strait may have joined a lake to the ocean.
    std::vector<int> classes(kGridCells);
    std::vector<int> groups;
    for (int cell = 0; cell < kGridCells; ++cell) {
        classes[cell] = relief.kinds[cell] == CellKind::kLand ? 1 : 0;
        relief.kinds[cell] = classes[cell] == 1 ? CellKind::kLand : CellKind::kOcean;
    }
    int count = LabelGroups(classes, groups);
    std::vector<int> sizes(static_cast<std::size_t>(count), 0);
    for (const int group : groups) {
        ++sizes[static_cast<std::size_t>(group)];
    }
    for (int cell = 0; cell < kGridCells; ++cell) {
        if (classes[cell] == 1 && sizes[static_cast<std::size_t>(groups[cell])] < kSmallestIsland) {
            relief.kinds[cell] = CellKind::kOcean;
            classes[cell] = 0;
        }
    }

    count = LabelGroups(classes, groups);
    sizes.assign(static_cast<std::size_t>(count), 0);
    for (const int group : groups) {
        ++sizes[static_cast<std::size_t>(group)];
    }
    // The first row is all sea, so the ocean is the group of cell 0.
    const int ocean = groups[0];
    bool dug = false;
    StraitSearch search;
    relief.lakeOf.assign(kGridCells, -1);
    relief.lakes = 0;
    std::vector<int> lakeOfGroup(static_cast<std::size_t>(count), -1);
    for (int cell = 0; cell < kGridCells; ++cell) {
        const int group = groups[cell];
        const int size = sizes[static_cast<std::size_t>(group)];
        if (classes[cell] != 0 || group == ocean) {
            continue;
        }
        if (size < kSmallestLake) {
            relief.kinds[cell] = CellKind::kLand;
        } else if (size <= kLargestLake) {
            int& lake = lakeOfGroup[static_cast<std::size_t>(group)];
            if (lake < 0) {
                lake = relief.lakes++;
            }
            relief.kinds[cell] = CellKind::kLake;
            relief.lakeOf[cell] = static_cast<std::int16_t>(lake);
        } else if (lakeOfGroup[static_cast<std::size_t>(group)] != -2) {
            lakeOfGroup[static_cast<std::size_t>(group)] = -2;
            for (const int middle : FindStrait(relief, groups, group, ocean, seed, search)) {
                for (int dy = -kStraitReach; dy <= kStraitReach; ++dy) {
                    for (int dx = -kStraitReach; dx <= kStraitReach; ++dx) {
                        const int y = CellRow(middle) + dy;
                        if (y >= kPolarSeaRows && y < kGridHeight - kPolarSeaRows) {
                            relief.kinds[CellAt(WrapGridColumn(CellColumn(middle) + dx), y)] = CellKind::kOcean;
                        }
                    }
                }
            }
            dug = true;
        }
    }
    return dug;
}

/// Digs lakes into the inland, far from the coasts and from each other, until the world
/// has the lakes it should.
void DigLakes(WorldRelief& relief, std::uint64_t seed)
{
    std::vector<std::uint8_t> water(kGridCells);
    for (int cell = 0; cell < kGridCells; ++cell) {
        water[cell] = relief.kinds[cell] != CellKind::kLand ? 1 : 0;
    }
    const std::vector<std::uint16_t> inland = StepsToMarked(water, 200);
    std::vector<std::pair<std::uint64_t, int>> candidates;
    for (int cell = 0; cell < kGridCells; ++cell) {
        if (inland[cell] >= 60 && relief.ranges[cell] < 8000) {
            candidates.emplace_back(HashOf(seed, 40, static_cast<std::uint64_t>(cell)), cell);
        }
    }
    std::sort(candidates.begin(), candidates.end());
    std::vector<int> middles;
    for (int cell = 0; cell < kGridCells; ++cell) {
        if (relief.lakeOf[cell] >= 0 && (middles.empty() || CellDistanceSquared(middles.back(), cell) > 400)) {
            middles.push_back(cell);
        }
    }
    const LatticeNoise shore(HashOf(seed, 41), 600);
    for (const std::pair<std::uint64_t, int>& candidate : candidates) {
        const std::uint64_t order = candidate.first;
        const int middle = candidate.second;
        if (relief.lakes >= kLeastLakes) {
            break;
        }
        const bool alone = std::none_of(middles.begin(), middles.end(),
                                        [middle](int other) { return CellDistanceSquared(middle, other) < 300 * 300; });
        if (!alone) {
            continue;
        }
        const int radius = 14 + static_cast<int>(order % 9);
        for (int dy = -radius - 6; dy <= radius + 6; ++dy) {
            for (int dx = -radius - 6; dx <= radius + 6; ++dx) {
                const int x = WrapGridColumn(CellColumn(middle) + dx);
                const int y = CellRow(middle) + dy;
                const int reach = radius + (shore.At(x, y) - kNoiseTop / 2) * 12 / kNoiseTop;
                if (dx * dx + dy * dy <= reach * reach) {
                    relief.kinds[CellAt(x, y)] = CellKind::kLake;
                    relief.lakeOf[CellAt(x, y)] = static_cast<std::int16_t>(relief.lakes);
                }
            }
        }
        middles.push_back(middle);
        ++relief.lakes;
    }
}

} // namespace

WorldRelief MakeWorldRelief(std::uint64_t seed)
{
    WorldRelief relief;
    DrawFields(relief, seed);
    MakeCoast(relief);
    CleanCoasts(relief);
    for (int round = 0; SettleWaters(relief, seed); ++round) {
        if (round == 4) {
            throw std::runtime_error("the demo world's inland seas do not reach the ocean");
        }
    }
    DigLakes(relief, seed);
    return relief;
}
