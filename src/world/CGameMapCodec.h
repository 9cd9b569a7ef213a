/** @file CGameMapCodec.h The map tile decoder: the tile files, the province under a map point, and the shaded pixels of a tile. */
#pragma once

#include "world/CGameMapProvince.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

/// Loads the three tile files and the spatial grid, and decodes one tile record at a
/// time into shared buffers: a light grid and an index grid, whose palette entries give
/// each sample its map id and shade. Two users share those buffers: the point lookup (GetIdAt), which keeps
/// the last tile it decoded until the buffers are marked stale, and the map drawing,
/// which decodes every tile it renders into a 16-bit surface and marks the buffers
/// stale after each pass. Neither may interleave with the other inside a tile.
///
/// While decoding, every border code becomes a province id (both sides have one owner)
/// or a border pseudo-province 1004..1007 (owners differ), so that borders appear only
/// between owners.
///
/// Tile records are checked once the province list has loaded (CheckTileRecords), and
/// each tile again as its header is decoded, so that no record read outside its
/// block or the palette.
class CGameMapCodec : public CGameMapProvince {
public:
    static constexpr std::int32_t kTileSide = 32;
    /// Samples a row in every shared grid (the light grid uses columns and rows 0..32).
    static constexpr std::int32_t kGridPitch = 64;
    /// The root square of a tile: level 5, side 32.
    static constexpr std::int32_t kRootLevel = 5;
    /// The map colour table the pixels come from: 128 shade rows of 64 colour columns,
    /// entry row * 64 + column.
    static constexpr std::int32_t kColourRows = 128;
    static constexpr std::int32_t kColourColumns = 64;
    /// The light of samples below the map's last row.
    static constexpr std::uint8_t kOffMapLight = 6;

    CGameMapCodec();
    ~CGameMapCodec() override;

    CGameMapCodec(const CGameMapCodec&) = delete;
    CGameMapCodec& operator=(const CGameMapCodec&) = delete;

    // ------------------------------------------------------------ files

    /// Loads map\lightmap1.tbl .. lightmap3.tbl (zoom levels 0..2) and marks the point
    /// lookup stale. A missing file, or one whose size is not its offset table, the data
    /// size and that many bytes, is fatal.
    void LoadTileFiles();
    /// Loads the tile file of one zoom level 0..2.
    void LoadTileFile(std::int32_t level);
    /// Checks every record of every loaded level against the province table, which must
    /// hold the province list with its neighbours: each tile's offset and streams lie in
    /// the data block, its palette has at most 256 entries, its indices lie in the
    /// palette, and each border code names as its province an earlier plain entry
    /// 1..1003 whose neighbour list holds the code's neighbour and river positions. The
    /// first bad tile is a fatal data error naming the file and the tile.
    void CheckTileRecords();
    /// Loads map\idgrid.tbl into the spatial grid; fatal when it is missing or short.
    void LoadIdGrid();
    /// Frees the tile files (shutdown); lookups then find no province.
    void FreeTileFiles();
    /// The spatial grid as loaded: 10240 words.
    const std::vector<std::uint32_t>& GetIdGrid() const { return idGrid_; }
    /// A level's tile file has been loaded.
    bool IsLevelLoaded(std::int32_t level) const;

    // ------------------------------------------------------------ the drawing

    /// The colour table the pixels are taken from (kColourRows x kColourColumns entries,
    /// not owned); it must be set before the first DecodeTile.
    void SetColourTable(const std::uint16_t* table) { colourTable_ = table; }
    /// Where DecodeTile writes: the first pixel of the tile in the target surface and
    /// the bytes a row of that surface takes.
    void SetDestination(std::uint16_t* pixels, std::int32_t pitch);

