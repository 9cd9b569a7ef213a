/** @file DemoWorld.cpp The demo world: a full-size map of invented provinces drawn from a fixed seed, and the files the map builders start from. */
#include "DemoWorld.h"

#include "ProvinceNames.h"
#include "WorldHash.h"
#include "WorldNoise.h"
#include "WorldRivers.h"
#include "WorldWarp.h"

#include "world/TerrainTable.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <mutex>
#include <stdexcept>

namespace {

/// Rivers of the demo world, at most; each needs room of its own.
constexpr int kRivers = 14;

/// Ids drawn are tallied per block of the size of a tile of zoom level 2.
constexpr int kBlockSize = 128;
// The map's width has to be a whole number of blocks, since columns wrap by this count. Rows round
// up instead, so a partial block at the bottom still has its tally.
constexpr int kBlockColumns = kWorldWidth / kBlockSize;
constexpr int kBlockRows = (kWorldHeight + kBlockSize - 1) / kBlockSize;
// Each block keeps one bit for each province slot, packed into 64-bit words and rounded up, so 65
// slots would need two words.
constexpr int kBlockWords = (kWorldProvinceSlots + 63) / 64;

/// The spatial grid's squares: 2048 pixels, grown by 256 on every side.
constexpr int kGridSquare = 2048;
// The margin has to be a multiple of the block size, because CountIdsInGridCell works in whole
// blocks: 2048 + 2 * 256 = 2560 pixels, or 20 blocks a side.
constexpr int kGridMargin = 256;

/// Shading is blended between levels set on a lattice of this spacing, the size of a
/// tile of zoom level 0, so that the tile encoder finds large flat leaves.
constexpr int kShadeStep = 32;
constexpr int kShadeColumns = kWorldWidth / kShadeStep;

/// How far a harbour lies off its coast, and the coast a county needs on a sea zone to
/// have its harbour there.
constexpr int kHarbourReach = 3;
// PlaceHarbours counts successful probes rather than distinct pixels, so a sea pixel with the
// county on two sides adds two to this measure.
constexpr std::uint32_t kLeastHarbourCoast = 24;

constexpr std::size_t kPixelCount = static_cast<std::size_t>(kWorldWidth) * kWorldHeight;
// Borders take one bit a pixel, and each row starts on a byte of its own. That lets FillFromSeeds
// change different rows from different threads without sharing a byte.
constexpr int kBorderRowBytes = kWorldWidth / 8;

std::size_t PixelIndex(int x, int y)
{
    return static_cast<std::size_t>(y) * kWorldWidth + static_cast<std::size_t>(x);
}

// The second remainder is needed because C++ keeps the sign of the dividend: -1 first gives -1,
// then becomes kWorldWidth - 1.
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
    // The leftmost pixel of a byte is its highest bit. Column 10 lies in byte 1 under the mask
    // 0x80 >> 2, which is 0x20.
    return (borders[static_cast<std::size_t>(y) * kBorderRowBytes + static_cast<std::size_t>(x / 8)] & (0x80 >> (x % 8))) != 0;
}

// The byte is read, changed and written back, so two threads must not set pixels of the same row
// at once.
void SetBorder(std::vector<std::uint8_t>& borders, int x, int y)
{
    borders[static_cast<std::size_t>(y) * kBorderRowBytes + static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
}

// Columns are measured the shorter way round the map, rows straight. A single correction is enough
// for points less than about one and a half widths apart, which covers the targets in PlacePoints
// that fall slightly off the side of the map.
std::int64_t SquaredDistance(int fromX, int fromY, int toX, int toY)
{
    std::int64_t dx = toX - fromX;
    if (dx > kWorldWidth / 2) {
        dx -= kWorldWidth;
    } else if (dx < -kWorldWidth / 2) {
        dx += kWorldWidth;
    }
    const std::int64_t dy = toY - fromY;
    return dx * dx + dy * dy;
}

/// The pixel of each province nearest to a target point, among the pixels offered.
class NearestPixels {
public:
    NearestPixels() : best_(kWorldProvinceSlots, std::numeric_limits<std::int64_t>::max()), points_(kWorldProvinceSlots) {}

    void Offer(int province, std::int64_t distance, int x, int y)
    {
        // On equal distances the pixel offered first stays, so a scan by rows settles ties for the
        // upper, then the left pixel. A province that was never offered a pixel keeps a default
        // MapPoint.
        if (distance < best_[province]) {
            best_[province] = distance;
            points_[province] = {x, y};
        }
    }
    MapPoint Get(int province) const { return points_[province]; }

private:
    std::vector<std::int64_t> best_;
    std::vector<MapPoint> points_;
};

} // namespace

