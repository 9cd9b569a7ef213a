/** @file WorldProvinces.cpp The provinces of the demo world on the grid: counties and sea zones grown from seeds, lakes and rivers whole. */
#include "WorldProvinces.h"

#include "WorldHash.h"
#include "WorldNoise.h"

#include <algorithm>
#include <stdexcept>

namespace {

/// A piece of land smaller than this (between a river and the coast, say) is no county.
constexpr int kSmallestPiece = 400;
/// Seeds start on every sixth cell each way.
constexpr int kSeedSpacing = 6;
/// The zone of the ocean's cells; land pieces are zones 0, 1, 2 ...
constexpr int kOceanZone = 1 << 20;
/// The cost of entering a cell when growing provinces, 10 on open ground.
constexpr int kLargestEntry = 36;

/// Density weights: how many provinces a cell wants, relative to the others.
constexpr int kHeartDensity = 1000;
constexpr int kEdgeDensity = 380;
constexpr int kCoastalSeaDensity = 330;
constexpr int kOpenSeaDensity = 125;
/// Cells from the coast over which the sea turns from coastal to open.
constexpr int kCoastalWaters = 48;

/// A piece of land too small for a county goes to the water beside it: the ocean
/// first, then a lake, then a river.
void SinkSlivers(WorldRelief& relief)
{
    std::vector<int> classes(kGridCells);
    for (int cell = 0; cell < kGridCells; ++cell) {
        classes[cell] = relief.kinds[cell] == CellKind::kLand ? 1 : -1;
    }
    std::vector<int> pieces;
    const int count = LabelGroups(classes, pieces);
    std::vector<int> sizes(static_cast<std::size_t>(count), 0);
    for (int cell = 0; cell < kGridCells; ++cell) {
        if (pieces[cell] >= 0) {
            ++sizes[static_cast<std::size_t>(pieces[cell])];
        }
    }
    // The best water beside each small piece: its rank (3 ocean, 2 lake, 1 river) and a cell of it.
    std::vector<std::pair<int, int>> beside(static_cast<std::size_t>(count), {0, -1});
    for (int cell = 0; cell < kGridCells; ++cell) {
        const int piece = pieces[cell];
        if (piece < 0 || sizes[static_cast<std::size_t>(piece)] >= kSmallestPiece) {
            continue;
        }
        const std::array<int, 8> neighbours = CellsAround(cell);
        for (int step = 0; step < 4; ++step) {
            const int next = neighbours[static_cast<std::size_t>(step)];
            if (next < 0 || relief.kinds[next] == CellKind::kLand) {
                continue;
            }
            const int rank = relief.kinds[next] == CellKind::kOcean ? 3 : (relief.kinds[next] == CellKind::kLake ? 2 : 1);
            if (rank > beside[static_cast<std::size_t>(piece)].first) {
                beside[static_cast<std::size_t>(piece)] = {rank, next};
            }
        }
    }
    for (int cell = 0; cell < kGridCells; ++cell) {
        const int piece = pieces[cell];
        if (piece < 0 || sizes[static_cast<std::size_t>(piece)] >= kSmallestPiece) {
            continue;
        }
        const int water = beside[static_cast<std::size_t>(piece)].second;
        relief.kinds[cell] = relief.kinds[water];
        relief.lakeOf[cell] = relief.lakeOf[water];
        relief.riverOf[cell] = relief.riverOf[water];
    }
}

/// The whole square root, rounded down.
std::int64_t SquareRoot(std::int64_t value)
{
    std::int64_t root = 0;
    for (std::int64_t bit = std::int64_t{1} << 30; bit > 0; bit >>= 1) {
        if ((root + bit) * (root + bit) <= value) {
            root += bit;
        }
    }
    return root;
}

/// How many provinces each cell wants, relative to the others: most in the middle of
/// the land, fewer toward its edges, in the mountains and in the dry south, fewest
/// out at sea.
std::vector<int> Densities(const WorldRelief& relief)
{
    std::vector<std::uint8_t> land(kGridCells);
    std::int64_t sumX = 0;
    std::int64_t sumY = 0;
    std::int64_t count = 0;
    for (int cell = 0; cell < kGridCells; ++cell) {
        land[cell] = relief.kinds[cell] == CellKind::kOcean ? 0 : 1;
        if (relief.kinds[cell] == CellKind::kLand) {
            sumX += GridDeltaX(kGridWidth / 2, CellColumn(cell));
            sumY += CellRow(cell);
            ++count;
        }
    }
    const int heart = CellAt(WrapGridColumn(kGridWidth / 2 + static_cast<int>(sumX / count)), static_cast<int>(sumY / count));
    std::int64_t farthest = 1;
    for (int cell = 0; cell < kGridCells; ++cell) {
        if (relief.kinds[cell] == CellKind::kLand) {
            farthest = std::max(farthest, CellDistanceSquared(heart, cell));
        }
    }
    const std::int64_t reach = std::max<std::int64_t>(1, SquareRoot(farthest));
    const std::vector<std::uint16_t> fromLand = StepsToMarked(land, kCoastalWaters);
    std::vector<int> density(kGridCells, 0);
    for (int cell = 0; cell < kGridCells; ++cell) {
        if (relief.kinds[cell] == CellKind::kOcean) {
            density[cell] = kOpenSeaDensity + (kCoastalSeaDensity - kOpenSeaDensity) * (kCoastalWaters - fromLand[cell]) / kCoastalWaters;
        } else if (relief.kinds[cell] == CellKind::kLand) {
            const int away = static_cast<int>(1000 * SquareRoot(CellDistanceSquared(heart, cell)) / reach);
            int weight = kHeartDensity - (kHeartDensity - kEdgeDensity) * away / 1000;
            if (relief.ranges[cell] > kNoiseTop / 2) {
                weight = weight * 3 / 4;
            }
            if (relief.rainfall[cell] < kNoiseTop / 3 && CellRow(cell) > kGridHeight / 2) {
                weight = weight * 2 / 3;
            }
            density[cell] = weight;
        }
    }
    return density;
}

/// Shares `total` out by the weights, at least one each, the remainders to the
/// largest fractions.
std::vector<int> ShareOut(int total, const std::vector<std::int64_t>& weights)
{
    const int count = static_cast<int>(weights.size());
    if (total < count) {
        throw std::runtime_error("the demo world has more land masses than it has counties");
    }
    std::int64_t sum = 0;
    for (const std::int64_t weight : weights) {
        sum += weight;
    }
    const std::int64_t spare = total - count;
    std::vector<int> shares(weights.size());
    std::vector<std::pair<std::int64_t, int>> fractions;
    int given = 0;
    for (int at = 0; at < count; ++at) {
        shares[static_cast<std::size_t>(at)] = 1 + static_cast<int>(spare * weights[static_cast<std::size_t>(at)] / sum);
        given += shares[static_cast<std::size_t>(at)];
        fractions.emplace_back(-(spare * weights[static_cast<std::size_t>(at)] % sum), at);
    }
    std::sort(fractions.begin(), fractions.end());
    for (int at = 0; given < total; ++at, ++given) {
        ++shares[static_cast<std::size_t>(fractions[static_cast<std::size_t>(at)].second)];
    }
    return shares;
}

/// The zone a seed grows in: its land piece, or the ocean; -1 for lakes and rivers.
std::vector<int> Zones(const WorldRelief& relief, int& pieces)
{
    std::vector<int> classes(kGridCells);
    for (int cell = 0; cell < kGridCells; ++cell) {
        classes[cell] = relief.kinds[cell] == CellKind::kLand ? 1 : -1;
    }
    std::vector<int> zones;
    pieces = LabelGroups(classes, zones);
    for (int cell = 0; cell < kGridCells; ++cell) {
        if (relief.kinds[cell] == CellKind::kOcean) {
            zones[cell] = kOceanZone;
        }
    }
    return zones;
}

/// Places the seeds of one zone far from each other and from the zone's edge, closer
/// where the density is high.
void SpreadSeeds(const std::vector<int>& candidates, int quota, const std::vector<int>& density,
                 const std::vector<std::uint16_t>& inland, std::vector<int>& seeds)
{
    std::vector<std::int64_t> score;
    for (const int cell : candidates) {
        // The edge counts as a seed half a spacing away.
        const std::int64_t edge = 2 * static_cast<std::int64_t>(inland[cell]);
        score.push_back(edge * edge * density[cell]);
    }
    for (int placed = 0; placed < quota; ++placed) {
        const std::size_t best = static_cast<std::size_t>(std::max_element(score.begin(), score.end()) - score.begin());
        const int seed = candidates[best];
        seeds.push_back(seed);
        for (std::size_t at = 0; at < candidates.size(); ++at) {
            score[at] = std::min(score[at], CellDistanceSquared(seed, candidates[at]) * density[candidates[at]]);
        }
    }
}

/// Grows every seed over the cells of its own zone by the cheapest way, corners
/// included but never cut; each cell takes the label of the seed that reaches it first.
void Grow(const std::vector<int>& zones, const std::vector<int>& seeds, const std::vector<std::uint8_t>& entry,
          std::vector<int>& labels)
{
    std::vector<std::uint32_t> cost(kGridCells, UINT32_MAX);
    labels.assign(kGridCells, -1);
    CellQueue open(kLargestEntry * 14 / 10);
    for (std::size_t seed = 0; seed < seeds.size(); ++seed) {
        cost[seeds[seed]] = 0;
        labels[seeds[seed]] = static_cast<int>(seed);
        open.Push(0, seeds[seed]);
    }
    std::uint32_t spent = 0;
    int cell = 0;
    while (open.Pop(spent, cell)) {
        if (spent != cost[cell]) {
            continue;
        }
        const int zone = zones[cell];
        const std::array<int, 8> neighbours = CellsAround(cell);
        for (int step = 0; step < 8; ++step) {
            const int next = neighbours[static_cast<std::size_t>(step)];
            if (next < 0 || zones[next] != zone) {
                continue;
            }
            if (step >= 4) {
                const std::array<int, 2>& sides = kCornerSides[static_cast<std::size_t>(step - 4)];
                const int across = neighbours[static_cast<std::size_t>(sides[0])];
                const int down = neighbours[static_cast<std::size_t>(sides[1])];
                if (zones[across] != zone || zones[down] != zone) {
                    continue;
                }
            }
            const std::uint32_t through = spent + entry[next] * (step < 4 ? 10U : 14U) / 10U;
            if (through < cost[next]) {
                cost[next] = through;
                labels[next] = labels[cell];
                open.Push(through, next);
            }
        }
    }
}

/// A region left in several pieces keeps the piece with its seed; every other piece
/// joins the region of the same zone it shares most sides with.
void MergeFragments(const std::vector<int>& zones, const std::vector<int>& seeds, std::vector<int>& labels)
{
    for (bool merged = true; merged;) {
        merged = false;
        std::vector<int> pieces;
        const int count = LabelGroups(labels, pieces);
        std::vector<std::uint8_t> kept(static_cast<std::size_t>(count), 0);
        for (const int seed : seeds) {
            kept[static_cast<std::size_t>(pieces[seed])] = 1;
        }
        // For each stray piece, the sides it shares with each other label.
        std::vector<std::vector<std::pair<int, int>>> sides(static_cast<std::size_t>(count));
        for (int cell = 0; cell < kGridCells; ++cell) {
            const int piece = pieces[cell];
            if (piece < 0 || kept[static_cast<std::size_t>(piece)] != 0) {
                continue;
            }
            const std::array<int, 8> neighbours = CellsAround(cell);
            for (int step = 0; step < 4; ++step) {
                const int next = neighbours[static_cast<std::size_t>(step)];
                if (next < 0 || labels[next] < 0 || labels[next] == labels[cell] || zones[next] != zones[cell]) {
                    continue;
                }
                std::vector<std::pair<int, int>>& counts = sides[static_cast<std::size_t>(piece)];
                const auto found = std::find_if(counts.begin(), counts.end(),
                                                [&](const std::pair<int, int>& entry) { return entry.first == labels[next]; });
                if (found == counts.end()) {
                    counts.emplace_back(labels[next], 1);
                } else {
                    ++found->second;
                }
            }
        }
        std::vector<int> target(static_cast<std::size_t>(count), -1);
        for (int piece = 0; piece < count; ++piece) {
            int most = 0;
            for (const auto& [label, shared] : sides[static_cast<std::size_t>(piece)]) {
                if (shared > most || (shared == most && label < target[static_cast<std::size_t>(piece)])) {
                    most = shared;
                    target[static_cast<std::size_t>(piece)] = label;
                }
            }
        }
        for (int cell = 0; cell < kGridCells; ++cell) {
            const int piece = pieces[cell];
            if (piece >= 0 && target[static_cast<std::size_t>(piece)] >= 0) {
                labels[cell] = target[static_cast<std::size_t>(piece)];
                merged = true;
            }
        }
    }
}

/// The cost of entering each cell: rough and ridged ground is dear, so borders run
/// along the crests; a gentle noise bends them.
std::vector<std::uint8_t> EntryCosts(const WorldRelief& relief, std::uint64_t seed)
{
    const FractalNoise bends(HashOf(seed, 60), 60, {1000, 600, 350});
    return MakeCellBytes(bends, [&relief](int cell, int bend) {
        const int rough = relief.kinds[static_cast<std::size_t>(cell)] == CellKind::kLand ? relief.ranges[static_cast<std::size_t>(cell)] / 6000 : 0;
        return std::min(6 + std::max(0, bend - 16000) / 1500 + rough, kLargestEntry);
    });
}

/// The innermost cell and the middle of every province.
void FindCores(ProvincePlan& plan, const WorldRelief& relief)
{
    std::vector<std::uint8_t> edge(kGridCells, 0);
    for (int cell = 0; cell < kGridCells; ++cell) {
        const std::array<int, 8> neighbours = CellsAround(cell);
        for (int step = 0; step < 4 && edge[cell] == 0; ++step) {
            const int next = neighbours[static_cast<std::size_t>(step)];
            edge[cell] = next < 0 || plan.provinceOf[next] != plan.provinceOf[cell] ? 1 : 0;
        }
    }
    const std::vector<std::uint16_t> depth = StepsToMarked(edge, 1000);
    std::vector<int> deepest(plan.provinces.size(), -1);
    for (int cell = 0; cell < kGridCells; ++cell) {
        const int province = plan.provinceOf[cell];
        if (province < 0) {
            continue;
        }
        int& best = deepest[static_cast<std::size_t>(province)];
        if (best < 0 || depth[cell] > depth[best]) {
            best = cell;
        }
    }
    std::vector<std::int64_t> sumX(plan.provinces.size(), 0);
    std::vector<std::int64_t> sumY(plan.provinces.size(), 0);
    for (std::size_t province = 0; province < plan.provinces.size(); ++province) {
        plan.provinces[province].core = deepest[province];
    }
    for (std::size_t river = 0; river < relief.riverCourses.size(); ++river) {
        const std::vector<int>& course = relief.riverCourses[river];
        plan.provinces[river].core = course[course.size() / 2];
    }
    for (int cell = 0; cell < kGridCells; ++cell) {
        const int province = plan.provinceOf[cell];
        if (province < 0) {
            continue;
        }
        PlannedProvince& entry = plan.provinces[static_cast<std::size_t>(province)];
        ++entry.cells;
        sumX[static_cast<std::size_t>(province)] += GridDeltaX(CellColumn(entry.core), CellColumn(cell));
        sumY[static_cast<std::size_t>(province)] += CellRow(cell) - CellRow(entry.core);
    }
    for (std::size_t province = 0; province < plan.provinces.size(); ++province) {
        PlannedProvince& entry = plan.provinces[province];
        if (entry.cells == 0) {
            throw std::runtime_error("a province of the demo world has no ground");
        }
        entry.centreX = WrapGridColumn(CellColumn(entry.core) + static_cast<int>(sumX[province] / entry.cells));
        entry.centreY = CellRow(entry.core) + static_cast<int>(sumY[province] / entry.cells);
    }
}

} // namespace

