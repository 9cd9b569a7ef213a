/** @file DemoWorld.cpp The demo world: a full-size map of invented provinces drawn from a fixed seed, and the files the map builders start from. */
#include "DemoWorld.h"

#include "ProvinceNames.h"
#include "WorldHash.h"
#include "WorldNoise.h"
#include "WorldTables.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <thread>

namespace {

/// The warp that bends the straight cell borders is sampled every 16 pixels and blended
/// in between; it is gentle enough (slope well below 1) that every cell stays in one piece.
constexpr int kWarpStep = 16;
constexpr int kWarpColumns = kWorldWidth / kWarpStep;
constexpr int kWarpRows = kWorldHeight / kWarpStep + 1;
/// Pixels of a row that share one search for their nearest sites.
constexpr int kSiteStretch = 32;

/// Ids drawn are tallied per block of the size of a tile of zoom level 2.
constexpr int kBlockSize = 128;
constexpr int kBlockColumns = kWorldWidth / kBlockSize;
constexpr int kBlockRows = (kWorldHeight + kBlockSize - 1) / kBlockSize;
constexpr int kBlockWords = (kWorldProvinceSlots + 63) / 64;

/// The spatial grid's squares: 2048 pixels, grown by 256 on every side.
constexpr int kGridSquare = 2048;
constexpr int kGridMargin = 256;

/// Shading is blended between random levels on a lattice of this spacing, which is the
/// size of a tile of zoom level 2, so that the tile encoder finds large flat leaves.
constexpr int kShadeStep = 128;
constexpr int kShadeColumns = kWorldWidth / kShadeStep;

constexpr std::size_t kPixelCount = static_cast<std::size_t>(kWorldWidth) * kWorldHeight;
constexpr int kBorderRowBytes = kWorldWidth / 8;

std::size_t PixelIndex(int x, int y)
{
    return static_cast<std::size_t>(y) * kWorldWidth + static_cast<std::size_t>(x);
}

int WrapColumn(int x)
{
    return ((x % kWorldWidth) + kWorldWidth) % kWorldWidth;
}

/// Wraps a column that lies less than one map width off the map.
int WrapNear(int x)
{
    return x < 0 ? x + kWorldWidth : (x >= kWorldWidth ? x - kWorldWidth : x);
}

/// The border bit of a pixel whose column is on the map.
bool BorderAt(const std::vector<std::uint8_t>& borders, int x, int y)
{
    return (borders[static_cast<std::size_t>(y) * kBorderRowBytes + static_cast<std::size_t>(x / 8)] & (0x80 >> (x % 8))) != 0;
}

struct WarpField {
    std::vector<double> dx;
    std::vector<double> dy;
};

WarpField MakeWarp(std::uint64_t seed)
{
    WarpField warp;
    const auto bend = [seed](std::uint64_t salt, double x, double y) {
        return 28.0 * (2.0 * LatticeNoise(seed + salt, x, y, 32, kWorldWidth / 32.0) - 1.0)
               + 5.0 * (2.0 * LatticeNoise(seed + salt + 1, x, y, 128, kWorldWidth / 128.0) - 1.0);
    };
    for (int row = 0; row < kWarpRows; ++row) {
        for (int column = 0; column < kWarpColumns; ++column) {
            const double x = column * kWarpStep;
            const double y = row * kWarpStep;
            warp.dx.push_back(bend(40, x, y));
            warp.dy.push_back(bend(42, x, y));
        }
    }
    return warp;
}

double SquaredDistance(double fromX, double fromY, double toX, double toY)
{
    const double dx = WrapDelta(fromX, toX);
    const double dy = toY - fromY;
    return dx * dx + dy * dy;
}

/// The pixel of each province nearest to a target point, among the pixels offered.
class NearestPixels {
public:
    NearestPixels() : m_best(kWorldProvinceSlots, std::numeric_limits<double>::max()), m_points(kWorldProvinceSlots) {}

    void Offer(int province, double distance, int x, int y)
    {
        if (distance < m_best[province]) {
            m_best[province] = distance;
            m_points[province] = {x, y};
        }
    }
    bool Has(int province) const { return m_best[province] != std::numeric_limits<double>::max(); }
    MapPoint Get(int province) const { return m_points[province]; }

private:
    std::vector<double> m_best;
    std::vector<MapPoint> m_points;
};

} // namespace

