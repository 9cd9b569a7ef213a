/** @file DropDownBitmaps.cpp The demo data's arrows of the drop-downs, in the normal and the dark style. */
#include "bitmapgen/DropDownBitmaps.h"

#include <array>
#include <cstdint>

namespace {

constexpr std::size_t kSide = kDropDownArrowSize;
constexpr std::size_t kFrames = 4;
constexpr std::uint8_t kGround = 1; ///< frame k's ground is index 1 + k
constexpr std::uint8_t kArrow = 8;

/// Grounds of the four frames and the triangle's colour.
ColourTable ArrowPalette(const std::array<Rgb, kFrames>& grounds, Rgb arrow)
{
    ColourTable table{};
    table[0] = {0, 255, 0};
    for (std::size_t k = 0; k < kFrames; ++k) {
        table[kGround + k] = grounds[k];
    }
    table[kArrow] = arrow;
    return table;
}

/// Four frames side by side, each its ground with a triangle pointing down in the middle.
std::vector<std::uint8_t> Arrows(const ColourTable& table)
{
    const std::size_t width = kFrames * kSide;
    std::vector<std::uint8_t> pixels(width * kSide);
    for (std::size_t y = 0; y < kSide; ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            const std::size_t k = x / kSide;
            const std::size_t column = x % kSide;
            // Rows 6 to 11 narrow by a pixel each side a row, from 12 wide to 2.
            const std::size_t row = y - 6;
            const bool inside = y >= 6 && y < 12 && column >= 3 + row && column < kSide - 3 - row;
            pixels[y * width + x] = inside ? kArrow : static_cast<std::uint8_t>(kGround + k);
        }
    }
    return EncodeBitmap(table, pixels, width, false);
}

} // namespace

void AddDropDownBitmaps(std::vector<DemoBitmap>& bitmaps)
{
    const ColourTable normal =
        ArrowPalette({{{168, 148, 136}, {200, 184, 176}, {120, 104, 96}, {128, 128, 128}}}, {0, 0, 0});
    const ColourTable dark = ArrowPalette({{{40, 32, 24}, {72, 64, 40}, {24, 16, 8}, {64, 64, 64}}}, {192, 168, 0});
    bitmaps.push_back({"gfx/interface/btn_dropdown.bmp", Arrows(normal)});
    bitmaps.push_back({"gfx/interface/btn_dropdown_dark.bmp", Arrows(dark)});
}