    /// Prepares the tile holding map point (x, y) at a zoom for one of the walks below:
    /// x in 0..9471, y in 0..6015, zoom 0..2; its level must be loaded. A bad record is a
    /// fatal data error naming the file and the tile.
    void DecodeTileHeader(std::int32_t x, std::int32_t y, std::int32_t zoom);
    /// After the header of the tile below and to the right: its upper-left light becomes
    /// light grid sample (32, 32).
    void DecodeCornerLight();
    /// After the header of the tile below: its top row of light becomes light grid row 32.
    void DecodeBottomEdge(std::int32_t level = kRootLevel);
    /// After the header of the tile to the right: its left column of light becomes
    /// light grid column 32.
    void DecodeRightEdge(std::int32_t level = kRootLevel);
    /// In place of the corner and the bottom edge for a tile whose lower neighbour lies
    /// below the map: every light grid sample becomes 6 and every index 0.
    void FillOffMapEdges();
    /// After the header of the tile itself: every sample's light, id, shade and pixel.
    /// (x, y) is the square in the tile, (dx, dy) its place at the destination, which
    /// addressing does not use: samples go to destination + a + b * pitch / 2.
    void DecodeTile(std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy, std::int32_t level = kRootLevel);
    /// After a header: the palette index of every sample into the index grid.
    void DecodeTileIndices(std::int32_t level = kRootLevel);
    /// The sequence the drawing runs for one tile at map point (x, y) of a zoom (x in
    /// 0..9471, y in 0..6015): the corner and the bottom edge from the tile below (or
    /// the off-map fill for the map's last tile row), the right edge from the tile to the
    /// right (x wrapping), then the tile itself into the 32 x 32 pixels at `pixels`,
    /// rows `pitch` bytes apart.
    void DecodeTileAt(std::int32_t x, std::int32_t y, std::int32_t zoom, std::uint16_t* pixels, std::int32_t pitch);

    /// The resolved palette entry of each sample of the last decoded tile.
    std::uint8_t GetPixelEntry(std::int32_t column, std::int32_t row) const { return indexGrid_[Grid(column, row)]; }
    /// The resolved map id of each sample of the last decoded tile.
    std::uint16_t GetPixelId(std::int32_t column, std::int32_t row) const { return palette_[GetPixelEntry(column, row)]; }
    /// Each sample's province shade, plus 32 when the province is hidden.
    std::uint8_t GetPixelShade(std::int32_t column, std::int32_t row) const
    {
        return GetEntryShade(GetPixelEntry(column, row));
    }
    /// The shade of the samples of a palette entry of the last decoded tile.
    std::uint8_t GetEntryShade(std::size_t entry) const { return looks_[entry].shade; }
    /// The light grid: the tile's samples 0..31 and the edges at 32.
    std::uint8_t GetLight(std::int32_t column, std::int32_t row) const { return light_[Grid(column, row)]; }
    /// The resolved palette of the last decoded tile.
    std::span<const std::uint16_t> GetResolvedPalette() const { return {palette_.data(), paletteCount_}; }

    // ------------------------------------------------------------ the point lookup

    /// The resolved map id of the sample holding map point (x, y) at a zoom 0..2; x wraps,
    /// y outside 1..6015 gives 0. A point in the tile of the last lookup reuses its
    /// decode while the buffers are not stale; 0 while the level is not loaded.
    std::int32_t GetIdAt(std::int32_t x, std::int32_t y, std::int32_t zoom);
    /// 0 off the map (x outside 0..9471, y outside 0..6015); else GetIdAt at the map's
    /// current zoom.
    std::int32_t GetProvinceIdAt(std::int32_t x, std::int32_t y);
    /// The shared buffers no longer hold the lookup's tile: the drawing used them.
    void MarkStale() { stale_ = true; }
    bool IsStale() const { return stale_; }

private:
    /// Where a record's streams lie, found by its first shape walk: the records never
    /// change, and the drawing reads each tile's header four times.
    struct TileLayout {
        std::uint16_t count = 0;      ///< indices and light values; 0 until walked
        std::uint16_t indexStart = 0; ///< from the record's start
    };
    /// The light a tile takes from its neighbours to the right, below and below right:
    /// the light grid's column 32, row 32 and their corner. It follows from the records
    /// alone, so the drawing reads the three neighbours once.
    struct TileEdges {
        std::array<std::uint8_t, kTileSide> bottom {};
        std::array<std::uint8_t, kTileSide> right {};
        std::uint8_t corner = 0;
        bool known = false;
    };
    struct TileLevel {
        std::vector<std::uint32_t> offsets; ///< record offset of each tile, row by row
        std::vector<std::uint8_t> data;     ///< the data block
        std::vector<TileLayout> layouts;    ///< of each tile
        std::vector<TileEdges> edges;       ///< of each tile
    };
    /// The province colour fields of a resolved palette entry.
    struct EntryLook {
        std::int32_t column = 0;  ///< colour-table column 0..63
        std::uint8_t shade = 0;   ///< the pixel shade grid's value
        /// The colour of light 0; light l's lies kColourColumns entries a light on.
        const std::uint16_t* lightColours = nullptr;
    };