CDemoWorld::CDemoWorld(std::uint64_t seed) : m_seed(seed), m_layout(MakeWorldLayout(seed))
{
    m_provinces.resize(kWorldProvinceSlots);
    DrawProvinces();
    DrawBorders();
    PlaceSeeds();
    FillFromSeeds();
    PlacePoints();
    DescribeProvinces();
    FindSpreadPairs();
}

int CDemoWorld::GetDrawnId(int x, int y) const
{
    return m_ids[PixelIndex(WrapColumn(x), y)];
}

bool CDemoWorld::IsBorder(int x, int y) const
{
    return BorderAt(m_borders, WrapColumn(x), y);
}

bool CDemoWorld::AreTouching(int first, int second) const
{
    return m_touching[static_cast<std::size_t>(first) * kWorldProvinceSlots + second] != 0;
}

int CDemoWorld::CountTouching(int province) const
{
    const auto row = m_touching.begin() + static_cast<std::ptrdiff_t>(province) * kWorldProvinceSlots;
    return static_cast<int>(std::count(row, row + kWorldProvinceSlots, 1));
}

int CDemoWorld::CountIdsInGridCell(int column, int row) const
{
    std::array<std::uint64_t, kBlockWords> ids{};
    const int firstColumn = (kGridSquare * column - kGridMargin) / kBlockSize;
    const int firstRow = (kGridSquare * row - kGridMargin) / kBlockSize;
    const int span = (kGridSquare + 2 * kGridMargin) / kBlockSize;
    for (int blockRow = firstRow; blockRow < firstRow + span; ++blockRow) {
        // Rows off the map read as the nearest map row, which lies in the edge block.
        const int clampedRow = std::clamp(blockRow, 0, kBlockRows - 1);
        for (int blockColumn = firstColumn; blockColumn < firstColumn + span; ++blockColumn) {
            const int wrapped = ((blockColumn % kBlockColumns) + kBlockColumns) % kBlockColumns;
            const std::size_t block = static_cast<std::size_t>(clampedRow) * kBlockColumns + wrapped;
            for (int word = 0; word < kBlockWords; ++word) {
                ids[word] |= m_blockIds[block * kBlockWords + word];
            }
        }
    }
    ids[0] &= ~std::uint64_t{1};
    int count = 0;
    for (const std::uint64_t word : ids) {
        count += std::popcount(word);
    }
    return count;
}

int CDemoWorld::CountIdsInTile(int column, int row) const
{
    const std::size_t block = static_cast<std::size_t>(row) * kBlockColumns + column;
    int count = 0;
    for (int word = 0; word < kBlockWords; ++word) {
        count += std::popcount(m_blockIds[block * kBlockWords + word]);
    }
    return count;
}

std::vector<std::uint8_t> CDemoWorld::MakeShade(int level) const
{
    const int rows = kWorldHeight / kShadeStep + 2;
    std::vector<int> lattice;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < kShadeColumns; ++column) {
            lattice.push_back(150 + static_cast<int>(HashOf(m_seed, 50, row, column) % 71));
        }
    }
    const int width = kWorldWidth >> level;
    const int height = kWorldHeight >> level;
    std::vector<int> columns(width);
    std::vector<int> nexts(width);
    std::vector<int> weights(width);
    for (int x = 0; x < width; ++x) {
        const int mapX = x << level;
        columns[x] = mapX / kShadeStep;
        nexts[x] = (columns[x] + 1) % kShadeColumns;
        weights[x] = mapX % kShadeStep;
    }
    std::vector<std::uint8_t> image(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const int mapY = y << level;
        const int* upper = &lattice[static_cast<std::size_t>(mapY / kShadeStep) * kShadeColumns];
        const int* lower = upper + kShadeColumns;
        const int fy = mapY % kShadeStep;
        for (int x = 0; x < width; ++x) {
            const int fx = weights[x];
            const int top = upper[columns[x]] * (kShadeStep - fx) + upper[nexts[x]] * fx;
            const int bottom = lower[columns[x]] * (kShadeStep - fx) + lower[nexts[x]] * fx;
            const int value = (top * (kShadeStep - fy) + bottom * fy + kShadeStep * kShadeStep / 2) / (kShadeStep * kShadeStep);
            image[static_cast<std::size_t>(y) * width + x] = static_cast<std::uint8_t>(value);
        }
    }
    return image;
}

