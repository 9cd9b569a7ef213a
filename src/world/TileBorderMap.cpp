/** @file TileBorderMap.cpp The border map the tile encoder reads at each zoom level, prepared from the one-bit border bitmap. */
#include "world/TileBorderMap.h"

#include "data/FatalError.h"
#include "world/CBorderBitmap.h"
#include "world/MapFiles.h"

#include <algorithm>

std::vector<std::uint8_t> MakeTileBorderMap(const CBorderBitmap& borders, int scale)
{
    if (scale != 1 && scale != 2 && scale != 4) {
        FatalError("Tile scale %d is not 1, 2 or 4", scale);
    }
    const std::vector<std::uint8_t> raw = borders.EncodeRaw();
    constexpr std::size_t kRowBytes = CBorderBitmap::kRowBytes;
    std::vector<std::uint8_t> map(static_cast<std::size_t>(kMapWidth) * kMapHeight, 0);
    std::vector<std::uint8_t> rows(kRowBytes);
    const std::uint8_t blockBits = static_cast<std::uint8_t>((1U << scale) - 1U);
    for (std::int32_t top = 0; top < kMapHeight; top += scale) {
        // The rows of the block, merged: a bit is set when it is set in any of them.
        std::fill(rows.begin(), rows.end(), 0);
        for (std::int32_t y = top; y < top + scale; ++y) {
            for (std::size_t byte = 0; byte < kRowBytes; ++byte) {
                rows[byte] |= raw[static_cast<std::size_t>(y) * kRowBytes + byte];
            }
        }
        for (std::int32_t left = 0; left < kMapWidth; left += scale) {
            // The leftmost pixel of a byte is its most significant bit.
            const int shift = 8 - left % 8 - scale;
            if ((rows[static_cast<std::size_t>(left / 8)] & (blockBits << shift)) == 0) {
                continue;
            }
            for (std::int32_t y = top; y < top + scale; ++y) {
                std::fill_n(map.begin() + static_cast<std::ptrdiff_t>(y) * kMapWidth + left, scale, std::uint8_t {1});
            }
        }
    }
    return map;
}
