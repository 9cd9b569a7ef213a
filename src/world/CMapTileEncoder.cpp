/** @file CMapTileEncoder.cpp The encoder of the map tile files map\lightmap1.tbl .. lightmap3.tbl. */
#include "world/CMapTileEncoder.h"

#include "data/ByteOrder.h"
#include "data/DebugLog.h"
#include "data/FatalError.h"
#include "world/CScanLineIds.h"
#include "world/MapFiles.h"
#include "world/TerrainTable.h"
#include "world/TileLight.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Cuts the map at scale 1, 2 or 4 into tiles of 32 x 32 samples and packs each into a record of
// palette, shape bits, palette indices and 6-bit lights. SetScale has to run before any tile,
// since the reading steps take scale and image size from members. EncodeCheckedTile then fills the
// id, light and border arrays, EncodeSquare splits the tile recursively and collects the streams,
// and AppendRecord writes them out. The palette and its slot table belong to one tile and are
// reset for the next. EncodeTileFile puts the tile offsets in front of the records.
constexpr std::int32_t kTileSide = CMapTileEncoder::kTileSide;
// A square of level n has 1 << n samples a side, so level 5 is the whole tile of 32.
constexpr std::int32_t kRootLevel = 5;
/// The light error a leaf must stay below, by square level 1..5: the larger the
/// square, the less its shading may stray from a plane.
constexpr std::array<std::int32_t, kRootLevel + 1> kLevelTolerance = {0, 6, 4, 3, 2, 1};
/// Palette values are 15 bits; the table covers every 16-bit value as the file's
/// entries could.
constexpr std::size_t kSlotTableSize = 65536;
/// The decoder resolves at most 256 palette entries.
constexpr std::size_t kLargestPalette = 256;
// The top bit marks the end of the palette, which is why no palette value may use it.
constexpr std::uint16_t kLastPaletteEntry = 0x8000;

// The fields of a border code.
constexpr std::int32_t kLargestNeighbourPosition = 15;
constexpr std::int32_t kLargestRiverPosition = 14;
// All four bits of the river field set. This value is taken, so real river positions stop at 14.
constexpr std::int32_t kNoRiver = 15;
constexpr std::int32_t kLargestCodeSlot = 59;
// The bias lifts the smallest border code to 4 << 9 = 2048, above the map ids up to 1004, so a
// code and a plain id cannot have the same palette value.
constexpr std::int32_t kCodeSlotBias = 4;

constexpr std::array<std::uint8_t, 256> MakeDarknessTable()
{
    std::array<std::uint8_t, 256> table {};
    for (std::size_t s = 0; s < table.size(); ++s) {
        table[s] = ShadingToDarkness(static_cast<std::uint8_t>(s));
    }
    return table;
}

// Worked out at compile time and indexed by the shading byte, so reading a tile's light is a plain
// lookup.
constexpr std::array<std::uint8_t, 256> kDarkness = MakeDarknessTable();

/// The zoom level 0..2 of a scale 1, 2 or 4.
int CheckScale(int scale)
{
    switch (scale) {
    case 1:
        return 0;
    case 2:
        return 1;
    case 4:
        return 2;
    // Some callers drop the level and call only for this check.
    default:
        FatalError("Tile scale %d is not 1, 2 or 4", scale);
    }
}

std::size_t GetShadingSize(int scale)
{
    // The division needs a scale that CheckScale has accepted. Scale 4 gives 2368 x 1504 = 3561472
    // bytes.
    return static_cast<std::size_t>(kMapWidth / scale) * static_cast<std::size_t>(kMapHeight / scale);
}