void CDemoWorld::DrawProvinces()
{
    const WarpField warp = MakeWarp(m_seed);
    m_ids.assign(kPixelCount, 0);
    // Rows are independent, so bands of rows go to threads; the result does not depend
    // on how many there are.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1U, 8U);
    const auto drawBands = [&](unsigned part) {
        std::vector<double> rowDx(kWarpColumns);
        std::vector<double> rowDy(kWarpColumns);
        std::array<double, kSiteStretch> warpedX{};
        std::array<double, kSiteStretch> warpedY{};
        std::vector<SiteCandidate> candidates;
        NearestSites nearest;
        for (int y = 0; y < kWorldHeight; ++y) {
            if (static_cast<unsigned>(y / 64) % threads != part) {
                continue;
            }
            const int warpRow = y / kWarpStep;
            const double fy = static_cast<double>(y % kWarpStep) / kWarpStep;
            for (int column = 0; column < kWarpColumns; ++column) {
                const std::size_t upper = static_cast<std::size_t>(warpRow) * kWarpColumns + column;
                const std::size_t lower = upper + kWarpColumns;
                rowDx[column] = warp.dx[upper] * (1.0 - fy) + warp.dx[lower] * fy;
                rowDy[column] = warp.dy[upper] * (1.0 - fy) + warp.dy[lower] * fy;
            }
            // Each stretch of 32 pixels looks only among the sites that can be nearest
            // to one of its points.
            for (int first = 0; first < kWorldWidth; first += kSiteStretch) {
                for (int step = 0; step < kSiteStretch; ++step) {
                    const int x = first + step;
                    const int column = x / kWarpStep;
                    const int next = (column + 1) % kWarpColumns;
                    const double fx = static_cast<double>(x % kWarpStep) / kWarpStep;
                    warpedX[step] = x + rowDx[column] * (1.0 - fx) + rowDx[next] * fx;
                    warpedY[step] = y + rowDy[column] * (1.0 - fx) + rowDy[next] * fx;
                }
                const auto [west, east] = std::minmax_element(warpedX.begin(), warpedX.end());
                const auto [north, south] = std::minmax_element(warpedY.begin(), warpedY.end());
                GatherSites(m_layout, *west, *north, *east, *south, candidates);
                for (int step = 0; step < kSiteStretch; ++step) {
                    FindNearestSites(candidates, warpedX[step], warpedY[step], nearest);
                    m_ids[PixelIndex(first + step, y)] = static_cast<std::uint16_t>(ProvinceAt(m_layout, nearest));
                }
            }
        }
    };
    std::vector<std::thread> workers;
    for (unsigned part = 1; part < threads; ++part) {
        workers.emplace_back(drawBands, part);
    }
    drawBands(0);
    for (std::thread& worker : workers) {
        worker.join();
    }
}

