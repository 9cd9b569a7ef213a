/** @file PanelBitmaps.cpp The demo data's left-hand panel of the game screen. */
#include "bitmapgen/PanelBitmaps.h"

#include <cstdint>

namespace {

/// The panel's pieces, each of one colour at an entry of its own, so that the one
/// palette the interface gives all three ("topblob.act") shows each in its colour.
/// Entries 0 and 1 of an 8-bit picture are no colours: see-through and shadow.
struct PanelPiece {
    const char* path;
    Rgb colour;
    int height;
    std::uint8_t entry;
};

constexpr PanelPiece kPanelPieces[] = {
    {"gfx/interface/top.bmp", kPanelTopColour, kPanelTopHeight, 2},
    {"gfx/interface/middle.bmp", kPanelMiddleColour, kPanelMiddleHeight, 3},
    {"gfx/interface/bottom.bmp", kPanelBottomColour, kPanelBottomHeight, 4},
};

/// An 8-bit picture of one colour at its entry.
std::vector<std::uint8_t> FlatPiece(const PanelPiece& piece)
{
    ColourTable table{};
    table[piece.entry] = piece.colour;
    return EncodeBitmap(table, std::vector<std::uint8_t>(static_cast<std::size_t>(kPanelWidth * piece.height), piece.entry),
                        kPanelWidth, false);
}

/// The raw 256 entries of red, green and blue: the three pieces' colours at their
/// entries, black elsewhere.
std::vector<std::uint8_t> PanelPalette()
{
    std::vector<std::uint8_t> bytes(3 * 256, 0);
    for (const PanelPiece& piece : kPanelPieces) {
        const std::size_t at = 3 * static_cast<std::size_t>(piece.entry);
        bytes[at] = static_cast<std::uint8_t>(piece.colour.red);
        bytes[at + 1] = static_cast<std::uint8_t>(piece.colour.green);
        bytes[at + 2] = static_cast<std::uint8_t>(piece.colour.blue);
    }
    return bytes;
}

} // namespace

void AddPanelBitmaps(std::vector<DemoBitmap>& bitmaps)
{
    for (const PanelPiece& piece : kPanelPieces) {
        bitmaps.push_back({piece.path, FlatPiece(piece)});
    }
    bitmaps.push_back({"gfx/palette/topblob.act", PanelPalette()});
}