// The steps depend on each other. Rivers go into the relief before provinces are planned on it;
// seeds need drawn ids and borders; the fill needs seeds and may add borders, so points and
// harbours are chosen after it. Harbours also need the kinds set by DescribeProvinces, and the
// spread pairs need the sea zones found with the harbours.
CDemoWorld::CDemoWorld(std::uint64_t seed) : seed_(seed), relief_(MakeWorldRelief(seed))
{
    PlanRivers(relief_, seed, kRivers);
    plan_ = PlanProvinces(relief_, seed, kWorldLastProvince);
    groups_ = GroupProvinces(plan_);
    // This turns groups_.id round, from final id back to index in the plan. Later steps use the
    // entries for ids 1 to kWorldLastProvince without testing for -1, so each of those ids must
    // belong to a planned province.
    planOf_.assign(kWorldProvinceSlots, -1);
    for (std::size_t province = 0; province < plan_.provinces.size(); ++province) {
        planOf_[static_cast<std::size_t>(groups_.id[province])] = static_cast<int>(province);
    }
    provinces_.resize(kWorldProvinceSlots);
    DrawProvinces();
    DrawBorders();
    PlaceSeeds();
    FillFromSeeds();
    DescribeProvinces();
    PlacePoints();
    PlaceHarbours();
    FindSpreadPairs();
}

// Any column is accepted because it wraps, but the row must be on the map: there is no wrap or
// clamp from north to south.
int CDemoWorld::GetDrawnId(int x, int y) const
{
    return ids_[PixelIndex(WrapColumn(x), y)];
}

bool CDemoWorld::IsBorder(int x, int y) const
{
    return BorderAt(borders_, WrapColumn(x), y);
}

bool CDemoWorld::AreTouching(int first, int second) const
{
    // DrawBorders stores each contact in both directions, so the order of the arguments does not
    // matter. A province does not touch itself.
    return touching_[static_cast<std::size_t>(first) * kWorldProvinceSlots + second] != 0;
}

int CDemoWorld::CountTouching(int province) const
{
    const auto row = touching_.begin() + static_cast<std::ptrdiff_t>(province) * kWorldProvinceSlots;
    return static_cast<int>(std::count(row, row + kWorldProvinceSlots, 1));
}

// The tallies of the blocks under the square and its margin are joined with OR before counting, so
// a province that spans several blocks counts once. The result is for whole blocks, not exact
// pixels.
int CDemoWorld::CountIdsInGridCell(int column, int row) const
{
    std::array<std::uint64_t, kBlockWords> ids{};
    // For column 0 this is -256 / 128 = -2, two blocks west of the seam, which the wrap below
    // turns into the last two block columns. For column 1 it is 1792 / 128 = 14.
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
                ids[word] |= blockIds_[block * kBlockWords + word];
            }
        }
    }
    // Id 0 stands for no province, so its bit is dropped before counting. CountIdsInTile keeps it,
    // and the two counts can differ by one for that reason.
    ids[0] &= ~std::uint64_t{1};
    int count = 0;
    for (const std::uint64_t word : ids) {
        count += std::popcount(word);
    }
    return count;
}

int CDemoWorld::CountIdsInTile(int column, int row) const
{
    // Unlike the grid cell count, this neither wraps nor clamps, so column and row must name an
    // existing block.
    const std::size_t block = static_cast<std::size_t>(row) * kBlockColumns + column;
    int count = 0;
    for (int word = 0; word < kBlockWords; ++word) {
        count += std::popcount(blockIds_[block * kBlockWords + word]);
    }
    return count;
}

