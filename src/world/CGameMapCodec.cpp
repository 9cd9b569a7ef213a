/** @file CGameMapCodec.cpp The map tile decoder: the tile files, the province under a map point, and the shaded pixels of a tile. */
#include "world/CGameMapCodec.h"

#include "data/ByteOrder.h"
#include "data/FatalError.h"
#include "world/CGameMapBase.h"
#include "world/CProvince.h"
#include "world/MapFiles.h"
#include "world/ProvinceTable.h"
#include "world/TileLight.h"

#include <algorithm>
#include <cstdio>

namespace {

// Decodes map tiles whose records hold a palette, a shape stream describing a quadtree, and packed
// palette indices and lights, one for each sample. ReadTile fills the palette and indices and sets
// the stream positions; a walk then uses up the shape bits and samples in stored order, so each
// walk needs a freshly read header. Squares are stored from bottom right to top left, because a
// square's light is spread between its own corner and those to its right and below. Drawing
// therefore fetches the neighbouring tiles' edge lights first. The point lookup keeps its last
// decoded tile until stale_ says that the shared buffers were overwritten.
constexpr std::size_t kLargestPalette = 256;
// Marks the final palette entry in its high byte; the other seven bits belong to the value.
constexpr std::uint8_t kLastEntryBit = 0x80;
/// Palette values above this are border codes; up to it, map ids.
constexpr std::uint32_t kLargestPlainValue = 1004;
// The river field's value for a border without a river.
constexpr std::int32_t kNoRiver = 15;
// Taken off a code's six-bit slot field, so field value 4 names palette entry 0.
constexpr std::int32_t kCodeSlotBias = 4;
// A code's lowest bit is subtracted from these, so a visible border becomes 1005 or 1004 and a
// hidden one 1007 or 1006.
constexpr std::int32_t kVisibleBorder = 1005;
constexpr std::int32_t kHiddenBorder = 1007;
constexpr std::int32_t kHiddenBit = 32;
/// Shade row table: entry 175 + light - shade is the colour row 47 + light - shade,
/// held within 4..127.
constexpr std::int32_t kRowTableBias = 175;
constexpr std::int32_t kLargestLight = 63;

std::int32_t WrapX(std::int32_t x)
{
    // The remainder keeps the sign of x, so -1 stays -1 and needs the map width added to become
    // 9471.
    x %= kMapWidth;
    return x < 0 ? x + kMapWidth : x;
}

void CheckZoom(std::int32_t zoom)
{
    if (zoom < 0 || zoom >= kTileLevelCount) {
        FatalError("Map zoom %d is not 0, 1 or 2", zoom);
    }
}

void TileFileName(std::int32_t level, char (&name)[32])
{
    std::snprintf(name, sizeof(name), "map\\lightmap%d.tbl", static_cast<int>(level + 1));
}

} // namespace

CGameMapCodec::CGameMapCodec()
{
    for (std::size_t i = 0; i < shadeRows_.size(); ++i) {
        const std::int32_t entry = static_cast<std::int32_t>(i);
        // Entry 175 gives row 47; entries up to 132 are all held at row 4.
        shadeRows_[i] = static_cast<std::uint8_t>(std::clamp(entry - 128, 4, kColourRows - 1));
    }
}

CGameMapCodec::~CGameMapCodec() = default;

// ---------------------------------------------------------------- files

void CGameMapCodec::LoadTileFiles()
{
    for (std::int32_t level = 0; level < kTileLevelCount; ++level) {
        LoadTileFile(level);
    }
}

