/** @file MessageHistoryBitmaps.cpp The placeholder bitmap of the history band's show/hide button. */
#include "bitmapgen/MessageHistoryBitmaps.h"

#include <cstddef>

namespace {

constexpr int kFrames = 4;
constexpr int kWidth = 16;
constexpr int kHeight = 12;
constexpr std::uint8_t kKey = 0;
constexpr std::uint8_t kBar = 5;

ColourTable ButtonColours()
{
    ColourTable table = GreyRamp();
    table[kKey] = {0, 255, 0};
    // Normal, lit, pressed, grey; then the bar.
    table[1] = {160, 128, 72};
    table[2] = {208, 176, 104};
    table[3] = {112, 88, 48};
    table[4] = {128, 128, 128};
    table[kBar] = {24, 16, 8};
    return table;
}

std::uint8_t Pixel(int frame, int x, int y)
{
    const bool corner = (x == 0 || x == kWidth - 1) && y == 0;
    if (corner) {
        return kKey;
    }
    if (y >= 5 && y <= 6 && x >= 4 && x <= kWidth - 5) {
        return kBar;
    }
    return static_cast<std::uint8_t>(1 + frame);
}

} // namespace

void AddMessageHistoryBitmaps(std::vector<DemoBitmap>& bitmaps)
{
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < kHeight; ++y) {
        for (int frame = 0; frame < kFrames; ++frame) {
            for (int x = 0; x < kWidth; ++x) {
                pixels.push_back(Pixel(frame, x, y));
            }
        }
    }
    bitmaps.push_back({"gfx/interface/Message_Ena_Disa.bmp",
                       EncodeBitmap(ButtonColours(), pixels, static_cast<std::size_t>(kWidth * kFrames), false)});
}