std::vector<std::uint8_t> CDemoWorld::MakeShade(int level) const
{
    // Land is lit from the north-west, so that slopes facing it are bright and the
    // ranges stand out; water lies flat.
    const int rows = kWorldHeight / kShadeStep + 2;
    constexpr int kCellsPerStep = kShadeStep / kCellPixels;
    constexpr int kSlopeReach = 3;
    std::vector<int> lattice;
    for (int row = 0; row < rows; ++row) {
        const int y = std::min(row * kCellsPerStep, kGridHeight - 1);
        for (int column = 0; column < kShadeColumns; ++column) {
            const int x = column * kCellsPerStep;
            const int cell = CellAt(x, y);
            if (relief_.kinds[cell] == CellKind::kOcean || relief_.kinds[cell] == CellKind::kLake) {
                lattice.push_back(196);
                continue;
            }
            // Ground below zero counts as zero, so sea depth does not affect the shade of a coast.
            // Columns wrap and rows stop at the map's edge, which keeps probes near the poles in
            // range.
            const auto rise = [this](int atX, int atY) {
                const int at = CellAt(WrapGridColumn(atX), std::clamp(atY, 0, kGridHeight - 1));
                return std::max(0, relief_.height[at]) + relief_.ranges[at];
            };
            const int slope = rise(x - kSlopeReach, y - kSlopeReach) - rise(x + kSlopeReach, y + kSlopeReach);
            // Equal rises give 206, ten levels above the 196 of water. A difference of 4000 moves
            // the level by 10, to 216, and the limits keep steep ground between 130 and 250.
            lattice.push_back(std::clamp(206 + slope / 400, 130, 250));
        }
    }
    const int width = kWorldWidth >> level;
    const int height = kWorldHeight >> level;
    std::vector<int> columns(width);
    std::vector<int> nexts(width);
    std::vector<int> weights(width);
    // Lattice columns and weights are the same in each row, so they are worked out once. The last
    // lattice column has column 0 as its neighbour, which makes the shade run on across the seam.
    for (int x = 0; x < width; ++x) {
        const int mapX = x << level;
        columns[x] = mapX / kShadeStep;
        nexts[x] = (columns[x] + 1) % kShadeColumns;
        weights[x] = mapX % kShadeStep;
    }
    std::vector<std::uint8_t> image(static_cast<std::size_t>(width) * height);
    // Bands write separate rows of the image and only read the lattice and column tables, so they
    // need no lock.
    ForRowBands(height, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const int mapY = y << level;
            const int* upper = &lattice[static_cast<std::size_t>(mapY / kShadeStep) * kShadeColumns];
            const int* lower = upper + kShadeColumns;
            const int fy = mapY % kShadeStep;
            for (int x = 0; x < width; ++x) {
                const int fx = weights[x];
                const int top = upper[columns[x]] * (kShadeStep - fx) + upper[nexts[x]] * fx;
                const int bottom = lower[columns[x]] * (kShadeStep - fx) + lower[nexts[x]] * fx;
                // The four weights add up to 32 * 32 = 1024, and adding half of that rounds to the
                // nearest level. Halfway between 196 and 206 on a lattice row, top is 6432; 6432 *
                // 32 + 512 = 206336, which divided by 1024 gives 201. The blend cannot leave the
                // range of its corners, so it fits a byte.
                const int value = (top * (kShadeStep - fy) + bottom * fy + kShadeStep * kShadeStep / 2) / (kShadeStep * kShadeStep);
                image[static_cast<std::size_t>(y) * width + x] = static_cast<std::uint8_t>(value);
            }
        }
    });
    return image;
}

void CDemoWorld::DrawProvinces()
{
    const WorldWarp warp(seed_);
    // Ids are looked up per grid cell first, so drawing a pixel takes just one table read after
    // the warp has named its cell. Cells that belong to no province get id 0.
    std::vector<std::uint16_t> cellIds(kGridCells, 0);
    for (int cell = 0; cell < kGridCells; ++cell) {
        const int province = plan_.provinceOf[cell];
        cellIds[cell] = province < 0 ? 0 : static_cast<std::uint16_t>(groups_.id[static_cast<std::size_t>(province)]);
    }
    ids_.assign(kPixelCount, 0);
    ForRowBands(kWorldHeight, [&](int first, int end) {
        // Each band has its own row buffer, since RowCells overwrites it for each row.
        std::vector<int> cells(kWorldWidth);
        for (int y = first; y < end; ++y) {
            warp.RowCells(y, cells.data());
            for (int x = 0; x < kWorldWidth; ++x) {
                ids_[PixelIndex(x, y)] = cellIds[static_cast<std::size_t>(cells[static_cast<std::size_t>(x)])];
            }
        }
    });
}