    static constexpr std::size_t Grid(std::int32_t column, std::int32_t row)
    {
        return static_cast<std::size_t>(row * kGridPitch + column);
    }
    /// What a header is read for: the whole tile, or only the light of its edges, which
    /// needs neither the owners of its borders nor its indices.
    enum class TileUse { kWhole, kLight };
    void ReadHeader(std::int32_t x, std::int32_t y, std::int32_t zoom, TileUse use);
    /// The tile of a map point at a loaded zoom; fatal for a point off the map.
    std::size_t TileAt(std::int32_t x, std::int32_t y, std::int32_t zoom) const;
    /// The corner, the bottom and the right edge of the light grid for the tile at map
    /// point (x, y), read from its neighbours (or the off-map light below the last row).
    void DecodeEdges(std::int32_t x, std::int32_t y, std::int32_t zoom);
    /// Reads the record of a tile of a loaded level into the header state; the fault
    /// found, or null.
    const char* ReadTile(std::int32_t level, std::size_t tile, TileUse use);
    const char* ReadPalette(std::span<const std::uint8_t> record, std::size_t& at);
    const char* ResolveBorderCode(std::size_t entry);
    const char* UnpackStreams(std::span<const std::uint8_t> record, std::size_t shapeStart, TileUse use,
        TileLayout& layout);
    [[noreturn]] void FailTile(std::int32_t level, std::size_t tile, const char* fault) const;
    bool TakeBit();
    /// The shape walk's samples; false when it would read past the record's end.
    bool CountSamples(std::int32_t level, std::size_t available);
    void SkipSubtree(std::int32_t level);
    void WalkTile(std::int32_t x, std::int32_t y, std::int32_t level);
    void WalkBottomEdge(std::int32_t x, std::int32_t level);
    void WalkRightEdge(std::int32_t y, std::int32_t level);
    void WalkIndices(std::int32_t x, std::int32_t y, std::int32_t level);
    void PutSample(std::int32_t a, std::int32_t b, std::uint8_t index, std::uint8_t light);
    /// Light values are read where the walk needs them: the edges need few of them.
    std::uint8_t LightAt(std::size_t i) const
    {
        const std::uint8_t* group = lightStream_ + i / 4 * 3;
        const std::uint32_t bits = group[0] | (group[1] << 8) | (group[2] << 16);
        return static_cast<std::uint8_t>((bits >> (6 * (i % 4))) & 63);
    }
    std::uint16_t GetColour(const EntryLook& look, std::uint8_t light) const
    {
        return look.lightColours[light * kColourColumns];
    }

    std::array<TileLevel, 3> levels_ {};
    std::vector<std::uint32_t> idGrid_;
    bool stale_ = true;
    std::uint16_t* destination_ = nullptr;
    std::int32_t pitch_ = 0;
    const std::uint16_t* colourTable_ = nullptr;

    // The tile of the last DecodeTileHeader.
    const std::uint8_t* shape_ = nullptr;
    std::size_t byteOffset_ = 0;
    std::uint8_t mask_ = 1;
    std::array<std::uint16_t, 256> palette_ {}; ///< resolved
    std::size_t paletteCount_ = 0;
    std::array<EntryLook, 256> looks_ {};
    std::array<std::uint8_t, 1024> indices_ {};
    const std::uint8_t* lightStream_ = nullptr; ///< four 6-bit values in every three bytes
    std::size_t count_ = 0;
    std::size_t cursor_ = 0;
    std::array<std::uint8_t, kGridPitch * kGridPitch> light_ {};
    std::array<std::uint8_t, kGridPitch * kGridPitch> indexGrid_ {};
    std::array<std::uint8_t, 512> shadeRows_ {};

    // The point lookup's tile.
    std::int32_t cachedX_ = -1;
    std::int32_t cachedY_ = -1;
    std::int32_t cachedZoom_ = -1;
};

/// The program's one codec, made on first use and kept until exit.
CGameMapCodec& GetGameMapCodec();
/// The province under a map point at the map's current zoom (CGameMapCodec::GetProvinceIdAt).
std::int32_t GetProvinceIdAt(std::int32_t x, std::int32_t y);
