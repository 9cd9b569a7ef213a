/** @file IdGridBuilder.cpp The builder of map\idgrid.tbl, the coarse index of the provinces near each part of the map. */
#include "world/IdGridBuilder.h"

#include "data/FatalError.h"
#include "world/CScanLineIds.h"
#include "world/MapFiles.h"

namespace {

constexpr std::int32_t kCellSide = 2048;
constexpr std::int32_t kCellMargin = 256;
constexpr std::int32_t kGridColumns = 5;
constexpr std::int32_t kGridRows = 3;
/// Cells of a grid column: the fourth is never used.
constexpr std::int32_t kCellsPerColumn = 4;
constexpr std::size_t kLargestCellIds = kIdGridCellWords - 1;

} // namespace

std::vector<std::uint32_t> BuildIdGrid(const CScanLineIds& raster)
{
    std::vector<std::uint32_t> words(kIdGridWords, 0);
    std::vector<std::uint32_t> counts(kMapIdCount);
    for (std::int32_t i = 0; i < kGridColumns; ++i) {
        for (std::int32_t j = 0; j < kGridRows; ++j) {
            const std::int32_t x = kCellSide * i - kCellMargin;
            const std::int32_t y = kCellSide * j - kCellMargin;
            raster.CountIdsInSquare(x, y, kCellSide + 2 * kCellMargin, counts.data());
            const std::int32_t cell = kCellsPerColumn * i + j;
            std::uint32_t* list = &words[static_cast<std::size_t>(cell) * kIdGridCellWords];
            std::size_t found = 0;
            // Word 0 stays 0, and 1004 marks drawn borders, not a province.
            for (std::int32_t id = 1; id < kMapBorderId; ++id) {
                if (counts[static_cast<std::size_t>(id)] == 0) {
                    continue;
                }
                if (found == kLargestCellIds) {
                    FatalError("Id grid cell %d (the square from x %d, y %d) cannot fit more than %zu provinces",
                        cell, x, y, kLargestCellIds);
                }
                list[++found] = static_cast<std::uint32_t>(id);
            }
        }
    }
    return words;
}

void BuildIdGridFile(const CScanLineIds& raster, const std::string& outputPath)
{
    if (!WritePlainFile(outputPath, EncodeIdGrid(BuildIdGrid(raster)))) {
        FatalError("Id grid %s could not be written", outputPath.c_str());
    }
}