// One pass over the drawn ids fills three tables: the border bits, the matrix of touching
// provinces and the ids seen in each block. It runs on one thread because rows far apart can write
// the same matrix entry, and rows of one block share its words.
void CDemoWorld::DrawBorders()
{
    borders_.assign(static_cast<std::size_t>(kBorderRowBytes) * kWorldHeight, 0);
    touching_.assign(static_cast<std::size_t>(kWorldProvinceSlots) * kWorldProvinceSlots, 0);
    blockIds_.assign(static_cast<std::size_t>(kBlockColumns) * kBlockRows * kBlockWords, 0);
    const auto touch = [this](int first, int second) {
        touching_[static_cast<std::size_t>(first) * kWorldProvinceSlots + second] = 1;
        touching_[static_cast<std::size_t>(second) * kWorldProvinceSlots + first] = 1;
    };
    for (int y = 0; y < kWorldHeight; ++y) {
        for (int x = 0; x < kWorldWidth; ++x) {
            const int id = ids_[PixelIndex(x, y)];
            const std::size_t block = static_cast<std::size_t>(y / kBlockSize) * kBlockColumns + x / kBlockSize;
            // Id 70, for example, sets bit 6 of word 1 in the block's tally.
            blockIds_[block * kBlockWords + id / 64] |= std::uint64_t{1} << (id % 64);
            // The line goes on the west or north pixel of every pair that differs, so no
            // step of a fill crosses from one province into another.
            const int east = ids_[PixelIndex(WrapNear(x + 1), y)];
            // Looking only east and south meets each pair of side neighbours once. The last row is
            // compared with itself, so the map's lower edge draws no line, while the eastern edge
            // is compared with column 0.
            const int south = y + 1 < kWorldHeight ? ids_[PixelIndex(x, y + 1)] : id;
            if (east != id) {
                touch(id, east);
            }
            if (south != id) {
                touch(id, south);
            }
            if (east != id || south != id) {
                SetBorder(borders_, x, y);
            }
        }
    }
}