void CDemoWorld::DrawBorders()
{
    m_borders.assign(static_cast<std::size_t>(kBorderRowBytes) * kWorldHeight, 0);
    m_touching.assign(static_cast<std::size_t>(kWorldProvinceSlots) * kWorldProvinceSlots, 0);
    m_blockIds.assign(static_cast<std::size_t>(kBlockColumns) * kBlockRows * kBlockWords, 0);
    const auto touch = [this](int first, int second) {
        m_touching[static_cast<std::size_t>(first) * kWorldProvinceSlots + second] = 1;
        m_touching[static_cast<std::size_t>(second) * kWorldProvinceSlots + first] = 1;
    };
    for (int y = 0; y < kWorldHeight; ++y) {
        for (int x = 0; x < kWorldWidth; ++x) {
            const int id = m_ids[PixelIndex(x, y)];
            const std::size_t block = static_cast<std::size_t>(y / kBlockSize) * kBlockColumns + x / kBlockSize;
            m_blockIds[block * kBlockWords + id / 64] |= std::uint64_t{1} << (id % 64);
            // The line goes on the west or north pixel of every pair that differs, so no
            // step of a fill crosses from one province into another.
            const int east = m_ids[PixelIndex(WrapNear(x + 1), y)];
            const int south = y + 1 < kWorldHeight ? m_ids[PixelIndex(x, y + 1)] : id;
            if (east != id) {
                touch(id, east);
            }
            if (south != id) {
                touch(id, south);
            }
            if (east != id || south != id) {
                m_borders[static_cast<std::size_t>(y) * kBorderRowBytes + x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
            }
        }
    }
}

void CDemoWorld::PlaceSeeds()
{
    m_sites.assign(kWorldProvinceSlots, {0.0, 0.0});
    for (int province = 1; province <= kWorldLastProvince; ++province) {
        const int source = m_layout.provinceSource[province];
        if (source >= 0) {
            m_sites[province] = {m_layout.cells[source].x, m_layout.cells[source].y};
        } else {
            const LayoutRiver& river = m_layout.rivers[-1 - source];
            m_sites[province] = {(river.west + river.east) / 2.0, (river.row + 1.0) * kWorldHeight / kLayoutRows};
        }
    }
    // The middle of a province is the mean of its pixels, measured from its site so that
    // provinces across the wrap come out right.
    std::vector<double> sumX(kWorldProvinceSlots, 0.0);
    std::vector<double> sumY(kWorldProvinceSlots, 0.0);
    std::vector<double> count(kWorldProvinceSlots, 0.0);
    for (int y = 0; y < kWorldHeight; ++y) {
        for (int x = 0; x < kWorldWidth; ++x) {
            if (!BorderAt(m_borders, x, y)) {
                const int id = m_ids[PixelIndex(x, y)];
                sumX[id] += WrapDelta(m_sites[id].first, x);
                sumY[id] += y;
                count[id] += 1.0;
            }
        }
    }
    m_middles.assign(kWorldProvinceSlots, {0.0, 0.0});
    for (int province = 1; province <= kWorldLastProvince; ++province) {
        if (count[province] > 0.0) {
            const double x = std::fmod(m_sites[province].first + sumX[province] / count[province] + kWorldWidth, kWorldWidth);
            m_middles[province] = {x, sumY[province] / count[province]};
        }
    }
    NearestPixels centres;
    for (int y = 0; y < kWorldHeight; ++y) {
        for (int x = 0; x < kWorldWidth; ++x) {
            if (!BorderAt(m_borders, x, y)) {
                const int id = m_ids[PixelIndex(x, y)];
                centres.Offer(id, SquaredDistance(m_middles[id].first, m_middles[id].second, x, y), x, y);
            }
        }
    }
    for (int province = 1; province <= kWorldLastProvince; ++province) {
        m_provinces[province].centre = centres.Get(province);
    }
}

void CDemoWorld::FillFromSeeds()
{
    std::vector<std::uint64_t> reached(kPixelCount / 64, 0);
    const auto isReached = [&reached](std::size_t pixel) { return (reached[pixel / 64] >> (pixel % 64) & 1) != 0; };
    std::vector<std::pair<int, int>> pending;
    for (int province = 1; province <= kWorldLastProvince; ++province) {
        const auto open = [&](int x, int y) {
            const std::size_t pixel = PixelIndex(x, y);
            return m_ids[pixel] == province && !isReached(pixel) && !BorderAt(m_borders, x, y);
        };
        const MapPoint seed = m_provinces[province].centre;
        pending.emplace_back(seed.x, seed.y);
        // A scan-line fill that moves left, right, up and down, as the map tool's does;
        // spans run on across the wrap.
        while (!pending.empty()) {
            const auto [x, y] = pending.back();
            pending.pop_back();
            if (!open(x, y)) {
                continue;
            }
            int west = x;
            int east = x;
            while (east - west + 1 < kWorldWidth && open(WrapNear(west - 1), y)) {
                --west;
            }
            while (east - west + 1 < kWorldWidth && open(WrapNear(east + 1), y)) {
                ++east;
            }
            for (int column = west; column <= east; ++column) {
                const std::size_t pixel = PixelIndex(WrapNear(column), y);
                reached[pixel / 64] |= std::uint64_t{1} << (pixel % 64);
            }
            for (const int row : {y - 1, y + 1}) {
                if (row < 0 || row >= kWorldHeight) {
                    continue;
                }
                bool previous = false;
                for (int column = west; column <= east; ++column) {
                    const bool now = open(WrapNear(column), row);
                    if (now && !previous) {
                        pending.emplace_back(WrapNear(column), row);
                    }
                    previous = now;
                }
            }
        }
    }
    // Whatever the fill cannot reach from the seed becomes border, so the map tool's fill
    // leaves no pixel of a province unclaimed.
    for (int y = 0; y < kWorldHeight; ++y) {
        for (int x = 0; x < kWorldWidth; ++x) {
            if (BorderAt(m_borders, x, y)) {
                continue;
            }
            DemoProvince& province = m_provinces[m_ids[PixelIndex(x, y)]];
            if (!isReached(PixelIndex(x, y))) {
                m_borders[static_cast<std::size_t>(y) * kBorderRowBytes + x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
                ++province.strayPixels;
                continue;
            }
            ++province.pixels;
            province.left = std::min(province.left, x);
            province.right = std::max(province.right, x);
            province.top = std::min(province.top, y);
            province.bottom = std::max(province.bottom, y);
        }
    }
}

void CDemoWorld::PlacePoints()
{
    NearestPixels castles;
    NearestPixels works;
    NearestPixels harbours;
    const auto kindOf = [this](int id) {
        const int source = m_layout.provinceSource[id];
        return source >= 0 ? m_layout.cells[source].kind : ProvinceKind::kRiver;
    };
    for (int y = 0; y < kWorldHeight; ++y) {
        for (int x = 0; x < kWorldWidth; ++x) {
            if (BorderAt(m_borders, x, y)) {
                continue;
            }
            const int id = m_ids[PixelIndex(x, y)];
            const auto [middleX, middleY] = m_middles[id];
            castles.Offer(id, SquaredDistance(middleX - 18.0, middleY - 14.0, x, y), x, y);
            works.Offer(id, SquaredDistance(middleX + 16.0, middleY + 12.0, x, y), x, y);
            if (kindOf(id) != ProvinceKind::kOcean) {
                continue;
            }
            // A harbour lies in a sea zone three pixels off the province's coast.
            const std::array<std::pair<int, int>, 4> probes = {{{x - 3, y}, {x + 3, y}, {x, y - 3}, {x, y + 3}}};
            for (const auto& [probeX, probeY] : probes) {
                if (probeY < 0 || probeY >= kWorldHeight) {
                    continue;
                }
                const int land = m_ids[PixelIndex(WrapNear(probeX), probeY)];
                if (kindOf(land) != ProvinceKind::kLand) {
                    continue;
                }
                const MapPoint centre = m_provinces[land].centre;
                const double distance = SquaredDistance(centre.x, centre.y, x, y);
                harbours.Offer(land, distance, x, y);
            }
        }
    }
    for (int province = 1; province <= kWorldLastProvince; ++province) {
        DemoProvince& entry = m_provinces[province];
        entry.castle = castles.Get(province);
        entry.works = works.Get(province);
        if (harbours.Has(province)) {
            entry.harbour = harbours.Get(province);
            entry.seaZone = GetDrawnId(entry.harbour.x, entry.harbour.y);
        }
    }
}

void CDemoWorld::DescribeProvinces()
{
    const std::vector<std::string> names = MakePlaceNames(m_seed, kWorldProvinceSlots);
    std::vector<int> landRegions;
    for (int region = 1; region < static_cast<int>(kRegionNames.size()); ++region) {
        if (region != kRegionLake && region != kRegionRiver && region != kRegionSea) {
            landRegions.push_back(region);
        }
    }
    const std::vector<int> seaAreas = {10, 16, 17, 19, 25, 72, 77, 87, 99, 116};
    const std::vector<int> riverAreas = {31, 36, 38, 45, 90, 119};
    std::vector<int> landAreas;
    for (int area = 1; area < static_cast<int>(kAreaNames.size()); ++area) {
        if (area != kAreaLakes && std::find(seaAreas.begin(), seaAreas.end(), area) == seaAreas.end()
            && std::find(riverAreas.begin(), riverAreas.end(), area) == riverAreas.end()) {
            landAreas.push_back(area);
        }
    }
    // Regions, areas and cultures are patches of the map, so that neighbours mostly share them.
    const auto patch = [](double x, double y, int columns, int rows) {
        const int column = std::min(columns - 1, static_cast<int>(x * columns / kWorldWidth));
        const int row = std::min(rows - 1, static_cast<int>(y * rows / kWorldHeight));
        return static_cast<std::size_t>(row * columns + column);
    };
    m_provinces[0].name = "None";
    for (int province = 1; province <= kWorldLastProvince; ++province) {
        DemoProvince& entry = m_provinces[province];
        const auto [x, y] = m_sites[province];
        const int source = m_layout.provinceSource[province];
        entry.kind = source >= 0 ? m_layout.cells[source].kind : ProvinceKind::kRiver;
        switch (entry.kind) {
        case ProvinceKind::kOcean:
            entry.name = names[province] + " Sea";
            entry.region = kRegionSea;
            entry.area = seaAreas[patch(x, y, 5, 2) % seaAreas.size()];
            entry.terrain = 6;
            break;
        case ProvinceKind::kLake:
            entry.name = "Lake " + names[province];
            entry.region = kRegionLake;
            entry.area = kAreaLakes;
            entry.terrain = 8;
            break;
        case ProvinceKind::kRiver:
            entry.name = names[province] + " River";
            entry.region = kRegionRiver;
            entry.area = riverAreas[static_cast<std::size_t>(-1 - source) % riverAreas.size()];
            entry.terrain = 7;
            break;
        default: {
            const LayoutCell& cell = m_layout.cells[source];
            entry.name = names[province];
            entry.region = landRegions[patch(x, y, 5, 3) % landRegions.size()];
            entry.area = landAreas[patch(x, y, 12, 8) % landAreas.size()];
            entry.culture = 1 + static_cast<int>(patch(x, y, 8, 6) % 46);
            entry.duchy = 1000 + (cell.row / 2) * 21 + cell.column / 2;
            entry.kingdom = 1263 + (cell.row / 4) * 7 + cell.column / 6;
            entry.value = 30 + static_cast<int>(HashOf(m_seed, 60, province) % 121);
            const double relief = LatticeNoise(m_seed + 61, x, y, 16, kWorldWidth / 16.0);
            const double roll = UnitOf(m_seed, 62, province);
            const double latitude = y / kWorldHeight;
            if (relief > 0.75) {
                entry.terrain = 3;
            } else if (relief > 0.62) {
                entry.terrain = 1;
            } else if (latitude > 0.72 && roll < 0.7) {
                entry.terrain = 5;
            } else if (roll < 0.06) {
                entry.terrain = 2;
            } else if (roll < (latitude < 0.3 ? 0.6 : 0.3)) {
                entry.terrain = 0;
            } else {
                entry.terrain = 4;
            }
            break;
        }
        }
    }
}

void CDemoWorld::FindSpreadPairs()
{
    // Coasts that face each other across a narrow stretch of one sea zone.
    constexpr double kReach = 700.0;
    constexpr std::size_t kMostPairs = 40;
    for (int first = 1; first <= kWorldLastProvince && m_spreadPairs.size() < kMostPairs; ++first) {
        const DemoProvince& a = m_provinces[first];
        if (a.seaZone == 0) {
            continue;
        }
        for (int second = first + 1; second <= kWorldLastProvince && m_spreadPairs.size() < kMostPairs; ++second) {
            const DemoProvince& b = m_provinces[second];
            if (b.seaZone == a.seaZone && !AreTouching(first, second)
                && SquaredDistance(a.centre.x, a.centre.y, b.centre.x, b.centre.y) < kReach * kReach) {
                m_spreadPairs.emplace_back(first, second);
            }
        }
    }
}
