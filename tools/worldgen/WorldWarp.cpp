/** @file WorldWarp.cpp The gentle bend that turns the square cells of the demo world's grid into drawn shapes. */
#include "WorldWarp.h"

#include "WorldGrid.h"
#include "WorldHash.h"

#include <algorithm>

namespace {

/// Two layers of offsets: up to 2 pixels that turn every 16 pixels, and up to 4 that
/// turn every 64; the steepest change is well below one pixel per pixel.
constexpr int kFineSpacing = 16;
constexpr int kFineReach = 2;
constexpr int kBroadSpacing = 64;
constexpr int kBroadReach = 4;
/// Offsets are kept in 1/65536 pixel; a cell is 4 pixels.
constexpr std::int64_t kUnit = 65536;
constexpr std::int64_t kCellUnits = kUnit * kCellPixels;

std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor)
{
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

} // namespace

WorldWarp::WorldWarp(std::uint64_t seed)
{
    const auto fill = [seed](Lattice& lattice, int spacing, int reach, std::uint64_t salt) {
        lattice.spacing = spacing;
        lattice.columns = kWorldWidth / spacing;
        const int rows = kWorldHeight / spacing + 2;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < lattice.columns; ++column) {
                const std::uint64_t hash = HashOf(seed, salt, static_cast<std::uint64_t>(row), static_cast<std::uint64_t>(column));
                const int span = 2 * reach * 16 + 1;
                lattice.dx.push_back(static_cast<std::int32_t>(hash % static_cast<std::uint64_t>(span)) - reach * 16);
                lattice.dy.push_back(static_cast<std::int32_t>((hash >> 32) % static_cast<std::uint64_t>(span)) - reach * 16);
            }
        }
    };
    fill(fine_, kFineSpacing, kFineReach, 70);
    fill(broad_, kBroadSpacing, kBroadReach, 71);
}

void WorldWarp::BlendRow(const Lattice& lattice, int y, std::vector<std::int64_t>& dx, std::vector<std::int64_t>& dy)
{
    const int s = lattice.spacing;
    const std::size_t upper = static_cast<std::size_t>(y / s) * lattice.columns;
    const std::size_t lower = upper + lattice.columns;
    const std::int64_t fy = y % s;
    dx.resize(static_cast<std::size_t>(lattice.columns) + 1);
    dy.resize(static_cast<std::size_t>(lattice.columns) + 1);
    for (int column = 0; column <= lattice.columns; ++column) {
        const std::size_t at = static_cast<std::size_t>(column == lattice.columns ? 0 : column);
        dx[static_cast<std::size_t>(column)] = lattice.dx[upper + at] * (s - fy) + lattice.dx[lower + at] * fy;
        dy[static_cast<std::size_t>(column)] = lattice.dy[upper + at] * (s - fy) + lattice.dy[lower + at] * fy;
    }
}

void WorldWarp::OffsetAt(int x, int y, std::int64_t& dx, std::int64_t& dy) const
{
    std::vector<std::int64_t> rowX;
    std::vector<std::int64_t> rowY;
    dx = 0;
    dy = 0;
    for (const Lattice* lattice : {&fine_, &broad_}) {
        BlendRow(*lattice, y, rowX, rowY);
        const int s = lattice->spacing;
        const std::size_t column = static_cast<std::size_t>(x / s);
        const std::int64_t fx = x % s;
        // In 1/16 pixel times s squared; brought to 1/65536 pixel.
        const std::int64_t scale = kUnit / 16 / (static_cast<std::int64_t>(s) * s);
        dx += (rowX[column] * (s - fx) + rowX[column + 1] * fx) * scale;
        dy += (rowY[column] * (s - fx) + rowY[column + 1] * fx) * scale;
    }
}

void WorldWarp::RowCells(int y, int* cells) const
{
    std::vector<std::int64_t> fineX;
    std::vector<std::int64_t> fineY;
    std::vector<std::int64_t> broadX;
    std::vector<std::int64_t> broadY;
    BlendRow(fine_, y, fineX, fineY);
    BlendRow(broad_, y, broadX, broadY);
    constexpr std::int64_t kFineScale = kUnit / 16 / (kFineSpacing * kFineSpacing);
    constexpr std::int64_t kBroadScale = kUnit / 16 / (kBroadSpacing * kBroadSpacing);
    for (int x = 0; x < kWorldWidth; ++x) {
        const std::size_t fine = static_cast<std::size_t>(x / kFineSpacing);
        const std::int64_t ff = x % kFineSpacing;
        const std::size_t broad = static_cast<std::size_t>(x / kBroadSpacing);
        const std::int64_t bf = x % kBroadSpacing;
        const std::int64_t dx = (fineX[fine] * (kFineSpacing - ff) + fineX[fine + 1] * ff) * kFineScale
                                + (broadX[broad] * (kBroadSpacing - bf) + broadX[broad + 1] * bf) * kBroadScale;
        const std::int64_t dy = (fineY[fine] * (kFineSpacing - ff) + fineY[fine + 1] * ff) * kFineScale
                                + (broadY[broad] * (kBroadSpacing - bf) + broadY[broad + 1] * bf) * kBroadScale;
        const int column = static_cast<int>(FloorDivide(x * kUnit + dx, kCellUnits));
        const int row = static_cast<int>(FloorDivide(y * kUnit + dy, kCellUnits));
        cells[x] = CellAt(WrapGridColumn(column), std::clamp(row, 0, kGridHeight - 1));
    }
}

void WorldWarp::Unbend(int x, int y, int& pixelX, int& pixelY) const
{
    pixelX = x;
    pixelY = y;
    for (int round = 0; round < 3; ++round) {
        std::int64_t dx = 0;
        std::int64_t dy = 0;
        OffsetAt(pixelX, pixelY, dx, dy);
        pixelX = static_cast<int>(((x - FloorDivide(dx + kUnit / 2, kUnit)) % kWorldWidth + kWorldWidth) % kWorldWidth);
        pixelY = std::clamp(static_cast<int>(y - FloorDivide(dy + kUnit / 2, kUnit)), 0, kWorldHeight - 1);
    }
}