/// The most frequent of the values; among equally frequent ones the first.
std::uint32_t MostFrequent(const std::uint32_t* values, std::int32_t count)
{
    std::uint32_t best = values[0];
    std::int32_t bestCount = 0;
    for (std::int32_t a = 0; a < count; ++a) {
        // A value seen before counts fewer from here on, so it never wins again.
        std::int32_t found = 0;
        for (std::int32_t b = a; b < count; ++b) {
            found += values[b] == values[a] ? 1 : 0;
        }
        // Strictly greater, so the first value wins a tie: for 7, 3, 3, 7 both count 2 and 7
        // stays.
        if (found > bestCount) {
            best = values[a];
            bestCount = found;
        }
    }
    return best;
}

/// Gives every hole (id 0) the first id of its left, upper, right and lower neighbour,
/// each pass reading the one before, so that a hole fills from the nearest province
/// rather than from whichever the scan met first; far holes stay 0.
void FillHoles(CMapTileEncoder::IdGrid& grid)
{
    // A pass carries ids one sample further, so a hole more than 32 steps from the nearest id
    // stays 0.
    constexpr int kPasses = 32;
    constexpr std::int32_t kLast = kTileSide - 1;
    for (int pass = 0; pass < kPasses; ++pass) {
        if (std::find(grid.begin(), grid.end(), 0U) == grid.end()) {
            return;
        }
        const CMapTileEncoder::IdGrid previous = grid;
        bool filled = false;
        for (std::int32_t y = 0; y < kTileSide; ++y) {
            for (std::int32_t x = 0; x < kTileSide; ++x) {
                const std::int32_t at = y * kTileSide + x;
                if (previous[at] != 0) {
                    continue;
                }
                // The first non-zero neighbour is kept through the following lines: with nothing
                // to the left, 12 above and 7 to the right, the hole becomes 12. Neighbours
                // outside the tile are not looked at.
                std::uint32_t id = x > 0 ? previous[at - 1] : 0;
                id = id == 0 && y > 0 ? previous[at - kTileSide] : id;
                id = id == 0 && x < kLast ? previous[at + 1] : id;
                id = id == 0 && y < kLast ? previous[at + kTileSide] : id;
                grid[at] = id;
                filled = filled || id != 0;
            }
        }
        if (!filled) {
            return; // every further pass would find the same
        }
    }
}

/// The position of a province in a neighbour list, -1 when it is not there.
std::int32_t FindNeighbour(std::span<const AdjacencyRecord> neighbours, std::int32_t id)
{
    // Border codes store this position instead of the province id, so they are only meaningful
    // with the adjacency records in the same order.
    const auto found = std::find_if(neighbours.begin(), neighbours.end(), [id](const AdjacencyRecord& record) {
        return record.neighbour == static_cast<std::uint32_t>(id);
    });
    return found == neighbours.end() ? -1 : static_cast<std::int32_t>(found - neighbours.begin());
}

/// Packs values of a bit width from the least significant bit of each byte upwards.
void AppendPacked(std::vector<std::uint8_t>& data, const std::vector<std::uint8_t>& values, int width)
{
    std::uint32_t bits = 0;
    int held = 0;
    for (const std::uint8_t value : values) {
        // Values must fit the width, or they would run into the next one. At width 3 the values 5
        // and 2 give 5 + (2 << 3) = 21. A width of 0 writes nothing.
        bits |= static_cast<std::uint32_t>(value) << held;
        held += width;
        while (held >= 8) {
            data.push_back(static_cast<std::uint8_t>(bits));
            bits >>= 8;
            held -= 8;
        }
    }
    // The unused high bits of the last byte stay 0, and the next stream starts on a fresh byte.
    if (held > 0) {
        data.push_back(static_cast<std::uint8_t>(bits));
    }
}

} // namespace