void CGameMapCodec::LoadTileFile(std::int32_t level)
{
    CheckZoom(level);
    char name[32];
    TileFileName(level, name);
    const std::vector<std::uint8_t> bytes = ReadWholeMapFile(name);
    TileLevel& tiles = levels_[static_cast<std::size_t>(level)];
    tiles.offsets = DecodeTileOffsetTable(level, bytes);
    const std::size_t header = GetTileOffsetTableSize(level);
    if (bytes.size() < header + 4) {
        FatalError("Map file %s ends before its data size", name);
    }
    const std::uint32_t size = LoadU32(&bytes[header]);
    // The size field must match the rest of the file exactly, so a cut or overlong file stops here
    // instead of failing at some tile later.
    if (bytes.size() - header - 4 != size) {
        FatalError("Map file %s holds %zu bytes of tile records, its data size says %u", name,
            bytes.size() - header - 4, size);
    }
    tiles.data.assign(bytes.begin() + static_cast<std::ptrdiff_t>(header + 4), bytes.end());
    // A count of 0 marks a layout as not measured yet. Layouts and edges remembered from an
    // earlier load describe other records and must go with them.
    tiles.layouts.assign(tiles.offsets.size(), TileLayout{});
    tiles.edges.assign(tiles.offsets.size(), TileEdges{});
    stale_ = true;
}

void CGameMapCodec::CheckTileRecords()
{
    for (std::int32_t level = 0; level < kTileLevelCount; ++level) {
        const TileLevel& tiles = levels_[static_cast<std::size_t>(level)];
        for (std::size_t tile = 0; tile < tiles.offsets.size(); ++tile) {
            // Reading a tile whole resolves its border codes, so the province list must be loaded
            // by now. It also leaves each tile's layout measured for later reads.
            if (const char* fault = ReadTile(level, tile, TileUse::kWhole)) {
                FailTile(level, tile, fault);
            }
        }
    }
    stale_ = true;
}

void CGameMapCodec::LoadIdGrid()
{
    idGrid_ = DecodeIdGrid(ReadMapFile("map\\idgrid.tbl", kIdGridFileSize));
}

void CGameMapCodec::FreeTileFiles()
{
    for (TileLevel& tiles : levels_) {
        // Empties the offsets as well, which is what IsLevelLoaded goes by.
        tiles = TileLevel{};
    }
    // The last header pointed into the freed records.
    count_ = 0;
    // Sends the next lookup past its kept tile to the level test, which then answers 0.
    stale_ = true;
}

bool CGameMapCodec::IsLevelLoaded(std::int32_t level) const
{
    return level >= 0 && level < kTileLevelCount && !levels_[static_cast<std::size_t>(level)].offsets.empty();
}

// ---------------------------------------------------------------- the tile header

void CGameMapCodec::FailTile(std::int32_t level, std::size_t tile, const char* fault) const
{
    char name[32];
    TileFileName(level, name);
    // Tiles are numbered row by row, so the remainder is the column and the quotient the row.
    const std::size_t columns = static_cast<std::size_t>(GetTileGridColumns(level));
    FatalError("Map file %s: tile column %zu, row %zu: %s", name, tile % columns, tile / columns, fault);
}

void CGameMapCodec::DecodeTileHeader(std::int32_t x, std::int32_t y, std::int32_t zoom)
{
    ReadHeader(x, y, zoom, TileUse::kWhole);
}

std::size_t CGameMapCodec::TileAt(std::int32_t x, std::int32_t y, std::int32_t zoom) const
{
    CheckZoom(zoom);
    // No wrapping here: callers bring x into 0..9471 themselves.
    if (x < 0 || x >= kMapWidth || y < 0 || y >= kMapHeight) {
        FatalError("Map point (%d, %d) lies outside the map", x, y);
    }
    if (!IsLevelLoaded(zoom)) {
        FatalError("The map tiles of zoom %d are not loaded", zoom);
    }
    // At zoom 1 the point (200, 70) is (100, 35) in tile pixels, so column 3 of row 1.
    const std::size_t column = static_cast<std::size_t>((x >> zoom) >> 5);
    const std::size_t row = static_cast<std::size_t>((y >> zoom) >> 5);
    return row * static_cast<std::size_t>(GetTileGridColumns(zoom)) + column;
}

void CGameMapCodec::ReadHeader(std::int32_t x, std::int32_t y, std::int32_t zoom, TileUse use)
{
    const std::size_t tile = TileAt(x, y, zoom);
    // Whatever the lookup kept is overwritten from here on.
    stale_ = true;
    if (const char* fault = ReadTile(zoom, tile, use)) {
        FailTile(zoom, tile, fault);
    }
}

