/** @file TerrainTextures.cpp The demo map's terrain texture: a bitmap of 32 x 32 cells by terrain and the table that places a cell on every map tile. */
#include "mapgen/TerrainTextures.h"

#include "world/CScanLineIds.h"
#include "world/MapFiles.h"
#include "world/TerrainTable.h"

#include <array>

namespace {

constexpr std::int32_t kCell = 32;

/// A small integer hash, so that the marks and the variants look scattered and come out
/// the same on every run.
std::uint32_t Scatter(std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    std::uint32_t h = a * 0x9E3779B1U ^ (b + 0x7F4A7C15U) * 0x85EBCA77U ^ (c + 0x165667B1U) * 0xC2B2AE3DU;
    h ^= h >> 15;
    h *= 0x2C1B3C6DU;
    h ^= h >> 12;
    return h;
}

/// One terrain's mark: its points around an anchor, the texel it draws and how many
/// marks a cell holds.
struct Mark {
    std::vector<std::array<std::int32_t, 2>> points;
    std::uint8_t texel;
    std::int32_t count;
};

/// The marks of the land terrains; the tile palette runs from dark green (low texels)
/// to pale tan (high texels).
const std::array<Mark, 6>& LandMarks()
{
    static const std::array<Mark, 6> marks = {{
        {{{0, 0}, {-1, 1}, {0, 1}, {1, 1}, {-1, 2}, {0, 2}, {1, 2}, {0, 3}}, 12, 10}, // forest: trees
        {{{-2, 1}, {-1, 0}, {0, 0}, {1, 0}, {2, 1}}, 140, 5},                        // hill: humps
        {{{0, 0}, {1, 0}, {2, 0}, {1, -1}}, 60, 9},                                   // marsh: reeds
        {{{0, 0}, {-1, 1}, {1, 1}, {-2, 2}, {2, 2}, {-3, 3}, {3, 3}}, 250, 4},        // mountain: peaks
        {{{0, 0}, {0, -1}}, 90, 8},                                                   // plains: tufts
        {{{-2, 0}, {-1, 0}, {0, -1}, {1, -1}, {2, 0}}, 235, 5},                       // desert: dunes
    }};
    return marks;
}

} // namespace

std::vector<std::uint8_t> DrawTerrainTextures()
{
    std::vector<std::uint8_t> texels(static_cast<std::size_t>(kTextureWidth) * kTextureHeight, 0);
    for (std::int32_t terrain = 0; terrain < static_cast<std::int32_t>(LandMarks().size()); ++terrain) {
        const Mark& mark = LandMarks()[static_cast<std::size_t>(terrain)];
        for (std::int32_t variant = 0; variant < kTextureVariants; ++variant) {
            for (std::int32_t i = 0; i < mark.count; ++i) {
                const std::uint32_t h = Scatter(static_cast<std::uint32_t>(terrain), static_cast<std::uint32_t>(variant),
                    static_cast<std::uint32_t>(i));
                // Anchors keep four texels from the cell's sides, so marks never cross them.
                const std::int32_t ax = 4 + static_cast<std::int32_t>(h % (kCell - 8));
                const std::int32_t ay = 4 + static_cast<std::int32_t>((h >> 8) % (kCell - 8));
                for (const auto& [dx, dy] : mark.points) {
                    const std::int32_t x = variant * kCell + ax + dx;
                    const std::int32_t y = terrain * kCell + ay + dy;
                    texels[static_cast<std::size_t>(y * kTextureWidth + x)] = mark.texel;
                }
            }
        }
    }
    return texels;
}

std::vector<std::uint16_t> BuildTileIndex(const CScanLineIds& raster, const ProvinceTerrains& terrains)
{
    std::vector<std::uint16_t> index(kTileIndexEntries);
    std::array<std::uint32_t, kCell> ids {};
    for (std::int32_t column = 0; column < kTileColumns; ++column) {
        for (std::int32_t row = 0; row < kTileRows; ++row) {
            std::array<std::int32_t, kTerrainTypeCount> counts {};
            for (std::int32_t y = 0; y < kCell; ++y) {
                raster.GetSpan(column * kCell, row * kCell + y, ids.data(), kCell);
                for (const std::uint32_t id : ids) {
                    const bool province = id >= 1 && id < static_cast<std::uint32_t>(terrains.size());
                    const std::int32_t terrain = province ? terrains[id] : kTerrainOcean;
                    ++counts[static_cast<std::size_t>(
                        terrain >= 0 && terrain < kTerrainTypeCount ? terrain : kTerrainOcean)];
                }
            }
            std::int32_t terrain = 0;
            for (std::int32_t t = 1; t < kTerrainTypeCount; ++t) {
                terrain = counts[static_cast<std::size_t>(t)] > counts[static_cast<std::size_t>(terrain)] ? t : terrain;
            }
            const std::int32_t variant = static_cast<std::int32_t>(
                Scatter(static_cast<std::uint32_t>(column), static_cast<std::uint32_t>(row), 9) % kTextureVariants);
            index[static_cast<std::size_t>(column * kTileRows + row)] =
                static_cast<std::uint16_t>(variant | (terrain << 8));
        }
    }
    return index;
}
