/** @file PanelBitmaps.cpp The demo data's left-hand panel of the game screen. */
#include "bitmapgen/PanelBitmaps.h"

#include <cstdint>

namespace {

std::vector<std::uint8_t> FlatPiece(Rgb colour, int height)
{
    return EncodeBitmap(std::vector<Rgb>(static_cast<std::size_t>(kPanelWidth * height), colour), kPanelWidth);
}

/// The raw 256 entries of red, green and blue: from black up to the top piece's colour.
std::vector<std::uint8_t> PanelPalette()
{
    std::vector<std::uint8_t> bytes;
    for (const Rgb& entry : DarkRamp(kPanelTopColour, 0.0)) {
        bytes.insert(bytes.end(), {static_cast<std::uint8_t>(entry.red), static_cast<std::uint8_t>(entry.green),
                                   static_cast<std::uint8_t>(entry.blue)});
    }
    return bytes;
}

} // namespace

void AddPanelBitmaps(std::vector<DemoBitmap>& bitmaps)
{
    bitmaps.push_back({"gfx/interface/top.bmp", FlatPiece(kPanelTopColour, kPanelTopHeight)});
    bitmaps.push_back({"gfx/interface/middle.bmp", FlatPiece(kPanelMiddleColour, kPanelMiddleHeight)});
    bitmaps.push_back({"gfx/interface/bottom.bmp", FlatPiece(kPanelBottomColour, kPanelBottomHeight)});
    bitmaps.push_back({"gfx/palette/topblob.act", PanelPalette()});
}