// Answers null on success, else the fault's text, to which the callers add the tile's place
// through FailTile.
const char* CGameMapCodec::ReadTile(std::int32_t level, std::size_t tile, TileUse use)
{
    TileLevel& tiles = levels_[static_cast<std::size_t>(level)];
    const std::uint32_t offset = tiles.offsets[tile];
    if (offset >= tiles.data.size()) {
        return "its offset lies past the data block";
    }
    // The record's own length is not stored, so the span runs to the end of the data block and the
    // stream checks are made against that.
    const std::span<const std::uint8_t> record = std::span<const std::uint8_t>(tiles.data).subspan(offset);
    std::size_t at = 0;
    if (const char* fault = ReadPalette(record, at)) {
        return fault;
    }
    // Resolved in ascending order, since a code refers back to an entry before it. Reading for
    // light alone skips this, as the lights do not depend on provinces.
    for (std::size_t entry = 0; entry < paletteCount_ && use == TileUse::kWhole; ++entry) {
        if (palette_[entry] > kLargestPlainValue) {
            if (const char* fault = ResolveBorderCode(entry)) {
                return fault;
            }
        }
    }
    return UnpackStreams(record, at, use, tiles.layouts[tile]);
}

const char* CGameMapCodec::ReadPalette(std::span<const std::uint8_t> record, std::size_t& at)
{
    paletteCount_ = 0;
    for (bool last = false; !last; at += 2) {
        // Tested before the store, so a 257th entry is reported and not written past the array.
        if (paletteCount_ == kLargestPalette) {
            return "its palette holds more than 256 entries";
        }
        if (at + 1 >= record.size()) {
            return "its palette runs past the data block";
        }
        // Low byte first, 15 bits: the bytes EB 83 (hex) are 1003 and the last entry. On return
        // `at` stands just behind that entry, where the shape stream starts.
        palette_[paletteCount_++] = static_cast<std::uint16_t>(record[at] | ((record[at + 1] & 0x7F) << 8));
        last = (record[at + 1] & kLastEntryBit) != 0;
    }
    return nullptr;
}

const char* CGameMapCodec::ResolveBorderCode(std::size_t entry)
{
    const std::uint32_t code = palette_[entry];
    // Bit 0 picks the border's variant, bits 1..4 the neighbour, 5..8 the river and 9..14 the
    // slot. Code 3045 is thus slot 5 - 4 = 1, river 15 (none), neighbour 2, variant 1.
    const std::int32_t slot = static_cast<std::int32_t>((code >> 9) & 63) - kCodeSlotBias;
    if (slot < 0 || static_cast<std::size_t>(slot) >= entry) {
        return "a border code names a palette entry that does not come before it";
    }
    // An earlier border code is resolved already; only a plain province is a side.
    const std::int32_t p = palette_[static_cast<std::size_t>(slot)];
    if (p < 1 || p >= kProvinceCount) {
        return "a border code's province is no province 1..1003";
    }
    const CProvince* side = GetProvince(p);
    if (side == nullptr) {
        return "a border code is read before the province list has loaded";
    }
    const std::vector<AdjacencyRecord>& neighbours = side->GetNeighbours();
    const std::size_t n = (code >> 1) & 15;
    const std::int32_t m = static_cast<std::int32_t>((code >> 5) & 15);
    // The river field counts from behind the province's extra neighbours, while the neighbour
    // field counts from the list's start.
    const std::size_t river = static_cast<std::size_t>(m + side->GetExtraNeighbourCount());
    if (n >= neighbours.size()) {
        return "a border code's neighbour lies past its province's neighbours";
    }
    if (m != kNoRiver && river >= neighbours.size()) {
        return "a border code's river lies past its province's neighbours";
    }
    const CProvince* other = GetProvince(static_cast<std::int32_t>(neighbours[n].neighbour));
    // What the pixel shows when both sides have the same owner: the province itself, or the id in
    // the river's record when there is one.
    const std::int32_t ownSide = m == kNoRiver ? p : static_cast<std::int32_t>(neighbours[river].neighbour);
    const std::int32_t border =
        (side->IsVisible() ? kVisibleBorder : kHiddenBorder) - static_cast<std::int32_t>(code & 1);
    // The answer depends on the owners and the visibility at this moment; a palette already read
    // keeps the older one until its header is read again. For code 3045 between two owners it is
    // 1004 if the province is visible, else 1006.
    palette_[entry] = static_cast<std::uint16_t>(side->GetOwner() == other->GetOwner() ? ownSide : border);
    return nullptr;
}

