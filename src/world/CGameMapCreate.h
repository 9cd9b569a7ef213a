/** @file CGameMapCreate.h The offline steps that turn the painted border map into the province raster and bounding boxes. */
#pragma once

#include "world/MapColourScales.h"
#include "world/MapFiles.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CBorderBitmap;
class CScanLineIds;

/// The start of a run of one province's pixels in one row; with id 0 the end of a
/// run. Fill seeds take the same form.
struct MapRunRecord {
    std::uint32_t key = 0; ///< x + y * 32768, the order of the raster
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t id = 0;
};

/// Where a province's fill starts: a clear pixel inside it.
struct MapSeed {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t id = 0;
};

/// The map-building steps. They run only in the map-building tool, never in the game,
/// and take the whole world at once.
///
/// Inputs:
/// - the border bitmap: the raw one-bit file of CBorderBitmap (9472 x 6016 pixels,
///   rows of 1184 bytes from y 0, the westmost pixel of a byte in its top bit, a set
///   bit a border);
/// - the seed list: a text file with one seed per line, "x y id" as three decimal
///   integers separated by blanks or tabs; x 0..9471, y 0..6015, id 1..1004 or -1
///   (which stands for 1004, a drawn border); empty lines and lines whose first
///   non-blank character is '#' are skipped. Seeds fill in the order of the file, so a
///   seed inside a region that an earlier seed filled fills nothing.
///
/// Outputs: map\id.tbl (the run-length raster), the byte-per-pixel picture of it, and
/// map\boundbox.tbl.
class CGameMapCreate {
public:
    CGameMapCreate();
    virtual ~CGameMapCreate();

    CGameMapCreate(const CGameMapCreate&) = delete;
    CGameMapCreate& operator=(const CGameMapCreate&) = delete;

    /// Reads the seed list; fatal with the line number on anything it does not hold.
    static std::vector<MapSeed> ParseSeedList(std::string_view text, const char* name);
    static std::vector<MapSeed> ReadSeedList(const std::string& path);

    /// One step of the scan-line fill from a seed: fills the clear run of the seed's
    /// row, sets it in the bitmap and queues seeds for the rows above and below and
    /// across the seam. 1 when it filled a run; 0 when the seed lies outside the map or
    /// on a set pixel.
    int FillSpan(CBorderBitmap& bitmap, const MapRunRecord& seed);
    /// Fills every seed in order and gives the raster of the filled provinces; every
    /// pixel no seed reached is 0.
    void FillProvinces(CBorderBitmap& bitmap, std::span<const MapSeed> seeds, CScanLineIds& raster);

    /// The boxes of provinces 0..1003 in the raster. A province on both sides of the
    /// seam leaves out its widest gap of empty columns: its box starts east of the gap
    /// and its right counts on past 9472.
    static std::vector<MapBox> ComputeBoundingBoxes(const CScanLineIds& raster);
    /// Writes the byte-per-pixel picture: (id x 8) mod 256 per pixel, 0 for 1004 and
    /// 255 for no province, rows from y 0. False when the file could not be written.
    static bool WritePicture(const CScanLineIds& raster, const std::string& path);

    /// Loads the border bitmap and the seed list, fills, and writes the raster and,
    /// when its path is not empty, the picture. Returns 1; failures are fatal.
    int BuildIdRaster(const std::string& borderPath, const std::string& seedPath, const std::string& rasterPath,
        const std::string& picturePath);
    /// Reads a raster file and writes the bounding boxes. Returns 1; failures are fatal.
    int BuildBoundingBoxes(const std::string& rasterPath, const std::string& boxPath);

    /// Reads map\colorscales.csv into the table; the palette name is not read. A
    /// missing file, or one that ends before the last stop, is fatal like the other map
    /// files, so that no map is coloured from stops never read. Returns 1.
    static int LoadColourScales(const char* paletteName, ColourScaleTable& scales);
    /// The map sprites are not made here: says so on standard error and returns 0.
    static int LoadSprites();

private:
    void PushSeed(std::int32_t x, std::int32_t y, std::int16_t id);
    void AppendRun(std::int32_t x, std::int32_t y, std::int16_t id);
    /// Sorts and merges the runs into the raster.
    void BuildRaster(CScanLineIds& raster);

    std::vector<MapRunRecord> runs_;  ///< grows as the fill needs; emptied after each build
    std::vector<MapRunRecord> seeds_; ///< pending seeds of the province being filled
};