CMapTileEncoder::CMapTileEncoder(const CScanLineIds& raster, std::span<const std::uint8_t> borderMap,
    const ProvinceTerrains& terrains, const AdjacencyTable& adjacency)
    : raster_(raster)
    , borderMap_(borderMap)
    , adjacency_(adjacency)
    , terrains_(terrains)
    , slots_(kSlotTableSize, -1)
{
    const std::size_t borderSize = static_cast<std::size_t>(kMapWidth) * kMapHeight;
    // ReadBorders indexes the map without further checks and relies on this size.
    if (borderMap.size() != borderSize) {
        FatalError("The border map holds %zu bytes, %zu expected", borderMap.size(), borderSize);
    }
    for (std::int32_t id = 0; id < kMapIdCount; ++id) {
        water_[static_cast<std::size_t>(id)] = IsWaterTerrain(terrains_[static_cast<std::size_t>(id)]) ? 1 : 0;
    }
}

std::span<const AdjacencyRecord> CMapTileEncoder::GetNeighbours(std::int32_t id) const
{
    const auto entry = static_cast<std::size_t>(id);
    // The offsets hold one entry more than there are provinces, each list ending where the next
    // begins: with offsets 0, 3, 7 province 1 owns records 3..6. An id outside the table has no
    // neighbours.
    if (id < 0 || entry + 1 >= adjacency_.offsets.size()) {
        return {};
    }
    const std::uint32_t first = adjacency_.offsets[entry];
    const std::uint32_t end = adjacency_.offsets[entry + 1];
    return std::span<const AdjacencyRecord>(adjacency_.records).subspan(first, end - first);
}

std::vector<std::uint8_t> CMapTileEncoder::EncodeTileFile(std::span<const std::uint8_t> shading, int scale)
{
    SetScale(shading, scale);
    const std::int32_t columns = GetTileGridColumns(level_);
    const std::int32_t rows = GetTileGridRows(level_);
    const std::size_t tableSize = GetTileOffsetTableSize(level_);
    // The four bytes after the offset table hold the total size of the records.
    const std::size_t headerSize = tableSize + 4;
    std::vector<std::uint32_t> offsets;
    offsets.reserve(static_cast<std::size_t>(columns) * rows);
    // The records go straight behind room for the header, which is filled in at the end.
    std::vector<std::uint8_t> file(headerSize);
    largestSlotCount_ = 0;
    for (std::int32_t row = 0; row < rows; ++row) {
        for (std::int32_t column = 0; column < columns; ++column) {
            // Offsets count from the end of the header, so the first tile's is 0.
            offsets.push_back(static_cast<std::uint32_t>(file.size() - headerSize));
            EncodeCheckedTile(shading, column, row, file);
        }
    }
    DebugMessage("\nIDMAX:%d\n", largestSlotCount_);
    const std::vector<std::uint8_t> table = EncodeTileOffsetTable(level_, offsets);
    std::copy(table.begin(), table.end(), file.begin());
    StoreU32(&file[tableSize], static_cast<std::uint32_t>(file.size() - headerSize));
    return file;
}

void CMapTileEncoder::EncodeTile(std::span<const std::uint8_t> shading, int scale, std::int32_t column,
    std::int32_t row, std::vector<std::uint8_t>& data)
{
    SetScale(shading, scale);
    const std::int32_t columns = GetTileGridColumns(level_);
    const std::int32_t rows = GetTileGridRows(level_);
    // EncodeCheckedTile trusts its column and row, so a tile asked for singly is checked here. Its
    // record is appended to whatever the data already holds, without an offset table.
    if (column < 0 || column >= columns || row < 0 || row >= rows) {
        FatalError("Tile column %d, row %d lies outside the %d x %d tiles of scale %d", column, row, columns, rows,
            scale);
    }
    EncodeCheckedTile(shading, column, row, data);
}

void CMapTileEncoder::SetScale(std::span<const std::uint8_t> shading, int scale)
{
    // The scale is checked first because the size calculation below divides by it. The size check
    // in turn lets ReadShading index the image freely.
    level_ = CheckScale(scale);
    scale_ = scale;
    if (shading.size() != GetShadingSize(scale)) {
        FatalError("The shading image of scale %d holds %zu bytes, %zu expected", scale, shading.size(),
            GetShadingSize(scale));
    }
    width_ = kMapWidth / scale;
    height_ = kMapHeight / scale;
}

