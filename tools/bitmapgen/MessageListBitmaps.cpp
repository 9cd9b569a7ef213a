/** @file MessageListBitmaps.cpp The demo data's thumb of the message boxes' text list. */
#include "bitmapgen/MessageListBitmaps.h"

#include <cstdint>

// Builds a four-frame strip of rimmed thumbs as colour indices with a table, not as direct
// colours, and appends it to the caller's list. The table's order and the index computed for each
// pixel must stay in step.
void AddMessageListBitmaps(std::vector<DemoBitmap>& bitmaps)
{
    constexpr std::size_t kFrames = 4;
    constexpr std::size_t width = kFrames * kMessageListThumbWidth;
    constexpr std::size_t height = kMessageListThumbHeight;
    // Index 1 the rim, 2 + k the inside of frame k.
    ColourTable table{};
    table[0] = {0, 255, 0};
    table[1] = {64, 48, 32};
    table[2] = {176, 160, 128};
    table[3] = {216, 200, 160};
    table[4] = {128, 112, 88};
    table[5] = {128, 128, 128};
    std::vector<std::uint8_t> pixels(width * height);
    for (std::size_t y = 0; y < height; ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            const std::size_t column = x % kMessageListThumbWidth;
            const bool rim = y == 0 || y == height - 1 || column == 0 || column == kMessageListThumbWidth - 1;
            // The rim is tested per frame through column, so each frame gets its own border;
            // inside it, the third frame, for example, takes index 2 + 2 = 4.
            pixels[y * width + x] = rim ? 1 : static_cast<std::uint8_t>(2 + x / kMessageListThumbWidth);
        }
    }
    bitmaps.push_back({"gfx/interface/menu/scrollbar_bar.bmp", EncodeBitmap(table, pixels, width, false)});
}
