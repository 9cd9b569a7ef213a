/** @file MessageHistoryBitmaps.cpp The placeholder bitmap of the history band's show/hide button. */
#include "bitmapgen/MessageHistoryBitmaps.h"

#include <array>
#include <cstddef>

namespace {

// Draws one strip of four frames that share a shape and differ in face colour.
// AddMessageHistoryBitmaps walks the strip and asks Pixel for each colour.
constexpr int kFrames = 4;
constexpr int kWidth = 16;
constexpr int kHeight = 12;
constexpr Rgb kKey = {0, 255, 0};
constexpr Rgb kBar = {24, 16, 8};
/// Normal, lit, pressed, grey.
constexpr std::array<Rgb, kFrames> kFaces = {{{160, 128, 72}, {208, 176, 104}, {112, 88, 48}, {128, 128, 128}}};

Rgb Pixel(int frame, int x, int y)
{
    // Only the two top corners are cleared, which rounds the tab there.
    if ((x == 0 || x == kWidth - 1) && y == 0) {
        return kKey;
    }
    // The bar covers columns 4 to 11 and rows 5 and 6, leaving equal margins on opposite sides.
    if (y >= 5 && y <= 6 && x >= 4 && x <= kWidth - 5) {
        return kBar;
    }
    return kFaces[static_cast<std::size_t>(frame)];
}

} // namespace

void AddMessageHistoryBitmaps(std::vector<DemoBitmap>& bitmaps)
{
    std::vector<Rgb> pixels;
    for (int y = 0; y < kHeight; ++y) {
        // Frames are nested inside the row because the encoder takes whole rows of the 64-pixel
        // strip, not one frame after another.
        for (int frame = 0; frame < kFrames; ++frame) {
            for (int x = 0; x < kWidth; ++x) {
                pixels.push_back(Pixel(frame, x, y));
            }
        }
    }
    bitmaps.push_back({"gfx/interface/Message_Ena_Disa.bmp", EncodeBitmap(pixels, static_cast<std::size_t>(kWidth * kFrames))});
}