void CMapTileEncoder::EncodeCheckedTile(std::span<const std::uint8_t> shading, std::int32_t column, std::int32_t row,
    std::vector<std::uint8_t>& data)
{
    column_ = column;
    row_ = row;
    // The map pixels a tile covers on each side: 32, 64 or 128.
    const std::int32_t span = kTileSide * scale_;
    ReduceTileIds(column * span, row * span, ids_, span);
    ReadShading(shading);
    ReadBorders();
    // Only the slots the previous tile used are reset, which spares clearing all 65536. This has
    // to happen before the palette, the list of those slots, is cleared.
    for (const std::uint16_t value : palette_) {
        slots_[value] = -1;
    }
    palette_.clear();
    shapeBits_.clear();
    indices_.clear();
    lights_.clear();
    // Square coordinates count from 1 inside the light samples, which have one more
    // sample on every side.
    EncodeSquare(1, 1, kRootLevel);
    largestSlotCount_ = std::max(largestSlotCount_, static_cast<std::int32_t>(palette_.size()));
    AppendRecord(data);
}

void CMapTileEncoder::ReduceTileIds(std::int32_t mapX, std::int32_t mapY, IdGrid& out, std::int32_t span) const
{
    const std::int32_t scale = span / kTileSide;
    // The division rounds down, so a span of 100 would pass as scale 3; 32 x 3 = 96 shows the
    // mismatch. A span of exactly 96 is left to CheckScale.
    if (span != kTileSide * scale) {
        FatalError("Tile span %d is not 32, 64 or 128", span);
    }
    CheckScale(scale);
    if (scale == 1) {
        for (std::int32_t y = 0; y < kTileSide; ++y) {
            raster_.GetSpan(mapX, mapY + y, &out[static_cast<std::size_t>(y * kTileSide)], kTileSide);
        }
    } else {
        // The pixels of one map row, and each sample's winners of the rows of its block.
        std::array<std::uint32_t, kTileSide * 4> pixels {};
        std::array<std::array<std::uint32_t, 4>, kTileSide> rowWinners {};
        for (std::int32_t y = 0; y < kTileSide; ++y) {
            for (std::int32_t r = 0; r < scale; ++r) {
                raster_.GetSpan(mapX, mapY + y * scale + r, pixels.data(), span);
                for (std::int32_t x = 0; x < kTileSide; ++x) {
                    rowWinners[x][r] = MostFrequent(&pixels[static_cast<std::size_t>(x * scale)], scale);
                }
            }
            for (std::int32_t x = 0; x < kTileSide; ++x) {
                // The winner of the row winners need not be the block's most frequent id. Rows 5 5
                // 5 5, 7 7 5 5, 7 7 5 5 and 9 9 9 9 give 5, 7, 7, 9 and so 7, with 4 pixels
                // against 8 of id 5.
                out[static_cast<std::size_t>(y * kTileSide + x)] = MostFrequent(rowWinners[x].data(), scale);
            }
        }
    }
    // Filling comes before the border id is cleared; the other way round, border samples would
    // count as holes and take a neighbour's id.
    FillHoles(out);
    // A drawn border fills holes like a province but is no province of its own.
    std::replace(out.begin(), out.end(), static_cast<std::uint32_t>(kMapBorderId), 0U);
}

void CMapTileEncoder::ReadShading(std::span<const std::uint8_t> shading)
{
    // One sample before the tile, so index 1 of the light array is the tile's own first sample.
    const std::int32_t left = column_ * kTileSide - 1;
    const std::int32_t top = row_ * kTileSide - 1;
    for (std::int32_t y = 0; y < kLightSide; ++y) {
        // Above the first and below the last image row the edge row repeats, as the map does not
        // join there.
        const std::int32_t imageY = std::clamp(top + y, 0, height_ - 1);
        const std::uint8_t* line = &shading[static_cast<std::size_t>(imageY) * static_cast<std::size_t>(width_)];
        for (std::int32_t x = 0; x < kLightSide; ++x) {
            std::int32_t imageX = left + x;
            // East and west do join: left of column 0 comes the image's last column, 9471 at scale
            // 1.
            imageX += imageX < 0 ? width_ : 0;
            imageX -= imageX >= width_ ? width_ : 0;
            light_[static_cast<std::size_t>(y * kLightSide + x)] = kDarkness[line[imageX]];
        }
    }
}

