/** @file CMapTileEncoder.h The encoder of the map tile files map\lightmap1.tbl .. lightmap3.tbl. */
#pragma once

#include "world/AdjacencyTable.h"
#include "world/MapFiles.h"
#include "world/ProvinceListSlots.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class CScanLineIds;

/// Turns the province raster, the border map and a shading image into the tile file of
/// one zoom level: for every tile of 32 x 32 samples a palette, a quadtree of leaves
/// (one province, light spread linearly from the corners) and single samples, their
/// palette indices and their light values. The state is that of the tile being encoded;
/// one encoder does any number of files, one tile at a time.
///
/// The raster, the border map and the adjacency must outlive the encoder.
class CMapTileEncoder {
public:
    static constexpr std::int32_t kTileSide = 32;
    /// The ids of a tile's samples, row by row.
    using IdGrid = std::array<std::uint32_t, kTileSide * kTileSide>;

    /// raster: the full id raster; borderMap: 9472 x 6016 bytes row by row from y 0,
    /// 0 off any border, else the border kind + 1 (1 or 2); terrains: of every map id;
    /// adjacency: the neighbour lists of map\adjacent.tbl, before the extra neighbours
    /// are added, which the border codes address by position. Fatal when the border map
    /// has another size.
    CMapTileEncoder(const CScanLineIds& raster, std::span<const std::uint8_t> borderMap, const ProvinceTerrains& terrains,
        const AdjacencyTable& adjacency);

    /// The whole tile file (offset table, u32 data size, data) for scale 1, 2 or 4 from
    /// a shading image of (9472 / f) x (6016 / f) bytes, row by row.
    std::vector<std::uint8_t> EncodeTileFile(std::span<const std::uint8_t> shading, int scale);
    /// Appends the record of the tile at a column and row of the scale's tile grid.
    void EncodeTile(std::span<const std::uint8_t> shading, int scale, std::int32_t column, std::int32_t row,
        std::vector<std::uint8_t>& data);
    /// The ids of the tile whose upper-left map pixel is (mapX, mapY) and that covers
    /// span x span map pixels (32 times the scale): the most frequent id of each row of a
    /// sample's block, then the most frequent of those, the first seen winning ties;
    /// holes (id 0) filled from their neighbours; drawn borders (1004) made 0.
    void ReduceTileIds(std::int32_t mapX, std::int32_t mapY, IdGrid& out, std::int32_t span) const;

private:
    /// Samples 0..33 on each side: the tile's own from 1 to 32 and one more around.
    static constexpr std::int32_t kLightSide = kTileSide + 2;

    /// Checks the scale and the size of its shading image and makes them the current ones.
    void SetScale(std::span<const std::uint8_t> shading, int scale);
    void EncodeCheckedTile(std::span<const std::uint8_t> shading, std::int32_t column, std::int32_t row,
        std::vector<std::uint8_t>& data);
    void ReadShading(std::span<const std::uint8_t> shading);
    void ReadBorders();
    /// A leaf, or a split into four squares, or at level 1 four single samples.
    void EncodeSquare(std::int32_t x, std::int32_t y, std::int32_t level);
    bool IsLeaf(std::int32_t x, std::int32_t y, std::int32_t level);
    /// The palette slot of a sample of a 2 x 2 square given one by one.
    std::uint32_t GetSampleSlot(std::int32_t x, std::int32_t y);
    std::uint32_t GetOrAssignSlot(std::uint32_t value);
    void AppendRecord(std::vector<std::uint8_t>& data) const;
    /// Ends the build: the tile cannot be stored as the file layout stands.
    [[noreturn]] void CannotFit(const std::string& what) const;

    std::uint8_t GetLight(std::int32_t x, std::int32_t y) const { return light_[y * kLightSide + x]; }
    /// A province's records in the adjacency; none for an id the table has no entry for.
    std::span<const AdjacencyRecord> GetNeighbours(std::int32_t id) const;

    const CScanLineIds& raster_;
    std::span<const std::uint8_t> borderMap_;
    const AdjacencyTable& adjacency_;
    ProvinceTerrains terrains_ {};
    std::array<std::uint8_t, kMapIdCount> water_ {}; ///< non-zero for ocean, river and lake ids

    // The tile being encoded.
    std::int32_t scale_ = 1;
    std::int32_t level_ = 0;
    std::int32_t column_ = 0;
    std::int32_t row_ = 0;
    std::int32_t width_ = 0;  ///< of the shading image
    std::int32_t height_ = 0;
    IdGrid ids_ {};
    std::array<std::uint8_t, kTileSide * kTileSide> borders_ {};
    std::array<std::uint8_t, kLightSide * kLightSide> light_ {}; ///< darkness, row by row
    std::array<std::uint8_t, kTileSide * kTileSide> leafLight_ {};
    std::vector<std::int32_t> slots_;     ///< slot of each palette value, -1 for none
    std::vector<std::uint16_t> palette_;  ///< the values in slot order
    std::vector<std::uint8_t> shapeBits_;
    std::vector<std::uint8_t> indices_;
    std::vector<std::uint8_t> lights_;
    std::int32_t largestSlotCount_ = 0;
};

/// The tool step: reads the plain shading file (fatal when it is not (9472/f)*(6016/f)
/// bytes) and writes the tile file to the plain output path (fatal when it cannot).
void EncodeTileFile(const CScanLineIds& raster, std::span<const std::uint8_t> borderMap, const ProvinceTerrains& terrains,
    const AdjacencyTable& adjacency, const std::string& shadingPath, const std::string& outputPath, int scale);
