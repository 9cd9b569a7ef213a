/** @file EventMessageBitmaps.cpp The placeholder bitmaps of the event message's scroll and of the event window's picture. */
#include "bitmapgen/EventMessageBitmaps.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace {

constexpr std::size_t kWindowWidth = 360;
constexpr std::size_t kWindowHeight = 336;
constexpr std::size_t kFrames = 4;

// The table's entries.
constexpr std::uint8_t kKey = 0;
constexpr std::uint8_t kWood = 1;
constexpr std::uint8_t kParchment = 2;
constexpr std::uint8_t kInk = 3;
constexpr std::uint8_t kShade = 4;
/// Entries 5 + k: the face of a button's frame k.
constexpr std::uint8_t kFace = 5;

ColourTable Table()
{
    ColourTable table{};
    table[kKey] = {0, 255, 0};
    table[kWood] = {64, 44, 28};
    table[kParchment] = {224, 204, 160};
    table[kInk] = {72, 48, 24};
    table[kShade] = {176, 152, 112};
    table[kFace + 0] = {160, 128, 72};
    table[kFace + 1] = {216, 184, 112};
    table[kFace + 2] = {120, 92, 48};
    table[kFace + 3] = {128, 128, 128};
    return table;
}

/// A picture whose pixel at (x, y) the function gives.
std::vector<std::uint8_t> Picture(std::size_t width, std::size_t height,
                                  const std::function<std::uint8_t(std::size_t, std::size_t)>& pixel)
{
    std::vector<std::uint8_t> pixels(width * height);
    for (std::size_t y = 0; y < height; ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            pixels[y * width + x] = pixel(x, y);
        }
    }
    return EncodeBitmap(Table(), pixels, width, false);
}

bool Within(std::size_t v, std::size_t low, std::size_t high)
{
    return v >= low && v < high;
}

/// Four frames of a face with an ink rim; the shape says which pixels of a frame belong
/// to the button, the others are the key colour.
std::vector<std::uint8_t> Button(std::size_t width, std::size_t height,
                                 const std::function<bool(std::size_t, std::size_t)>& mark)
{
    return Picture(kFrames * width, height, [width, height, &mark](std::size_t x, std::size_t y) {
        const std::size_t frame = x / width;
        const std::size_t column = x % width;
        if (column == 0 || y == 0 || column + 1 == width || y + 1 == height) {
            return kInk;
        }
        return mark(column, y) ? kInk : static_cast<std::uint8_t>(kFace + frame);
    });
}

/// An arrow's head pointing right (or left) in a frame of the width and height.
bool Arrow(std::size_t x, std::size_t y, std::size_t width, std::size_t height, bool right)
{
    const std::size_t half = height / 2;
    const std::size_t reach = y < half ? y : height - 1 - y;
    const std::size_t column = right ? x : width - 1 - x;
    return column >= width / 3 && column < width / 3 + reach;
}

} // namespace

void AddEventMessageBitmaps(std::vector<DemoBitmap>& bitmaps)
{
    // The rolled-up scroll: a band of parchment across dark wood.
    bitmaps.push_back({"gfx/interface/bgbox_event.bmp", Picture(kWindowWidth, kWindowHeight, [](std::size_t x, std::size_t y) {
                           if (!Within(y, 112, 176) || !Within(x, 36, 324)) {
                               return kWood;
                           }
                           return y == 112 || y == 175 || x == 36 || x == 323 ? kInk : kParchment;
                       })});
    // The open scroll: parchment from under the title to above the buttons, the rest seen through.
    bitmaps.push_back({"gfx/interface/scroll_open.bmp", Picture(kWindowWidth, kWindowHeight, [](std::size_t x, std::size_t y) {
                           if (!Within(y, 60, 286) || !Within(x, 60, 300)) {
                               return kKey;
                           }
                           if (y < 64 || y >= 282) {
                               return kShade;
                           }
                           return x == 60 || x == 299 ? kInk : kParchment;
                       })});
    bitmaps.push_back({"gfx/interface/box_pagenumber.bmp", Picture(28, 16, [](std::size_t x, std::size_t y) {
                           return x == 0 || y == 0 || x == 27 || y == 15 ? kInk : kShade;
                       })});
    bitmaps.push_back({"gfx/interface/btn_eventpage_left.bmp",
                       Button(24, 16, [](std::size_t x, std::size_t y) { return Arrow(x, y, 24, 16, false); })});
    bitmaps.push_back({"gfx/interface/btn_eventpage_right.bmp",
                       Button(24, 16, [](std::size_t x, std::size_t y) { return Arrow(x, y, 24, 16, true); })});
    // The scroll button: the rolled scroll's band with a ribbon across its middle.
    bitmaps.push_back({"gfx/interface/btn_scroll.bmp",
                       Button(276, 40, [](std::size_t x, std::size_t) { return Within(x, 130, 146); })});
    bitmaps.push_back({"gfx/empty.bmp", Picture(1, 1, [](std::size_t, std::size_t) { return kKey; })});
}