void CMapTileEncoder::ReadBorders()
{
    const std::int32_t span = kTileSide * scale_;
    for (std::int32_t y = 0; y < kTileSide; ++y) {
        const std::size_t mapY = static_cast<std::size_t>(row_ * span + y * scale_);
        const std::uint8_t* line = &borderMap_[mapY * kMapWidth + static_cast<std::size_t>(column_ * span)];
        for (std::int32_t x = 0; x < kTileSide; ++x) {
            // Only the upper left pixel of each block is looked at, the same pixel from which
            // GetSampleSlot searches for land.
            const std::uint8_t border = line[x * scale_];
            // The border kind becomes the lowest bit of a border code; more would spill
            // into the neighbour field.
            if (border > 2) {
                FatalError("The border map holds %d at map pixel (%d, %d), not 0, 1 or 2", border,
                    column_ * span + x * scale_, static_cast<int>(mapY));
            }
            borders_[static_cast<std::size_t>(y * kTileSide + x)] = border;
        }
    }
}

void CMapTileEncoder::EncodeSquare(std::int32_t x, std::int32_t y, std::int32_t level)
{
    if (IsLeaf(x, y, level)) {
        shapeBits_.push_back(0);
        indices_.push_back(static_cast<std::uint8_t>(
            GetOrAssignSlot(ids_[static_cast<std::size_t>((y - 1) * kTileSide + x - 1)])));
        // One light, that of the upper left sample, stands for the whole leaf; IsLeaf has checked
        // the shading between it and the three corners that lie just outside the square.
        lights_.push_back(GetLight(x, y));
        return;
    }
    shapeBits_.push_back(1);
    // Lower right, lower left, upper right, upper left: the drawing then finds the
    // corners right of and below every square decoded before the square itself.
    const std::array<std::array<std::int32_t, 2>, 4> order = {{{1, 1}, {0, 1}, {1, 0}, {0, 0}}};
    // Below level 1 there are only single samples, which need no shape bits of their own.
    if (level > 1) {
        const std::int32_t half = 1 << (level - 1);
        for (const auto& [dx, dy] : order) {
            EncodeSquare(x + dx * half, y + dy * half, level - 1);
        }
        return;
    }
    // Four indices and then four lights, in the same order. A leaf adds one of each, so the two
    // lists grow in step and equal positions belong together.
    for (const auto& [dx, dy] : order) {
        indices_.push_back(static_cast<std::uint8_t>(GetSampleSlot(x + dx, y + dy)));
    }
    for (const auto& [dx, dy] : order) {
        lights_.push_back(GetLight(x + dx, y + dy));
    }
}