bool CGameMapCodec::TakeBit()
{
    // Bits are taken lowest first. There is no end test here: the walks rely on UnpackStreams
    // having measured the whole shape within the record.
    const bool bit = (shape_[byteOffset_] & mask_) != 0;
    if (mask_ == 0x80) {
        ++byteOffset_;
        mask_ = 1;
    } else {
        mask_ = static_cast<std::uint8_t>(mask_ << 1);
    }
    return bit;
}

// Counts the samples by running through the shape once. A 0 bit is an undivided square with one
// sample; a 1 bit divides it into four, which at level 1 are single pixels without bits of their
// own. A root bit of 1 followed by four 0 bits therefore makes 4 samples.
bool CGameMapCodec::CountSamples(std::int32_t level, std::size_t available)
{
    // Tested before each bit, so a damaged stream ends the count instead of reading beyond the
    // record.
    if (byteOffset_ >= available) {
        return false;
    }
    if (!TakeBit()) {
        ++count_;
        return true;
    }
    if (level == 1) {
        count_ += 4;
        return true;
    }
    for (int child = 0; child < 4; ++child) {
        if (!CountSamples(level - 1, available)) {
            return false;
        }
    }
    return true;
}

const char* CGameMapCodec::UnpackStreams(std::span<const std::uint8_t> record, std::size_t shapeStart, TileUse use,
    TileLayout& layout)
{
    shape_ = record.data() + shapeStart;
    byteOffset_ = 0;
    mask_ = 1;
    // Zero means unmeasured, as a readable shape has at least one sample. Later reads of the tile
    // skip the count.
    count_ = layout.count;
    std::size_t indexStart = layout.indexStart;
    if (count_ == 0) {
        if (!CountSamples(kRootLevel, record.size() - shapeStart)) {
            return "its shape stream runs past the data block";
        }
        // The indices start on a whole byte. Five shape bits leave the mask above 1 and add a
        // byte; exactly eight have already moved byteOffset_ on.
        indexStart = shapeStart + byteOffset_ + (mask_ > 1 ? 1 : 0);
        // Both fit 16 bits: a 32 x 32 tile has at most 1024 samples, and at most 512 palette bytes
        // and 43 shape bytes precede its indices.
        layout = {static_cast<std::uint16_t>(count_), static_cast<std::uint16_t>(indexStart)};
    }
    const int width = GetTileIndexWidth(paletteCount_);
    const std::size_t indexBytes = (count_ * static_cast<std::size_t>(width) + 7) / 8;
    // Lights are packed four to three bytes, in whole groups: 10 samples take 9 bytes, and their
    // indices at 2 bits each take 3.
    const std::size_t lightBytes = (count_ + 3) / 4 * 3;
    if (indexStart + indexBytes + lightBytes > record.size()) {
        return "its index or light stream runs past the data block";
    }
    if (use == TileUse::kWhole) {
        const std::uint8_t* packed = record.data() + indexStart;
        const std::uint32_t widthMask = (1U << width) - 1;
        std::uint32_t largest = 0;
        for (std::size_t i = 0; i < count_; ++i) {
            // Widths of 1, 2, 4 and 8 bits never cross a byte.
            const std::size_t bit = i * static_cast<std::size_t>(width);
            const std::uint32_t index = (static_cast<std::uint32_t>(packed[bit / 8]) >> (bit % 8)) & widthMask;
            largest = std::max(largest, index);
            indices_[i] = static_cast<std::uint8_t>(index);
        }
        // One test after the loop covers each index, and the walks then use them on the palette
        // and the looks without checking.
        if (largest >= paletteCount_) {
            return "a palette index lies past its palette";
        }
    }
    // Points into the level's data, so it holds until that level is loaded again or freed.
    lightStream_ = record.data() + indexStart + indexBytes;
    // Back to the first shape bit and the first sample, where a walk has to start.
    byteOffset_ = 0;
    mask_ = 1;
    cursor_ = 0;
    return nullptr;
}

