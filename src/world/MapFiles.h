/** @file MapFiles.h The byte layouts of the pre-built map files: bounding boxes, id grid, tile offset tables, tile index. */
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

/// The world map in map pixels; x wraps (9472 is 0 again), y does not.
constexpr std::int32_t kMapWidth = 9472;
constexpr std::int32_t kMapHeight = 6016;
/// Map id of a pixel on a drawn border in the full raster; the building steps turn
/// it into 0 and the province table keeps the first border pseudo-province under it.
constexpr std::int32_t kMapBorderId = 1004;
/// Map ids the full raster may hold: 0..1004.
constexpr std::int32_t kMapIdCount = 1005;

/// One record of map\boundbox.tbl: right is outside the province, bottom inside.
struct MapBox {
    std::int32_t left = kMapWidth;
    std::int32_t top = kMapHeight;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    bool operator==(const MapBox&) const = default;
};

/// Records in map\boundbox.tbl: provinces 0..1003.
constexpr std::int32_t kBoundBoxCount = 1004;
constexpr std::size_t kBoundBoxRecordSize = 16;
constexpr std::size_t kBoundBoxFileSize = kBoundBoxCount * kBoundBoxRecordSize;

/// map\idgrid.tbl: 40 cells of 256 words.
constexpr std::size_t kIdGridCellWords = 256;
constexpr std::size_t kIdGridWords = 40 * kIdGridCellWords;
constexpr std::size_t kIdGridFileSize = kIdGridWords * 4;

/// map/index.tbl: one texture place per full-size tile, column by column.
constexpr std::int32_t kTileColumns = kMapWidth / 32;
constexpr std::int32_t kTileRows = kMapHeight / 32;
constexpr std::size_t kTileIndexEntries = static_cast<std::size_t>(kTileColumns) * kTileRows;
constexpr std::size_t kTileIndexFileSize = kTileIndexEntries * 2;

/// Zoom levels of the tile files map\lightmap1.tbl .. lightmap3.tbl.
constexpr int kTileLevelCount = 3;
/// Tile columns at a zoom level 0..2 (296, 148, 74).
std::int32_t GetTileGridColumns(int level);
/// Tile rows at a zoom level 0..2, rounded up (188, 94, 47).
std::int32_t GetTileGridRows(int level);
/// Bytes of a tile file's offset table: three per tile (166944, 41736, 10434).
std::size_t GetTileOffsetTableSize(int level);

/// Bits of a palette index in a tile record by the palette's size: none for one entry,
/// then 1, 2, 4 or 8 bits.
int GetTileIndexWidth(std::size_t paletteSize);

/// Reads a map file of a fixed size through the data folder. A missing, short or
/// longer file is fatal: the game must not start on a map it only half read.
std::vector<std::uint8_t> ReadMapFile(const char* path, std::size_t size);
/// Reads a whole map file through the data folder; fatal when it cannot be read.
std::vector<std::uint8_t> ReadWholeMapFile(const char* path);
/// Writes bytes to a plain file path (the building tools write outside the data
/// folder lookup); false when the file could not be written completely.
bool WritePlainFile(const std::string& path, std::span<const std::uint8_t> bytes);
/// Reads a whole plain file; false when it cannot be opened or read.
bool ReadPlainFile(const std::string& path, std::vector<std::uint8_t>& bytes);

/// map\boundbox.tbl: 1004 boxes, four little-endian i32 each.
std::vector<std::uint8_t> EncodeBoundBoxes(std::span<const MapBox> boxes);
std::vector<MapBox> DecodeBoundBoxes(std::span<const std::uint8_t> bytes);

/// map\idgrid.tbl: 10240 little-endian u32 words.
std::vector<std::uint8_t> EncodeIdGrid(std::span<const std::uint32_t> words);
std::vector<std::uint32_t> DecodeIdGrid(std::span<const std::uint8_t> bytes);

/// The offset table at the head of a tile file: one unsigned 24-bit little-endian
/// offset per tile, row by row. Offsets of 2^24 or more are fatal when encoding.
std::vector<std::uint8_t> EncodeTileOffsetTable(int level, std::span<const std::uint32_t> offsets);
/// Decodes the table from the first bytes of a tile file; fatal when they are too few.
std::vector<std::uint32_t> DecodeTileOffsetTable(int level, std::span<const std::uint8_t> bytes);

/// map/index.tbl: 55648 little-endian u16 entries, low byte the texture column,
/// high byte the texture row in map/tiles.bmp.
std::vector<std::uint16_t> DecodeTileIndex(std::span<const std::uint8_t> bytes);
/// Reads map/index.tbl for a texture bitmap of the size in pixels. An entry naming a
/// cell outside the bitmap's 32 x 32 cells is fatal: the drawing would read past it.
std::vector<std::uint16_t> ReadTileIndex(std::int32_t textureWidth, std::int32_t textureHeight);