bool CMapTileEncoder::IsLeaf(std::int32_t x, std::int32_t y, std::int32_t level)
{
    const std::int32_t side = 1 << level;
    const std::uint32_t id = ids_[static_cast<std::size_t>((y - 1) * kTileSide + x - 1)];
    for (std::int32_t k = 0; k < side; ++k) {
        const std::size_t at = static_cast<std::size_t>((y - 1 + k) * kTileSide + x - 1);
        for (std::int32_t j = 0; j < side; ++j) {
            // Any border sample stops the leaf at every level, so it ends up in a split level 1
            // square, where GetSampleSlot gives it its code.
            if (ids_[at + j] != id || borders_[at + j] != 0) {
                return false;
            }
        }
    }
    // The far corners lie one sample past the square. For the whole tile that is index 33, which
    // the extra light samples provide.
    FillLeafLight(GetLight(x, y), GetLight(x + side, y), GetLight(x, y + side), GetLight(x + side, y + side),
        level, leafLight_.data(), kTileSide);
    const std::int32_t tolerance = kLevelTolerance[static_cast<std::size_t>(level)];
    for (std::int32_t k = 0; k < side; ++k) {
        for (std::int32_t j = 0; j < side; ++j) {
            const std::int32_t drawn = leafLight_[static_cast<std::size_t>(k * kTileSide + j)];
            // The error must stay below the tolerance, so 1 at level 5 demands an exact match,
            // while 6 at level 1 allows an error of 5.
            if (std::abs(GetLight(x + j, y + k) - drawn) >= tolerance) {
                return false;
            }
        }
    }
    return true;
}

std::uint32_t CMapTileEncoder::GetSampleSlot(std::int32_t x, std::int32_t y)
{
    const std::size_t at = static_cast<std::size_t>((y - 1) * kTileSide + x - 1);
    const std::int32_t id = static_cast<std::int32_t>(ids_[at]);
    const std::int32_t border = borders_[at];
    const std::int32_t terrain = terrains_[static_cast<std::size_t>(id)];
    // Ocean and lake samples keep their plain id even on a border; rivers go on, as they can carry
    // one.
    if (border == 0 || terrain == kTerrainOcean || terrain == kTerrainLake) {
        return GetOrAssignSlot(static_cast<std::uint32_t>(id));
    }
    const std::int32_t mapX = column_ * kTileSide * scale_ + (x - 1) * scale_;
    const std::int32_t mapY = row_ * kTileSide * scale_ + (y - 1) * scale_;
    // A river pixel borders on behalf of the land province nearest to it, and shows the
    // river only where that province and its neighbour have one owner.
    const bool river = terrain == kTerrainRiver;
    const std::int32_t p = river ? raster_.FindNearestLand(mapX, mapY, id, water_) : id;
    if (p == id && river) {
        return GetOrAssignSlot(static_cast<std::uint32_t>(p)); // no land near the river
    }
    // The search gives land or, when there is none, P itself: a water Q never comes back.
    const std::int32_t q = raster_.FindNearestLand(mapX, mapY, p, water_);
    const std::span<const AdjacencyRecord> neighbours = GetNeighbours(p);
    // The neighbour's position is needed for the code, so a pair that the adjacency does not list
    // gets no border and shows P plainly.
    const std::int32_t n = q == p ? -1 : FindNeighbour(neighbours, q);
    if (n < 0) {
        return GetOrAssignSlot(static_cast<std::uint32_t>(p));
    }
    // For a river the code also names the river by its position among P's neighbours. If P does
    // not list it, the sample shows the plain river id.
    const std::int32_t m = river ? FindNeighbour(neighbours, id) : kNoRiver;
    if (m < 0) {
        return GetOrAssignSlot(static_cast<std::uint32_t>(id));
    }
    if (n > kLargestNeighbourPosition) {
        CannotFit("neighbour " + std::to_string(n) + " of province " + std::to_string(p) + " (province "
            + std::to_string(q) + ") in a border code, which holds positions 0..15");
    }
    if (river && m > kLargestRiverPosition) {
        CannotFit("river neighbour " + std::to_string(m) + " of province " + std::to_string(p) + " (province "
            + std::to_string(id) + ") in a border code, which holds positions 0..14");
    }
    // The code refers to P by palette slot, so P is entered first, even when no sample of the tile
    // shows it plainly.
    const std::int32_t k = static_cast<std::int32_t>(GetOrAssignSlot(static_cast<std::uint32_t>(p)));
    if (k > kLargestCodeSlot) {
        CannotFit("palette slot " + std::to_string(k) + " of province " + std::to_string(p)
            + " in a border code, which addresses slots 0..59");
    }
    // Bit 0 is the border kind, bits 1..4 the neighbour, 5..8 the river, 9..14 the slot. Border 2,
    // n 3, no river and slot 5 give 1 + 6 + 480 + 4608 = 5095. The largest fields give 32767,
    // which leaves the palette's end bit free.
    const std::int32_t code = (border - 1) + 2 * n + 32 * m + ((k + kCodeSlotBias) << 9);
    return GetOrAssignSlot(static_cast<std::uint32_t>(code));
}

