/** @file MultiplayerBitmaps.cpp The demo data's framed boxes of the multiplayer connection pages. */
#include "bitmapgen/MultiplayerBitmaps.h"

#include "bitmapgen/FrontEndPanelBitmaps.h"

#include <cstddef>
#include <string>

namespace {

// Makes the two framed boxes as pictures: FramedBox chooses the rim or the field colour for each
// pixel, top row first, and encodes the result, and AddMultiplayerBitmaps appends one box of each
// size under its path.
std::vector<std::uint8_t> FramedBox(int width, int height)
{
    std::vector<Rgb> pixels;
    pixels.reserve(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The right and bottom tests count back from the size: at 240 wide with a rim of 2,
            // columns 238 and 239 are rim.
            const bool rim = x < kMultiplayerBoxRim || y < kMultiplayerBoxRim || x >= width - kMultiplayerBoxRim ||
                             y >= height - kMultiplayerBoxRim;
            pixels.push_back(rim ? kFrontEndRim : kFrontEndField);
        }
    }
    return EncodeBitmap(pixels, static_cast<std::size_t>(width));
}

} // namespace

void AddMultiplayerBitmaps(std::vector<DemoBitmap>& bitmaps)
{
    const std::string folder = "gfx/interface/frontend/";
    bitmaps.push_back({folder + "box_doublesize.bmp", FramedBox(kDoubleBoxWidth, kDoubleBoxHeight)});
    bitmaps.push_back({folder + "box_triplesize.bmp", FramedBox(kTripleBoxWidth, kTripleBoxHeight)});
}