// ---------------------------------------------------------------- the walks

void CGameMapCodec::SkipSubtree(std::int32_t level)
{
    // The streams cannot be entered in the middle, so a square that is not wanted still has its
    // bits taken and its samples counted off.
    if (!TakeBit()) {
        ++cursor_;
    } else if (level == 1) {
        cursor_ += 4;
    } else {
        for (int child = 0; child < 4; ++child) {
            SkipSubtree(level - 1);
        }
    }
}

void CGameMapCodec::DecodeCornerLight()
{
    // The last sample is the tile's top left one. Read from the tile diagonally below, it is the
    // bottom right corner light of the tile being drawn.
    light_[Grid(kTileSide, kTileSide)] = count_ > 0 ? LightAt(count_ - 1) : 0;
}

void CGameMapCodec::DecodeBottomEdge(std::int32_t level)
{
    // Walks the tile below and keeps its top row, which becomes row 32 of the light grid.
    WalkBottomEdge(0, level);
}

void CGameMapCodec::WalkBottomEdge(std::int32_t x, std::int32_t level)
{
    std::uint8_t* edge = &light_[Grid(0, kTileSide)];
    if (!TakeBit()) {
        const std::int32_t top = LightAt(cursor_++) << 24;
        // Runs from this square's light toward the one already written to its right, so the corner
        // light must be in place before the walk. From 10 to 18 over four pixels gives 10, 12, 14,
        // 16.
        const std::int32_t step = ((edge[x + (1 << level)] << 24) - top) >> level;
        for (std::int32_t j = 0; j < (1 << level); ++j) {
            edge[x + j] = static_cast<std::uint8_t>((top + j * step) >> 24);
        }
        return;
    }
    if (level == 1) {
        // Of the four pixels in stored order, the third is the top right and the fourth the top
        // left.
        edge[x + 1] = LightAt(cursor_ + 2);
        edge[x] = LightAt(cursor_ + 3);
        cursor_ += 4;
        return;
    }
    const std::int32_t half = 1 << (level - 1);
    // The two lower quarters come first and do not touch the top row.
    SkipSubtree(level - 1);
    SkipSubtree(level - 1);
    WalkBottomEdge(x + half, level - 1);
    WalkBottomEdge(x, level - 1);
}

void CGameMapCodec::DecodeRightEdge(std::int32_t level)
{
    // Walks the tile to the right and keeps its left column, which becomes column 32 of the light
    // grid.
    WalkRightEdge(0, level);
}

void CGameMapCodec::WalkRightEdge(std::int32_t y, std::int32_t level)
{
    const auto edge = [this](std::int32_t row) -> std::uint8_t& { return light_[Grid(kTileSide, row)]; };
    if (!TakeBit()) {
        const std::int32_t top = LightAt(cursor_++) << 24;
        const std::int32_t step = ((edge(y + (1 << level)) << 24) - top) >> level;
        for (std::int32_t j = 0; j < (1 << level); ++j) {
            edge(y + j) = static_cast<std::uint8_t>((top + j * step) >> 24);
        }
        return;
    }
    if (level == 1) {
        // The second pixel is the bottom left and the fourth the top left, the two on the left
        // side.
        edge(y + 1) = LightAt(cursor_ + 1);
        edge(y) = LightAt(cursor_ + 3);
        cursor_ += 4;
        return;
    }
    const std::int32_t half = 1 << (level - 1);
    // Right and left quarters alternate in the stream, so each right one is passed over before the
    // left one beside it is walked, from the bottom up.
    SkipSubtree(level - 1);
    WalkRightEdge(y + half, level - 1);
    SkipSubtree(level - 1);
    WalkRightEdge(y, level - 1);
}

void CGameMapCodec::FillOffMapEdges()
{
    // Fills the corner too, from which the right edge's walk then starts.
    light_.fill(kOffMapLight);
    indexGrid_.fill(0);
}

