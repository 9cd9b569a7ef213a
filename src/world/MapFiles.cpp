/** @file MapFiles.cpp The byte layouts of the pre-built map files: bounding boxes, id grid, tile offset tables, tile index. */
#include "world/MapFiles.h"

#include "data/ByteOrder.h"
#include "data/CFile.h"
#include "data/FatalError.h"

#include <cstdio>

namespace {

// Converts the map's binary files between raw bytes and typed vectors. The two map-file readers
// fetch bytes through CFile, and a decoder checks their size before unpacking them; ReadTileIndex
// chains both steps and then tests the entries against the texture. The encoders run the other way
// and return bytes ready to be written. Bad sizes and values end in FatalError, while the two
// plain-file functions report failure through their result.
constexpr std::size_t kTileOffsetEntrySize = 3;
constexpr std::uint32_t kLargestTileOffset = 0xFFFFFF;

// Guards the shifts by level in the grid functions: a negative shift count is undefined, and there
// is no level past 2.
void CheckLevel(int level)
{
    if (level < 0 || level >= kTileLevelCount) {
        FatalError("Tile file zoom level %d is not 0, 1 or 2", level);
    }
}

void CheckSize(const char* what, std::size_t size, std::size_t expected)
{
    if (size != expected) {
        FatalError("%s holds %zu bytes, %zu expected", what, size, expected);
    }
}

} // namespace

std::int32_t GetTileGridColumns(int level)
{
    CheckLevel(level);
    return kTileColumns >> level;
}

std::int32_t GetTileGridRows(int level)
{
    CheckLevel(level);
    const std::int32_t scale = 1 << level;
    // Adding scale - 1 before dividing keeps a partly filled last row: 189 rows at level 2 would
    // give (189 + 3) / 4 = 48, not 47.
    return (kTileRows + scale - 1) / scale;
}

std::size_t GetTileOffsetTableSize(int level)
{
    return static_cast<std::size_t>(GetTileGridColumns(level)) * GetTileGridRows(level) * kTileOffsetEntrySize;
}

// Picks the smallest width that can number the palette: 3 colours take 2 bits, 5 take 4 and 17
// take 8. A lone colour needs no index at all.
int GetTileIndexWidth(std::size_t paletteSize)
{
    if (paletteSize <= 1) {
        return 0;
    }
    if (paletteSize == 2) {
        return 1;
    }
    if (paletteSize <= 4) {
        return 2;
    }
    return paletteSize <= 16 ? 4 : 8;
}

std::vector<std::uint8_t> ReadWholeMapFile(const char* path)
{
    CFile file(path, "rb");
    // A negative size has to be caught before the cast below, which would turn it into a huge
    // allocation.
    if (file.ResetError() != 0 || file.GetSize() < 0) {
        FatalError("Map file %s is missing", path);
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file.GetSize()));
    // The whole file is requested as a single item, so a result of 0 counts as failure. An empty
    // file skips the call and yields an empty vector.
    if (!bytes.empty() && file.Read(bytes.data(), bytes.size(), 1) == 0) {
        FatalError("Map file %s could not be read", path);
    }
    return bytes;
}

std::vector<std::uint8_t> ReadMapFile(const char* path, std::size_t size)
{
    std::vector<std::uint8_t> bytes = ReadWholeMapFile(path);
    if (bytes.size() != size) {
        FatalError("Map file %s holds %zu bytes, %zu expected", path, bytes.size(), size);
    }
    return bytes;
}

bool WritePlainFile(const std::string& path, std::span<const std::uint8_t> bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose stands first in the condition so that the file is closed even after a short write.
    // Its result counts too, because buffered bytes may fail to reach the disk only at that point.
    return std::fclose(file) == 0 && written;
}

bool ReadPlainFile(const std::string& path, std::vector<std::uint8_t>& bytes)
{
    bytes.clear();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return false;
    }
    std::uint8_t chunk[65536];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof(chunk), file)) > 0) {
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    // fread returns 0 both at the end and on an error; ferror tells them apart and must be asked
    // before fclose. After an error the vector keeps the chunks already read.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return !failed;
}

std::vector<std::uint8_t> EncodeBoundBoxes(std::span<const MapBox> boxes)
{
    // The loop stores 16 bytes for each box passed in, while the buffer has a fixed size, so
    // without this check one box too many would run past its end.
    CheckSize("The bounding box table", boxes.size() * kBoundBoxRecordSize, kBoundBoxFileSize);
    std::vector<std::uint8_t> bytes(kBoundBoxFileSize);
    std::uint8_t* at = bytes.data();
    for (const MapBox& box : boxes) {
        StoreI32(at, box.left);
        StoreI32(at + 4, box.top);
        StoreI32(at + 8, box.right);
        StoreI32(at + 12, box.bottom);
        at += kBoundBoxRecordSize;
    }
    return bytes;
}

