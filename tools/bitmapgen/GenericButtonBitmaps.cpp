/** @file GenericButtonBitmaps.cpp The demo data's pieces of the text buttons and their two palettes. */
#include "bitmapgen/GenericButtonBitmaps.h"

#include <array>
#include <cstdint>
#include <string>

namespace {

constexpr std::array<const char*, 4> kFrameNames = {"plain", "over", "down", "dis"};

/// The frames' colours: brown, lit brown, dark brown, grey; the ends a shade darker.
constexpr std::array<Rgb, 4> kCentreColours = {{{96, 72, 48}, {140, 108, 64}, {64, 48, 32}, {96, 96, 96}}};

Rgb Darker(Rgb colour)
{
    return {colour.red * 3 / 4, colour.green * 3 / 4, colour.blue * 3 / 4};
}

/// The pieces' colours at their indices; the tall set's palette is a little bluer, so
/// that a piece drawn through the wrong one shows.
ColourTable PiecePalette(int blueShift)
{
    ColourTable table{};
    table[0] = {0, 255, 0};
    for (int frame = 0; frame < 4; ++frame) {
        const Rgb centre = {kCentreColours[frame].red, kCentreColours[frame].green,
                            kCentreColours[frame].blue + blueShift};
        table[PieceCentreIndex(frame)] = centre;
        table[PieceEndIndex(frame)] = Darker(centre);
    }
    return table;
}

std::vector<std::uint8_t> Piece(const ColourTable& table, int width, int height, int index)
{
    const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height), static_cast<std::uint8_t>(index));
    return EncodeBitmap(table, pixels, static_cast<std::size_t>(width), false);
}

void AddSet(std::vector<DemoBitmap>& bitmaps, const std::string& prefix, int height, const ColourTable& table)
{
    for (int frame = 0; frame < 4; ++frame) {
        const std::string stem = "gfx/interface/" + prefix + "_" + kFrameNames[frame] + "_";
        bitmaps.push_back({stem + "c.bmp", Piece(table, kPieceCentreWidth, height, PieceCentreIndex(frame))});
        bitmaps.push_back({stem + "l.bmp", Piece(table, kPieceEndWidth, height, PieceEndIndex(frame))});
        bitmaps.push_back({stem + "r.bmp", Piece(table, kPieceEndWidth, height, PieceEndIndex(frame))});
    }
}

} // namespace

void AddGenericButtonBitmaps(std::vector<DemoBitmap>& bitmaps)
{
    const ColourTable low = PiecePalette(0);
    const ColourTable high = PiecePalette(40);
    AddSet(bitmaps, "tb", kTallPieceHeight, high);
    AddSet(bitmaps, "tbsmall", kSmallPieceHeight, low);
    AddPalette(bitmaps, "tb.bmp", low);
    AddPalette(bitmaps, "tb2.bmp", high);
}