ProvincePlan PlanProvinces(WorldRelief& relief, std::uint64_t seed, int count)
{
    SinkSlivers(relief);
    ProvincePlan plan;
    plan.provinceOf.assign(kGridCells, -1);
    const int rivers = static_cast<int>(relief.riverCourses.size());
    for (int cell = 0; cell < kGridCells; ++cell) {
        if (relief.kinds[cell] == CellKind::kRiver) {
            plan.provinceOf[cell] = relief.riverOf[cell];
        } else if (relief.kinds[cell] == CellKind::kLake) {
            plan.provinceOf[cell] = static_cast<std::int16_t>(rivers + relief.lakeOf[cell]);
        }
    }
    plan.provinces.resize(static_cast<std::size_t>(rivers + relief.lakes));
    for (int river = 0; river < rivers; ++river) {
        plan.provinces[static_cast<std::size_t>(river)].kind = ProvinceKind::kRiver;
    }
    for (int lake = 0; lake < relief.lakes; ++lake) {
        plan.provinces[static_cast<std::size_t>(rivers + lake)].kind = ProvinceKind::kLake;
    }

    // Counties and sea zones share the rest by the density each part of the world wants.
    int pieces = 0;
    const std::vector<int> zones = Zones(relief, pieces);
    const std::vector<int> density = Densities(relief);
    std::vector<std::int64_t> weights(static_cast<std::size_t>(pieces), 0);
    std::int64_t seaWeight = 0;
    for (int cell = 0; cell < kGridCells; ++cell) {
        if (zones[cell] == kOceanZone) {
            seaWeight += density[cell];
        } else if (zones[cell] >= 0) {
            weights[static_cast<std::size_t>(zones[cell])] += density[cell];
        }
    }
    std::int64_t landWeight = 0;
    for (const std::int64_t weight : weights) {
        landWeight += weight;
    }
    const int grown = count - static_cast<int>(plan.provinces.size());
    const int seaZones = static_cast<int>(grown * seaWeight / (seaWeight + landWeight));
    const std::vector<int> quotas = ShareOut(grown - seaZones, weights);

    std::vector<std::uint8_t> edge(kGridCells, 0);
    for (int cell = 0; cell < kGridCells; ++cell) {
        const std::array<int, 8> neighbours = CellsAround(cell);
        for (int step = 0; step < 4 && edge[cell] == 0; ++step) {
            const int next = neighbours[static_cast<std::size_t>(step)];
            edge[cell] = next < 0 || zones[next] != zones[cell] ? 1 : 0;
        }
    }
    const std::vector<std::uint16_t> inland = StepsToMarked(edge, 200);
    std::vector<std::vector<int>> candidates(static_cast<std::size_t>(pieces) + 1);
    for (int cell = 0; cell < kGridCells; ++cell) {
        const int zone = zones[cell];
        const bool onLattice = CellColumn(cell) % kSeedSpacing == kSeedSpacing / 2 && CellRow(cell) % kSeedSpacing == kSeedSpacing / 2;
        if (zone >= 0 && onLattice) {
            candidates[zone == kOceanZone ? static_cast<std::size_t>(pieces) : static_cast<std::size_t>(zone)].push_back(cell);
        }
    }
    // A piece too narrow for the lattice offers every cell.
    std::vector<std::uint8_t> missed(candidates.size(), 0);
    for (std::size_t zone = 0; zone < candidates.size(); ++zone) {
        missed[zone] = candidates[zone].empty() ? 1 : 0;
    }
    for (int cell = 0; cell < kGridCells; ++cell) {
        const int zone = zones[cell];
        if (zone >= 0 && zone != kOceanZone && missed[static_cast<std::size_t>(zone)] != 0) {
            candidates[static_cast<std::size_t>(zone)].push_back(cell);
        }
    }
    std::vector<int> seeds;
    for (int piece = 0; piece < pieces; ++piece) {
        SpreadSeeds(candidates[static_cast<std::size_t>(piece)], quotas[static_cast<std::size_t>(piece)], density, inland, seeds);
    }
    const std::size_t firstSeaSeed = seeds.size();
    SpreadSeeds(candidates.back(), seaZones, density, inland, seeds);

    const std::vector<std::uint8_t> entry = EntryCosts(relief, seed);
    std::vector<int> labels;
    Grow(zones, seeds, entry, labels);
    MergeFragments(zones, seeds, labels);

    const int first = static_cast<int>(plan.provinces.size());
    for (std::size_t at = 0; at < seeds.size(); ++at) {
        PlannedProvince province;
        province.kind = at < firstSeaSeed ? ProvinceKind::kLand : ProvinceKind::kOcean;
        plan.provinces.push_back(province);
    }
    for (int cell = 0; cell < kGridCells; ++cell) {
        if (labels[cell] >= 0) {
            plan.provinceOf[cell] = static_cast<std::int16_t>(first + labels[cell]);
        }
    }
    FindCores(plan, relief);

    std::vector<int> classes(kGridCells);
    for (int cell = 0; cell < kGridCells; ++cell) {
        classes[cell] = relief.kinds[cell] == CellKind::kLand || relief.kinds[cell] == CellKind::kRiver ? 1 : -1;
    }
    std::vector<int> masses;
    plan.landMasses = LabelGroups(classes, masses);
    for (PlannedProvince& province : plan.provinces) {
        province.landMass = masses[province.core];
    }
    return plan;
}