std::vector<MapBox> DecodeBoundBoxes(std::span<const std::uint8_t> bytes)
{
    // The loop counts the 1004 boxes, not the input, so this check is what keeps the loads inside
    // the bytes.
    CheckSize("The bounding box file", bytes.size(), kBoundBoxFileSize);
    std::vector<MapBox> boxes(kBoundBoxCount);
    const std::uint8_t* at = bytes.data();
    for (MapBox& box : boxes) {
        box.left = LoadI32(at);
        box.top = LoadI32(at + 4);
        box.right = LoadI32(at + 8);
        box.bottom = LoadI32(at + 12);
        at += kBoundBoxRecordSize;
    }
    return boxes;
}

std::vector<std::uint8_t> EncodeIdGrid(std::span<const std::uint32_t> words)
{
    CheckSize("The id grid", words.size() * 4, kIdGridFileSize);
    std::vector<std::uint8_t> bytes(kIdGridFileSize);
    for (std::size_t i = 0; i < words.size(); ++i) {
        StoreU32(&bytes[i * 4], words[i]);
    }
    return bytes;
}

std::vector<std::uint32_t> DecodeIdGrid(std::span<const std::uint8_t> bytes)
{
    CheckSize("The id grid file", bytes.size(), kIdGridFileSize);
    std::vector<std::uint32_t> words(kIdGridWords);
    for (std::size_t i = 0; i < words.size(); ++i) {
        words[i] = LoadU32(&bytes[i * 4]);
    }
    return words;
}

std::vector<std::uint8_t> EncodeTileOffsetTable(int level, std::span<const std::uint32_t> offsets)
{
    const std::size_t size = GetTileOffsetTableSize(level);
    CheckSize("The tile offset table", offsets.size() * kTileOffsetEntrySize, size);
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        // A larger offset would silently lose its top byte: 0x1000005 would be stored as 5.
        if (offsets[i] > kLargestTileOffset) {
            FatalError("Tile %zu of zoom level %d lies at offset %u, beyond the 24 bits of the tile file", i, level,
                offsets[i]);
        }
        // Lowest byte first: offset 0x012345 becomes 45, 23, 01 in hex.
        bytes[i * 3] = static_cast<std::uint8_t>(offsets[i]);
        bytes[i * 3 + 1] = static_cast<std::uint8_t>(offsets[i] >> 8);
        bytes[i * 3 + 2] = static_cast<std::uint8_t>(offsets[i] >> 16);
    }
    return bytes;
}

std::vector<std::uint32_t> DecodeTileOffsetTable(int level, std::span<const std::uint8_t> bytes)
{
    const std::size_t size = GetTileOffsetTableSize(level);
    // Extra bytes are accepted here, unlike in the other decoders, because the table is only the
    // head of the tile file.
    if (bytes.size() < size) {
        FatalError("The tile file of zoom level %d holds %zu bytes, shorter than its %zu-byte offset table", level,
            bytes.size(), size);
    }
    std::vector<std::uint32_t> offsets(size / kTileOffsetEntrySize);
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        offsets[i] = static_cast<std::uint32_t>(bytes[i * 3]) | (static_cast<std::uint32_t>(bytes[i * 3 + 1]) << 8)
            | (static_cast<std::uint32_t>(bytes[i * 3 + 2]) << 16);
    }
    return offsets;
}

std::vector<std::uint16_t> DecodeTileIndex(std::span<const std::uint8_t> bytes)
{
    CheckSize("The tile index file", bytes.size(), kTileIndexFileSize);
    std::vector<std::uint16_t> entries(kTileIndexEntries);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i] = LoadU16(&bytes[i * 2]);
    }
    return entries;
}

std::vector<std::uint16_t> ReadTileIndex(std::int32_t textureWidth, std::int32_t textureHeight)
{
    constexpr const char* kName = "map/index.tbl";
    const std::vector<std::uint16_t> entries = DecodeTileIndex(ReadMapFile(kName, kTileIndexFileSize));
    const std::int32_t columns = textureWidth / 32;
    const std::int32_t rows = textureHeight / 32;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Entry 0x0203 names texture column 3, row 2.
        const std::int32_t column = entries[i] & 0xFF;
        const std::int32_t row = entries[i] >> 8;
        if (column >= columns || row >= rows) {
            // Entries run down each tile column, so dividing by the row count recovers the place:
            // entry 200 is column 1, row 12, as 200 = 1 * 188 + 12.
            FatalError("Map file %s: tile column %zu, row %zu names texture cell %d, %d outside the %d x %d cells of "
                       "map/tiles.bmp",
                kName, i / kTileRows, i % kTileRows, column, row, columns, rows);
        }
    }
    return entries;
}