void CDemoWorld::PlaceSeeds()
{
    // The fill starts at the pixel drawn for the province's innermost cell, or the
    // nearest clear pixel of the province around it.
    const WorldWarp warp(seed_);
    for (int id = 1; id <= kWorldLastProvince; ++id) {
        const PlannedProvince& planned = plan_.provinces[static_cast<std::size_t>(planOf_[static_cast<std::size_t>(id)])];
        // The target is the middle of the core cell, moved two pixels right and down for rivers.
        // Unbend then turns this point of the unwarped grid into the place where the warp draws
        // it.
        const int targetX = CellColumn(planned.core) * kCellPixels + kCellPixels / 2 + (planned.kind == ProvinceKind::kRiver ? 2 : 0);
        const int targetY = CellRow(planned.core) * kCellPixels + kCellPixels / 2 + (planned.kind == ProvinceKind::kRiver ? 2 : 0);
        int startX = 0;
        int startY = 0;
        warp.Unbend(targetX, targetY, startX, startY);
        std::int64_t best = std::numeric_limits<std::int64_t>::max();
        for (int dy = -16; dy <= 16; ++dy) {
            const int y = startY + dy;
            // The first and last map rows are left out because the test of the four sides below
            // reads the rows above and below, and GetDrawnId does not check them.
            if (y < 1 || y + 1 >= kWorldHeight) {
                continue;
            }
            for (int dx = -16; dx <= 16; ++dx) {
                const int x = WrapColumn(startX + dx);
                if (GetDrawnId(x, y) != id || IsBorder(x, y)) {
                    continue;
                }
                // A pixel whose four sides are the province too is preferred.
                bool inner = true;
                for (const auto& [sx, sy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    inner = inner && GetDrawnId(x + sx, y + sy) == id && !IsBorder(x + sx, y + sy);
                }
                // Within this window the squared distance is at most 16 * 16 + 16 * 16 = 512, so
                // the 10000 added puts a pixel beside a border or another province behind all
                // inner ones. It is still taken when nothing better exists.
                const std::int64_t distance = static_cast<std::int64_t>(dx) * dx + dy * dy + (inner ? 0 : 10000);
                if (distance < best) {
                    best = distance;
                    provinces_[static_cast<std::size_t>(id)].centre = {x, y};
                }
            }
        }
        if (best == std::numeric_limits<std::int64_t>::max()) {
            // Without a clear seed the fill would reach nothing and turn the whole province into
            // border, so construction stops here.
            throw std::runtime_error("province " + std::to_string(id) + " of the demo world has no clear pixel near its middle");
        }
    }
}

void CDemoWorld::FillFromSeeds()
{
    // One byte a pixel, so that the provinces can be filled side by side.
    std::vector<std::uint8_t> reached(kPixelCount, 0);
    // The bands here are ranges of province ids, not rows. Id 0 is skipped, so its pixels are
    // never reached and the second pass turns them into border.
    ForRowBands(kWorldProvinceSlots, [&](int firstProvince, int endProvince) {
        std::vector<std::pair<int, int>> pending;
        for (int province = std::max(1, firstProvince); province < endProvince; ++province) {
            const auto open = [&](int x, int y) {
                const std::size_t pixel = PixelIndex(x, y);
                // The id is tested first for a reason: a thread then reads the reached byte only
                // for pixels of its own province, which no other thread writes.
                return ids_[pixel] == province && reached[pixel] == 0 && !BorderAt(borders_, x, y);
            };
            const MapPoint seed = provinces_[static_cast<std::size_t>(province)].centre;
            pending.emplace_back(seed.x, seed.y);
            // A scan-line fill that moves left, right, up and down, as the map tool's
            // does; spans run on across the wrap.
            while (!pending.empty()) {
                const auto [x, y] = pending.back();
                pending.pop_back();
                // A pixel can be queued from more than one span, so it may have been filled since
                // it was pushed.
                if (!open(x, y)) {
                    continue;
                }
                int west = x;
                int east = x;
                // Pixels are marked only after both scans, so open alone would not stop a span in
                // a row that belongs wholly to one province. The length limit ends it after one
                // turn round the map, and also keeps the columns within the range WrapNear can
                // handle.
                while (east - west + 1 < kWorldWidth && open(WrapNear(west - 1), y)) {
                    --west;
                }
                while (east - west + 1 < kWorldWidth && open(WrapNear(east + 1), y)) {
                    ++east;
                }
                for (int column = west; column <= east; ++column) {
                    reached[PixelIndex(WrapNear(column), y)] = 1;
                }
                for (const int row : {y - 1, y + 1}) {
                    if (row < 0 || row >= kWorldHeight) {
                        continue;
                    }
                    // Only the first pixel of each open run is queued, since the scan from it
                    // finds the rest. Under a span whose row reads closed, open, open, closed,
                    // open, the second and fifth columns are pushed.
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
    });
    // Whatever the fill cannot reach from the seed becomes border, so the map tool's fill
    // leaves no pixel of a province unclaimed. Bands of rows tally apart, then add up.
    std::vector<std::vector<DemoProvince>> tallies;
    std::mutex joining;
    ForRowBands(kWorldHeight, [&](int first, int end) {
        // Each band counts into its own table and takes the lock only to hand it over, so the
        // pixel loop runs without waiting.
        std::vector<DemoProvince> tally(kWorldProvinceSlots);
        for (int y = first; y < end; ++y) {
            for (int x = 0; x < kWorldWidth; ++x) {
                if (BorderAt(borders_, x, y)) {
                    continue;
                }
                DemoProvince& province = tally[ids_[PixelIndex(x, y)]];
                if (reached[PixelIndex(x, y)] == 0) {
                    // Changing borders during the scan is possible because a band touches only the
                    // bytes of its own rows and reads no neighbouring pixel. The stray pixel is
                    // left out of the count and the box.
                    SetBorder(borders_, x, y);
                    ++province.strayPixels;
                    continue;
                }
                ++province.pixels;
                // The box does not know about the wrap: a province with filled pixels at both
                // column 0 and the last column gets a box as wide as the map.
                province.left = std::min(province.left, x);
                province.right = std::max(province.right, x);
                province.top = std::min(province.top, y);
                province.bottom = std::max(province.bottom, y);
            }
        }
        const std::lock_guard<std::mutex> lock(joining);
        tallies.push_back(std::move(tally));
    });
    // Sums, minimums and maximums come out the same in any order, so it does not matter which band
    // finished first.
    for (const std::vector<DemoProvince>& tally : tallies) {
        for (int id = 0; id < kWorldProvinceSlots; ++id) {
            DemoProvince& province = provinces_[static_cast<std::size_t>(id)];
            const DemoProvince& part = tally[static_cast<std::size_t>(id)];
            province.pixels += part.pixels;
            province.strayPixels += part.strayPixels;
            province.left = std::min(province.left, part.left);
            province.right = std::max(province.right, part.right);
            province.top = std::min(province.top, part.top);
            province.bottom = std::max(province.bottom, part.bottom);
        }
    }
}

void CDemoWorld::PlacePoints()
{
    // The castle stands a little north-west of the middle, the works south-east of it.
    NearestPixels castles;
    NearestPixels works;
    for (int y = 0; y < kWorldHeight; ++y) {
        for (int x = 0; x < kWorldWidth; ++x) {
            if (BorderAt(borders_, x, y)) {
                continue;
            }
            const int id = ids_[PixelIndex(x, y)];
            const MapPoint centre = provinces_[static_cast<std::size_t>(id)].centre;
            // With a centre at (100, 100) the castle aims at (82, 86) and the works at (116, 112).
            // A target may lie outside the province; the nearest pixel of the province that is not
            // border is taken, so both points stay on its own ground.
            castles.Offer(id, SquaredDistance(centre.x - 18, centre.y - 14, x, y), x, y);
            works.Offer(id, SquaredDistance(centre.x + 16, centre.y + 12, x, y), x, y);
        }
    }
    for (int province = 1; province <= kWorldLastProvince; ++province) {
        provinces_[static_cast<std::size_t>(province)].castle = castles.Get(province);
        provinces_[static_cast<std::size_t>(province)].works = works.Get(province);
    }
}

void CDemoWorld::PlaceHarbours()
{
    // A county's harbour lies on the sea zone it shares the longest coast with, a few
    // pixels off the coast and as near the county's middle as it can.
    struct Shore {
        int zone = 0;
        std::uint32_t coast = 0;             ///< sea pixels a few pixels off the county
        std::int64_t nearest = std::numeric_limits<std::int64_t>::max();
        MapPoint harbour;
    };
    std::vector<std::vector<Shore>> shores(kWorldProvinceSlots);
    std::vector<std::uint8_t> isSea(kWorldProvinceSlots, 0);
    std::vector<std::uint8_t> isCounty(kWorldProvinceSlots, 0);
    for (int id = 1; id <= kWorldLastProvince; ++id) {
        // The kinds were filled in by DescribeProvinces. Before that step these tables would not
        // tell sea from county, and harbours would be lost.
        isSea[static_cast<std::size_t>(id)] = provinces_[static_cast<std::size_t>(id)].kind == ProvinceKind::kOcean ? 1 : 0;
        isCounty[static_cast<std::size_t>(id)] = provinces_[static_cast<std::size_t>(id)].kind == ProvinceKind::kLand ? 1 : 0;
    }
    for (int y = 0; y < kWorldHeight; ++y) {
        for (int x = 0; x < kWorldWidth; ++x) {
            const int zone = ids_[PixelIndex(x, y)];
            if (isSea[static_cast<std::size_t>(zone)] == 0 || BorderAt(borders_, x, y)) {
                continue;
            }
            // The sea pixel looks for a county exactly kHarbourReach pixels away in four
            // directions. Because the search starts from the sea, the harbour lies in the water of
            // its zone, clear of the border line.
            for (const auto& [dx, dy] : {std::pair{kHarbourReach, 0}, {-kHarbourReach, 0}, {0, kHarbourReach}, {0, -kHarbourReach}}) {
                const int probeY = y + dy;
                if (probeY < 0 || probeY >= kWorldHeight) {
                    continue;
                }
                const int land = ids_[PixelIndex(WrapNear(x + dx), probeY)];
                if (isCounty[static_cast<std::size_t>(land)] == 0) {
                    continue;
                }
                std::vector<Shore>& list = shores[static_cast<std::size_t>(land)];
                auto shore = std::find_if(list.begin(), list.end(), [zone](const Shore& entry) { return entry.zone == zone; });
                if (shore == list.end()) {
                    Shore added;
                    added.zone = zone;
                    shore = list.insert(list.end(), added);
                }
                ++shore->coast;
                const MapPoint centre = provinces_[static_cast<std::size_t>(land)].centre;
                const std::int64_t distance = SquaredDistance(centre.x, centre.y, x, y);
                if (distance < shore->nearest) {
                    shore->nearest = distance;
                    shore->harbour = {x, y};
                }
            }
        }
    }
    for (int land = 1; land <= kWorldLastProvince; ++land) {
        const Shore* best = nullptr;
        for (const Shore& shore : shores[static_cast<std::size_t>(land)]) {
            // The longest coast wins and equal coasts go to the lower zone id, so the choice does
            // not hang on the order in which the scan met the zones. A county whose coasts are all
            // too short keeps its default seaZone, which FindSpreadPairs skips when it is 0.
            if (shore.coast >= kLeastHarbourCoast && (best == nullptr || shore.coast > best->coast || (shore.coast == best->coast && shore.zone < best->zone))) {
                best = &shore;
            }
        }
        if (best != nullptr) {
            provinces_[static_cast<std::size_t>(land)].harbour = best->harbour;
            provinces_[static_cast<std::size_t>(land)].seaZone = best->zone;
        }
    }
}

void CDemoWorld::DescribeProvinces()
{
    const std::vector<std::string> names = MakePlaceNames(seed_, kWorldProvinceSlots);
    provinces_[0].name = "None";
    provinces_[0].terrain = kTerrainOcean;

    // The lie of each county: how much of it is range, how high, how wet.
    const std::size_t count = plan_.provinces.size();
    // These sums are indexed by place in the plan, not by final id; planOf_ joins the two in the
    // last loop. Sixty-four bits leave room for adding up many cells.
    std::vector<std::int64_t> ranges(count, 0);
    std::vector<std::int64_t> heights(count, 0);
    std::vector<std::int64_t> rain(count, 0);
    for (int cell = 0; cell < kGridCells; ++cell) {
        const int province = plan_.provinceOf[cell];
        if (province >= 0) {
            ranges[static_cast<std::size_t>(province)] += relief_.ranges[cell];
            heights[static_cast<std::size_t>(province)] += std::max(0, relief_.height[cell]);
            rain[static_cast<std::size_t>(province)] += relief_.rainfall[cell];
        }
    }
    std::vector<int> counties;
    for (std::size_t province = 0; province < count; ++province) {
        const int cells = plan_.provinces[province].cells;
        // Dividing by the cell count makes large and small provinces comparable. It relies on each
        // planned province having at least one cell.
        ranges[province] /= cells;
        heights[province] /= cells;
        rain[province] /= cells;
        if (plan_.provinces[province].kind == ProvinceKind::kLand) {
            counties.push_back(static_cast<int>(province));
        }
    }
    // Terrains by rank among the counties, so that each takes its share: the ranges are
    // mountains with hills around them; the driest south is desert, the wettest
    // lowlands marsh, the wet north forest.
    std::vector<int> terrain(count, kTerrainPlains);
    // Only counties that are still plains can be taken, so an earlier call has first claim and the
    // order of the calls matters. The measure is negated to sort the highest first, with ties
    // going to the lower index.
    const auto share = [&](const std::vector<std::int64_t>& measure, int perMille, int type, const auto& fits) {
        std::vector<std::pair<std::int64_t, int>> ranked;
        for (const int county : counties) {
            if (terrain[static_cast<std::size_t>(county)] == kTerrainPlains && fits(county)) {
                ranked.emplace_back(-measure[static_cast<std::size_t>(county)], county);
            }
        }
        std::sort(ranked.begin(), ranked.end());
        // The share is taken from all counties, not from those left, and rounded down: of 300
        // counties, 90 per mille is 27. When fewer fit, fewer are given.
        const std::size_t wanted = counties.size() * static_cast<std::size_t>(perMille) / 1000;
        for (std::size_t at = 0; at < ranked.size() && at < wanted; ++at) {
            terrain[static_cast<std::size_t>(ranked[at].second)] = type;
        }
    };
    const auto anywhere = [](int) { return true; };
    share(ranges, 90, kTerrainMountain, anywhere);
    std::vector<std::int64_t> rough(count);
    for (std::size_t province = 0; province < count; ++province) {
        rough[province] = ranges[province] + heights[province] / 2;
    }
    share(rough, 130, kTerrainHill, anywhere);
    std::vector<std::int64_t> dry(count);
    for (std::size_t province = 0; province < count; ++province) {
        // Turning the rainfall round lets the same ranking pick the driest counties first.
        dry[province] = kNoiseTop - rain[province];
    }
    // Only counties centred below 11/20 of the grid's height may become desert, even if drier ones
    // lie further up.
    share(dry, 100, kTerrainDesert, [this](int county) { return plan_.provinces[static_cast<std::size_t>(county)].centreY > kGridHeight * 11 / 20; });
    std::vector<std::int64_t> wetLow(count);
    for (std::size_t province = 0; province < count; ++province) {
        wetLow[province] = rain[province] - heights[province];
    }
    share(wetLow, 50, kTerrainMarsh, anywhere);
    // The wettest of the remaining plains are taken last, wherever they lie. Counties that no call
    // has claimed stay plains.
    share(rain, 250, kTerrainForest, anywhere);

    for (int id = 1; id <= kWorldLastProvince; ++id) {
        const std::size_t planned = static_cast<std::size_t>(planOf_[static_cast<std::size_t>(id)]);
        DemoProvince& entry = provinces_[static_cast<std::size_t>(id)];
        entry.kind = plan_.provinces[planned].kind;
        entry.region = groups_.region[planned];
        entry.area = groups_.area[planned];
        entry.landMass = plan_.provinces[planned].landMass;
        switch (entry.kind) {
        case ProvinceKind::kOcean:
            entry.name = names[static_cast<std::size_t>(id)] + " Sea";
            entry.terrain = kTerrainOcean;
            break;
        case ProvinceKind::kLake:
            entry.name = "Lake " + names[static_cast<std::size_t>(id)];
            entry.terrain = kTerrainLake;
            break;
        case ProvinceKind::kRiver:
            entry.name = names[static_cast<std::size_t>(id)] + " River";
            entry.terrain = kTerrainRiver;
            break;
        default: {
            entry.name = names[static_cast<std::size_t>(id)];
            entry.terrain = terrain[planned];
            entry.culture = groups_.culture[planned];
            entry.duchy = groups_.duchy[planned];
            entry.kingdom = groups_.kingdom[planned];
            // Plains and small (crowded) counties are worth most.
            static constexpr std::array<int, 6> kTerrainWorth = {70, 55, 40, 35, 100, 30};
            // A county of 3000 cells gets 40, which leaves its worth unchanged below. From 2000
            // cells down the factor stays at 60, or one and a half times, and from 6000 up at 20,
            // or half.
            const int crowd = std::clamp(3000 * 40 / std::max(1, plan_.provinces[planned].cells), 20, 60);
            // A worth of 70 with a crowd of 60 gives 70 * 60 / 40 = 105, plus 0 to 29 from the
            // hash. The hash depends on the seed and id alone, so the same seed repeats the same
            // values.
            entry.value = kTerrainWorth[static_cast<std::size_t>(entry.terrain)] * crowd / 40
                          + static_cast<int>(HashOf(seed_, 60, static_cast<std::uint64_t>(id)) % 30);
            break;
        }
        }
    }
}

void CDemoWorld::FindSpreadPairs()
{
    // Coasts that face each other across a narrow stretch of one sea zone.
    constexpr std::int64_t kReach = 700;
    // Pairs are found in rising order of ids and both loops stop at this limit, so when there are
    // more, those with the lowest first id are kept.
    constexpr std::size_t kMostPairs = 40;
    for (int first = 1; first <= kWorldLastProvince && spreadPairs_.size() < kMostPairs; ++first) {
        const DemoProvince& a = provinces_[first];
        if (a.seaZone == 0) {
            continue;
        }
        for (int second = first + 1; second <= kWorldLastProvince && spreadPairs_.size() < kMostPairs; ++second) {
            const DemoProvince& b = provinces_[second];
            // Provinces that share a land border are left out. Distance is measured between
            // centres, across the seam if that is shorter, and compared as squares to avoid a
            // root; exactly 700 pixels is already too far.
            if (b.seaZone == a.seaZone && !AreTouching(first, second)
                && SquaredDistance(a.centre.x, a.centre.y, b.centre.x, b.centre.y) < kReach * kReach) {
                spreadPairs_.emplace_back(first, second);
            }
        }
    }
}