void CGameMapCodec::SetDestination(std::uint16_t* pixels, std::int32_t pitch)
{
    destination_ = pixels;
    // The pitch is in bytes; the drawing halves it to step in 16-bit pixels.
    pitch_ = pitch;
}

void CGameMapCodec::DecodeTile(std::int32_t x, std::int32_t y, std::int32_t, std::int32_t, std::int32_t level)
{
    if (colourTable_ == nullptr || destination_ == nullptr) {
        FatalError("A map tile is decoded before its colour table and destination are set");
    }
    // Works out each palette entry's colours once, so a sample costs one table read. This needs
    // the whole header, with border codes resolved to ids.
    for (std::size_t entry = 0; entry < paletteCount_; ++entry) {
        const CProvince* province = GetProvince(palette_[entry]);
        if (province == nullptr) {
            FatalError("A map tile is decoded before the province table exists");
        }
        EntryLook& look = looks_[entry];
        look.column = province->GetMapColour() & (kColourColumns - 1);
        const std::int32_t shade = province->GetMapShade();
        // Shade 0 gives entry 175, row 47, and shade 31 gives entry 144, row 16. The clamp leaves
        // room for the 63 lights above the base.
        const std::int32_t rowBase =
            std::clamp(kRowTableBias - shade, 0, static_cast<std::int32_t>(shadeRows_.size()) - 1 - kLargestLight);
        look.shade = static_cast<std::uint8_t>(shade + (look.column & kHiddenBit));
        // A province's shade (0..31) leaves every light's row unclamped: light l takes the
        // row l after light 0's, which is held so that light 63's stays in the table.
        const std::int32_t firstRow = std::min<std::int32_t>(shadeRows_[static_cast<std::size_t>(rowBase)],
                                                             kColourRows - 1 - kLargestLight);
        look.lightColours = colourTable_ + firstRow * kColourColumns + look.column;
    }
    WalkTile(x, y, level);
}

void CGameMapCodec::PutSample(std::int32_t a, std::int32_t b, std::uint8_t index, std::uint8_t light)
{
    // A single pixel needs no spreading: it shows its own light and leaves it in the grid for the
    // squares above and to the left.
    const EntryLook& look = looks_[index];
    light_[Grid(a, b)] = light;
    indexGrid_[Grid(a, b)] = index;
    destination_[a + b * (pitch_ / 2)] = GetColour(look, light);
}

