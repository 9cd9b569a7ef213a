/** @file CScanLineIds.h The full-resolution province raster of map\id.tbl, held run-length encoded. */
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

/// The province raster that only the map-building steps read. Every scan line is a
/// row of runs in increasing x; a run covers the pixels up to the next run's x, and
/// each line ends with an entry at x 9472 or more. x wraps at 9472 everywhere, lines
/// outside 0..6015 read as no province.
///
/// Loading checks the whole file before anything is kept: the lookups walk runs by
/// index, so a line start, a run order or an id the file got wrong would otherwise
/// read outside the raster.
class CScanLineIds {
public:
    /// One run as the file stores it.
    struct Run {
        std::int16_t x = 0;
        std::int16_t id = 0;
    };

    /// Bytes of the file ahead of the runs: the run count and 6016 line starts.
    static constexpr std::size_t kHeaderSize = 4 + 6016 * 4;
    /// The pixels of the 32 x 32 window that FindNearestLand searches.
    static constexpr std::int32_t kWindowSide = 32;

    /// No raster: every lookup gives 0 until one is loaded.
    CScanLineIds();
    /// Loads the game path at once.
    explicit CScanLineIds(const char* path);
    virtual ~CScanLineIds();

    CScanLineIds(const CScanLineIds&) = delete;
    CScanLineIds& operator=(const CScanLineIds&) = delete;

    /// Loads a game path inside the data folder; returns 1. A missing file or a file
    /// that breaks the layout is fatal with a message naming it.
    int Load(const char* path);
    /// Loads a plain file path, for the building tools; fatal as Load.
    int LoadPlainFile(const std::string& path);
    /// Takes the raster from the bytes of a file; fatal as Load, naming `name`.
    void SetFromBytes(std::span<const std::uint8_t> bytes, const char* name);
    /// Takes the raster in memory; fatal as Load when it breaks the layout.
    void SetRaster(std::vector<Run> runs, std::vector<std::uint32_t> lineStarts, const char* name);
    /// The raster in the byte layout of map\id.tbl.
    std::vector<std::uint8_t> Encode() const;

    bool IsLoaded() const { return !lineStarts_.empty(); }
    std::size_t GetRunCount() const { return runs_.size(); }

    /// The map id of a pixel; 0 for a line outside 0..6015.
    std::int32_t GetId(std::int32_t x, std::int32_t y) const;
    /// The ids of count pixels of line y (clamped to 0..6015) from x on, continuing at
    /// x 0 after 9471.
    void GetSpan(std::int32_t x, std::int32_t y, std::uint32_t* out, std::int32_t count) const;
    /// The land province nearest to (x, y) within the 32 x 32 window from (x - 15, y - 15)
    /// that is not `exclude`; ties go to the first in row order; `exclude` when none.
    /// `water` has an entry per map id 0..1004, non-zero for ocean, river and lake
    /// provinces: the tile encoder searches around every border sample, so the test is a
    /// table lookup.
    std::int32_t FindNearestLand(std::int32_t x, std::int32_t y, std::int32_t exclude,
        std::span<const std::uint8_t> water) const;
    /// Counts the pixels of each id in the size x size square from (x, y) into counts
    /// (1005 entries, zeroed first; may be null); returns how many of ids 1..1004 occur.
    std::int32_t CountIdsInSquare(std::int32_t x, std::int32_t y, std::int32_t size, std::uint32_t* counts) const;
    /// The runs of a line, its end entry last; empty while nothing is loaded.
    std::span<const Run> GetLineRuns(std::int32_t y) const;

private:
    /// Index of the run holding a wrapped x on a loaded line.
    std::size_t FindRun(std::int32_t x, std::int32_t y) const;

    std::vector<Run> runs_;
    std::vector<std::uint32_t> lineStarts_;
    std::vector<std::uint32_t> lineEnds_; ///< index of each line's end entry, found while checking
};
