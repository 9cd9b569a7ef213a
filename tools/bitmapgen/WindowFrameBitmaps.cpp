/** @file WindowFrameBitmaps.cpp The demo data's window frames: the tiles of the three frame kinds and their palette. */
#include "bitmapgen/WindowFrameBitmaps.h"

#include <cstdint>
#include <string>

namespace {

/// The frames' palette fades from a fifth of a warm parchment.
constexpr Rgb kParchment = {214, 196, 160};
constexpr double kFloor = 0.2;
constexpr int kOutlineWidth = 2;

/// The entries a kind's tiles use; 0 and 1 are transparent in 8-bit pictures.
struct Tones {
    std::uint8_t outline;
    std::uint8_t edge;
    std::uint8_t centre;
};
constexpr Tones kWindowTones = {60, 150, 235};
constexpr Tones kHoverTones = {80, 190, 252};

/// Where a tile lies in the frame: 0 left or top, 1 middle, 2 right or bottom.
struct Place {
    int column;
    int row;
};

std::vector<std::uint8_t> Tile(const ColourTable& table, Place place, int side, Tones tones)
{
    std::vector<std::uint8_t> pixels;
    const bool centre = place.column == 1 && place.row == 1;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const bool outer = (place.column == 0 && x < kOutlineWidth) || (place.column == 2 && x >= side - kOutlineWidth) ||
                               (place.row == 0 && y < kOutlineWidth) || (place.row == 2 && y >= side - kOutlineWidth);
            pixels.push_back(centre ? tones.centre : outer ? tones.outline : tones.edge);
        }
    }
    return EncodeBitmap(table, pixels, static_cast<std::size_t>(side), false);
}

/// The suffixes of the window tiles by row and column.
constexpr const char* kSuffixes[3][3] = {{"tl", "t", "tr"}, {"cl", "c", "cr"}, {"bl", "b", "br"}};

} // namespace

void AddWindowFrameBitmaps(std::vector<DemoBitmap>& bitmaps)
{
    const ColourTable table = DarkRamp(kParchment, kFloor);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Place place{column, row};
            const std::string suffix = kSuffixes[row][column];
            bitmaps.push_back({"gfx/interface/win_" + suffix + ".bmp", Tile(table, place, 16, kWindowTones)});
            bitmaps.push_back({"gfx/interface/win8_" + suffix + ".bmp", Tile(table, place, 8, kWindowTones)});
            bitmaps.push_back({"gfx/interface/tt" + std::to_string(row + 1) + std::to_string(column + 1) + ".bmp",
                               Tile(table, place, 8, kHoverTones)});
        }
    }
    bitmaps.push_back({"gfx/palette/dialogue.act", ActPalette(table)});
}