void CGameMapCodec::WalkTile(std::int32_t x, std::int32_t y, std::int32_t level)
{
    if (TakeBit()) {
        if (level == 1) {
            // Stored order is bottom right, bottom left, top right, top left, the same as for the
            // quarters below.
            PutSample(x + 1, y + 1, indices_[cursor_], LightAt(cursor_));
            PutSample(x, y + 1, indices_[cursor_ + 1], LightAt(cursor_ + 1));
            PutSample(x + 1, y, indices_[cursor_ + 2], LightAt(cursor_ + 2));
            PutSample(x, y, indices_[cursor_ + 3], LightAt(cursor_ + 3));
            cursor_ += 4;
            return;
        }
        const std::int32_t half = 1 << (level - 1);
        // Right and lower quarters go first, because the others read their corner lights from the
        // grid.
        WalkTile(x + half, y + half, level - 1);
        WalkTile(x, y + half, level - 1);
        WalkTile(x + half, y, level - 1);
        WalkTile(x, y, level - 1);
        return;
    }
    const std::uint8_t index = indices_[cursor_];
    const std::int32_t topLeft = LightAt(cursor_++);
    const std::int32_t side = 1 << level;
    // For squares at the tile's right or lower side these corners lie in column or row 32, which
    // the neighbours' edges must have filled beforehand.
    const std::int32_t topRight = light_[Grid(x + side, y)];
    const std::int32_t bottomLeft = light_[Grid(x, y + side)];
    const std::int32_t bottomRight = light_[Grid(x + side, y + side)];
    const EntryLook look = looks_[index];
    const std::ptrdiff_t pitch = pitch_ / 2;
    std::uint16_t* pixels = destination_ + x + y * pitch;
    if (topLeft == topRight && topLeft == bottomLeft && topLeft == bottomRight) {
        // Evenly lit, as open water mostly is: every sample takes the corners' light.
        const std::uint16_t colour = GetColour(look, static_cast<std::uint8_t>(topLeft));
        for (std::int32_t k = 0; k < side; ++k, pixels += pitch) {
            // The top row and the left column are enough, as no other square reads a light from
            // the inside of this one.
            light_[Grid(x + k, y)] = static_cast<std::uint8_t>(topLeft);
            light_[Grid(x, y + k)] = static_cast<std::uint8_t>(topLeft);
            std::fill_n(&indexGrid_[Grid(x, y + k)], side, index);
            std::fill_n(pixels, side, colour);
        }
        return;
    }
    constexpr std::int32_t kHalf = 0x8000;
    // The grid keeps its top row and left column running straight from its corner to the
    // next, which the squares above and to the left read as their corners.
    const std::int32_t acrossStep = ((topRight - topLeft) * 65536) >> level;
    const std::int32_t downStep = ((bottomLeft - topLeft) * 65536) >> level;
    for (std::int32_t j = 0; j < side; ++j) {
        light_[Grid(x + j, y)] = static_cast<std::uint8_t>((topLeft * 65536 + kHalf + j * acrossStep) >> 16);
        light_[Grid(x, y + j)] = static_cast<std::uint8_t>((topLeft * 65536 + kHalf + j * downStep) >> 16);
    }
    for (std::int32_t k = 0; k < side; ++k) {
        std::fill_n(&indexGrid_[Grid(x, y + k)], side, index);
    }
    // The leaf's own samples take the drawing's spread of its corners. Locals, since the
    // byte grids' stores could otherwise alias every field.
    const std::uint16_t* colours = look.lightColours;
    SpreadLeafLight(topLeft, topRight, bottomLeft, bottomRight, level,
        [pixels, pitch, colours](std::int32_t column, std::int32_t row, std::uint8_t light) {
            pixels[row * pitch + column] = colours[light * kColourColumns];
        });
}

void CGameMapCodec::DecodeTileIndices(std::int32_t level)
{
    WalkIndices(0, 0, level);
}

void CGameMapCodec::WalkIndices(std::int32_t x, std::int32_t y, std::int32_t level)
{
    // Takes the shape in the same order as WalkTile but leaves the lights alone, so a lookup needs
    // neither edges, colour table nor destination.
    if (!TakeBit()) {
        const std::uint8_t index = indices_[cursor_++];
        for (std::int32_t k = 0; k < (1 << level); ++k) {
            std::fill_n(&indexGrid_[Grid(x, y + k)], 1 << level, index);
        }
        return;
    }
    if (level == 1) {
        indexGrid_[Grid(x + 1, y + 1)] = indices_[cursor_];
        indexGrid_[Grid(x, y + 1)] = indices_[cursor_ + 1];
        indexGrid_[Grid(x + 1, y)] = indices_[cursor_ + 2];
        indexGrid_[Grid(x, y)] = indices_[cursor_ + 3];
        cursor_ += 4;
        return;
    }
    const std::int32_t half = 1 << (level - 1);
    WalkIndices(x + half, y + half, level - 1);
    WalkIndices(x, y + half, level - 1);
    WalkIndices(x + half, y, level - 1);
    WalkIndices(x, y, level - 1);
}

void CGameMapCodec::DecodeEdges(std::int32_t x, std::int32_t y, std::int32_t zoom)
{
    const std::int32_t span = kTileSide << zoom;
    // The tile east of the last column is the first one: at zoom 0, 9440 + 32 comes to 0.
    const std::int32_t right = (x + span) % kMapWidth;
    if (y + span < kMapHeight) {
        // The corner has to come first, since both the bottom and the right edge run toward it.
        ReadHeader(right, y + span, zoom, TileUse::kLight);
        DecodeCornerLight();
        ReadHeader(x, y + span, zoom, TileUse::kLight);
        DecodeBottomEdge();
    } else {
        FillOffMapEdges();
    }
    // Needed in the last row as well, since a tile has an eastern neighbour everywhere.
    ReadHeader(right, y, zoom, TileUse::kLight);
    DecodeRightEdge();
}