std::uint32_t CMapTileEncoder::GetOrAssignSlot(std::uint32_t value)
{
    std::int32_t& slot = slots_[value];
    if (slot < 0) {
        // Indices are stored as single bytes, so a 257th entry could not be addressed. Slots are
        // handed out in order of first use.
        if (palette_.size() == kLargestPalette) {
            CannotFit("a palette of more than 256 entries");
        }
        slot = static_cast<std::int32_t>(palette_.size());
        palette_.push_back(static_cast<std::uint16_t>(value));
    }
    return static_cast<std::uint32_t>(slot);
}

void CMapTileEncoder::AppendRecord(std::vector<std::uint8_t>& data) const
{
    for (std::size_t i = 0; i < palette_.size(); ++i) {
        // Encoding a tile enters at least one value, so there is a last entry to mark. A palette
        // of only id 12 becomes the bytes 0x0C, 0x80, low byte first.
        const std::uint16_t last = i + 1 == palette_.size() ? kLastPaletteEntry : 0;
        data.push_back(static_cast<std::uint8_t>(palette_[i]));
        data.push_back(static_cast<std::uint8_t>((palette_[i] | last) >> 8));
    }
    AppendPacked(data, shapeBits_, 1);
    // The index width follows from the number of palette entries, so the palette has to come first
    // in the record.
    AppendPacked(data, indices_, GetTileIndexWidth(palette_.size()));
    // Whole groups of four 6-bit values in three bytes.
    for (std::size_t i = 0; i < lights_.size(); i += 4) {
        std::uint32_t group = 0;
        // A last group that is not full is padded with zero bits and still takes three bytes, so
        // five lights take six. A light above 63 would run into the next one.
        for (std::size_t j = 0; j < 4 && i + j < lights_.size(); ++j) {
            group |= static_cast<std::uint32_t>(lights_[i + j]) << (6 * j);
        }
        data.push_back(static_cast<std::uint8_t>(group));
        data.push_back(static_cast<std::uint8_t>(group >> 8));
        data.push_back(static_cast<std::uint8_t>(group >> 16));
    }
}

void CMapTileEncoder::CannotFit(const std::string& what) const
{
    FatalError("Tile (level %d, column %d, row %d) cannot fit %s", level_, column_, row_, what.c_str());
}

void EncodeTileFile(const CScanLineIds& raster, std::span<const std::uint8_t> borderMap, const ProvinceTerrains& terrains,
    const AdjacencyTable& adjacency, const std::string& shadingPath, const std::string& outputPath, int scale)
{
    // Checked before the file is read and before GetShadingSize divides by the scale.
    CheckScale(scale);
    std::vector<std::uint8_t> shading;
    if (!ReadPlainFile(shadingPath, shading)) {
        FatalError("Shading image %s could not be read", shadingPath.c_str());
    }
    // The encoder checks the size again, but only here can the message name the file.
    if (shading.size() != GetShadingSize(scale)) {
        FatalError("Shading image %s holds %zu bytes, %zu expected", shadingPath.c_str(), shading.size(),
            GetShadingSize(scale));
    }
    CMapTileEncoder encoder(raster, borderMap, terrains, adjacency);
    // The whole file is encoded in memory before writing starts, so a tile that cannot be encoded
    // leaves an existing output file as it was.
    if (!WritePlainFile(outputPath, encoder.EncodeTileFile(shading, scale))) {
        FatalError("Tile file %s could not be written", outputPath.c_str());
    }
}
