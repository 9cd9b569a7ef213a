/** @file DemoWorld.h The demo world: a full-size map of invented provinces drawn from a fixed seed, and the files the map builders start from. */
#pragma once

/*
 * The generator writes into one output folder:
 *
 * db/province.csv          the province list: a header record, then the records of
 *                          provinces 0..1003 in id order, 35 fields each, ";" between
 *                          fields, CR LF after each record.
 * db/spreadneighbours.csv  a header record "Province;Neighbour", then one pair "a;b" per
 *                          record, CR LF after each record.
 * db/tq2_country.csv, db/tq2_prov.csv, db/tq2_culture.csv, db/tq2_rev_country.csv
 *                          the conversion tables of the export to the second scenario
 *                          format (WorldExportTables.h).
 * config/province_names.csv the texts of the keys the province list uses ("PROV%d",
 *                          the "AREA_" keys): "KEY;text;;;;;;;;;;x" records, CR LF.
 * borders.raw              the one-bit border bitmap: 9472 x 6016 pixels, rows top to
 *                          bottom, 1184 bytes a row, the most significant bit of a byte
 *                          the leftmost of its eight pixels; bit 1 marks a pixel of a
 *                          drawn border line, which has id 0 once the provinces are
 *                          filled. Every pair of side-by-side or stacked pixels of
 *                          different provinces has a border pixel in it, so a fill that
 *                          moves left, right, up and down never leaves its province.
 *                          Column 9471 and column 0 are side by side (the map wraps).
 * seeds.txt                the fill seeds: one line "x y id" per province 1..1003 in
 *                          id order, decimal, LF after each line; (x, y) is a pixel of
 *                          the province that is not a border pixel, and a fill from it
 *                          reaches every other pixel of the province.
 * shade0.raw, shade1.raw, shade2.raw
 *                          the shading image of zoom levels 0, 1 and 2: 9472 x 6016,
 *                          4736 x 3008 and 2368 x 1504 bytes, rows top to bottom, no
 *                          header; byte 255 is full light. Level z samples the map at
 *                          every 2^z-th pixel.
 */

#include "DemoWorldTypes.h"
#include "WorldGroups.h"
#include "WorldProvinces.h"
#include "WorldRelief.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

/// The seed of the demo world the build makes.
constexpr std::uint64_t kDemoWorldSeed = 3;

struct MapPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

/// What the province list says about one province.
struct DemoProvince {
    ProvinceKind kind = ProvinceKind::kNone;
    std::string name;                          ///< the text of its "PROV%d" key
    int region = 0;                            ///< region index of the game's tables
    int area = 0;                              ///< area index of the game's tables
    int terrain = 6;                           ///< terrain type 0..8
    int culture = 0;                           ///< culture index of the game's tables
    int duchy = 0;                             ///< title ids of the built-in tag table, 0 for none
    int kingdom = 0;
    int value = 0;                             ///< economic value in tenths
    int seaZone = 0;                           ///< ocean province holding the harbour, 0 for none
    int landMass = -1;                         ///< land and rivers: the land mass it lies on
    MapPoint castle;
    MapPoint centre;                           ///< also the fill seed
    MapPoint harbour;
    MapPoint works;
    std::uint32_t pixels = 0;                  ///< pixels the fill reaches, border lines not counted
    std::uint32_t strayPixels = 0;             ///< pixels cut off from the seed, drawn as border instead
    std::int32_t left = kWorldWidth;           ///< pixel extent, not adjusted for the wrap
    std::int32_t top = kWorldHeight;
    std::int32_t right = -1;
    std::int32_t bottom = -1;
};

class CDemoWorld {
public:
    /// Draws the whole world; takes a few seconds and about 300 MB.
    explicit CDemoWorld(std::uint64_t seed = kDemoWorldSeed);

    /// Slots 0..1003; slot 0 is the null province.
    const std::vector<DemoProvince>& GetProvinces() const { return provinces_; }
    /// The number of land masses (land and river provinces that reach each other over land).
    int GetLandMassCount() const { return plan_.landMasses; }

    /// The province drawn at the pixel, border lines included; x wraps, y must be on the map.
    int GetDrawnId(int x, int y) const;
    /// The id the filled raster gives the pixel: 0 on a border line, else the drawn id.
    int GetFilledId(int x, int y) const { return IsBorder(x, y) ? 0 : GetDrawnId(x, y); }
    bool IsBorder(int x, int y) const;
    /// The border bitmap in the layout of borders.raw.
    const std::vector<std::uint8_t>& GetBorderBits() const { return borders_; }

    /// True when pixels of the two provinces lie side by side or stacked somewhere.
    bool AreTouching(int first, int second) const;
    /// The number of provinces that touch the province.
    int CountTouching(int province) const;
    /// Land provinces that face each other over one sea zone without touching.
    const std::vector<std::pair<int, int>>& GetSpreadPairs() const { return spreadPairs_; }

    /// Province ids drawn in the 2560 x 2560 square of the spatial grid cell of column
    /// 0..4 and row 0..2 (the 2048-pixel square grown by 256 on every side).
    int CountIdsInGridCell(int column, int row) const;
    /// Province ids drawn in the 128 x 128 pixels of a tile of zoom level 2.
    int CountIdsInTile(int column, int row) const;

    /// The shading image of zoom level 0, 1 or 2 (see the file comment).
    std::vector<std::uint8_t> MakeShade(int level) const;

private:
    void DrawProvinces();
    void DrawBorders();
    void PlaceSeeds();
    void FillFromSeeds();
    void PlacePoints();
    void PlaceHarbours();
    void DescribeProvinces();
    void FindSpreadPairs();

    std::uint64_t seed_;
    WorldRelief relief_;
    ProvincePlan plan_;
    ProvinceGroups groups_;
    std::vector<int> planOf_;                  ///< by province id: its index in the plan
    std::vector<DemoProvince> provinces_;
    std::vector<std::uint16_t> ids_;           ///< drawn id of every pixel, row by row
    std::vector<std::uint8_t> borders_;        ///< borders.raw
    std::vector<std::uint8_t> touching_;       ///< slot x slot: 1 when the two touch
    std::vector<std::uint64_t> blockIds_;      ///< ids present in each 128 x 128 block, a bit set each
    std::vector<std::pair<int, int>> spreadPairs_;
};
