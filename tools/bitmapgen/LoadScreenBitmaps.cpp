/** @file LoadScreenBitmaps.cpp The demo data's load screen and the interface's palettes. */
#include "bitmapgen/LoadScreenBitmaps.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr std::size_t kWidth = 1024;
constexpr std::size_t kHeight = 768;

/// A picture of 24 bits: an 8-bit one would be drawn through the screen's palette, not
/// in the colours of its own table.
std::vector<std::uint8_t> LoadScreen()
{
    std::vector<Rgb> pixels(kWidth * kHeight);
    for (std::size_t y = 0; y < kHeight; ++y) {
        for (std::size_t x = 0; x < kWidth; ++x) {
            const auto column = static_cast<int>(x * kLoadScreenColumns / kWidth);
            const auto row = static_cast<int>(y * kLoadScreenRows / kHeight);
            pixels[y * kWidth + x] = LoadScreenColour(column, row);
        }
    }
    return EncodeBitmap(pixels, kWidth);
}

} // namespace

Rgb LoadScreenColour(int column, int row)
{
    return {32 * column, 32 + 64 * row, 96 + 32 * (column % 2)};
}

void AddLoadScreenBitmaps(std::vector<DemoBitmap>& bitmaps)
{
    bitmaps.push_back({"gfx/load_1024.bmp", LoadScreen()});
    bitmaps.push_back({"gfx/palette/arrows.act", ActPalette(DarkRamp({230, 200, 60}, 0.3))});
    bitmaps.push_back({"gfx/palette/statusbar.act", ActPalette(DarkRamp({90, 160, 220}, 0.3))});
    AddPalette(bitmaps, "blob.bmp", DarkRamp({200, 60, 60}, 0.3));
}