void CGameMapCodec::DecodeTileAt(std::int32_t x, std::int32_t y, std::int32_t zoom, std::uint16_t* pixels,
    std::int32_t pitch)
{
    TileEdges& edges = levels_[static_cast<std::size_t>(zoom)].edges[TileAt(x, y, zoom)];
    // Edge lights come from the files alone, not from owners or colours, so they are kept until
    // the level is loaded again. This spares reading three neighbours at each redraw.
    if (!edges.known) {
        DecodeEdges(x, y, zoom);
        for (std::int32_t i = 0; i < kTileSide; ++i) {
            edges.bottom[static_cast<std::size_t>(i)] = light_[Grid(i, kTileSide)];
            edges.right[static_cast<std::size_t>(i)] = light_[Grid(kTileSide, i)];
        }
        edges.corner = light_[Grid(kTileSide, kTileSide)];
        edges.known = true;
    } else {
        // The light grid is shared by all tiles and still holds the last one's values, so the kept
        // edges are put back.
        for (std::int32_t i = 0; i < kTileSide; ++i) {
            light_[Grid(i, kTileSide)] = edges.bottom[static_cast<std::size_t>(i)];
            light_[Grid(kTileSide, i)] = edges.right[static_cast<std::size_t>(i)];
        }
        light_[Grid(kTileSide, kTileSide)] = edges.corner;
    }
    // Comes after the edges, whose reading replaces the palette, the streams and the position with
    // those of the neighbours.
    DecodeTileHeader(x, y, zoom);
    SetDestination(pixels, pitch);
    DecodeTile(0, 0, 0, 0);
}

// ---------------------------------------------------------------- the point lookup

std::int32_t CGameMapCodec::GetIdAt(std::int32_t x, std::int32_t y, std::int32_t zoom)
{
    CheckZoom(zoom);
    const std::int32_t span = kTileSide << zoom;
    const std::int32_t mask = ~(span - 1);
    // Same tile at the same zoom as the last lookup. The mask also works for x west of the seam,
    // since the map is a whole number of tiles wide.
    const bool cached = (x & mask) == (cachedX_ & mask) && (y & mask) == (cachedY_ & mask) && zoom == cachedZoom_;
    if (!cached || stale_) {
        if (y < 1 || y >= kMapHeight || !IsLevelLoaded(zoom)) {
            return 0;
        }
        // Sets stale_ again on its way, so the flag is cleared only after the indices are decoded.
        DecodeTileHeader(WrapX(x), y, zoom);
        DecodeTileIndices();
        cachedX_ = x;
        cachedY_ = y;
        cachedZoom_ = zoom;
        stale_ = false;
    }
    // At zoom 1, x 200 is 200 & 63 = 8, halved to column 4 of the tile. The answer can be a border
    // id from 1004 to 1007 as well as a province.
    return palette_[indexGrid_[Grid((x & (span - 1)) >> zoom, (y & (span - 1)) >> zoom)]];
}

std::int32_t CGameMapCodec::GetProvinceIdAt(std::int32_t x, std::int32_t y)
{
    // As unsigned numbers negative coordinates are huge, so one comparison covers both ends.
    // Unlike GetIdAt, this does not wrap x round the seam.
    if (static_cast<std::uint32_t>(x) >= static_cast<std::uint32_t>(kMapWidth)
        || static_cast<std::uint32_t>(y) >= static_cast<std::uint32_t>(kMapHeight)) {
        return 0;
    }
    return GetIdAt(x, y, CGameMapBase::GetMapZoom());
}

CGameMapCodec& GetGameMapCodec()
{
    // One decoder for the whole process, built at first use; its buffers are shared, so drawing a
    // tile makes the next lookup decode again.
    static CGameMapCodec codec;
    return codec;
}

std::int32_t GetProvinceIdAt(std::int32_t x, std::int32_t y)
{
    return GetGameMapCodec().GetProvinceIdAt(x, y);
}
