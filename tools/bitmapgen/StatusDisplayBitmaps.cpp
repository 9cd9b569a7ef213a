/** @file StatusDisplayBitmaps.cpp The placeholder bitmaps of the small status displays: the mini map's dots and the history's caption button. */
#include "bitmapgen/StatusDisplayBitmaps.h"

#include <array>
#include <cstddef>
#include <cstdlib>

namespace {

constexpr int kDotSide = 5;
constexpr std::size_t kHeaderWidth = 120;
constexpr std::size_t kHeaderHeight = 18;
constexpr std::size_t kHeaderFrames = 4;
/// Index 0 is pure green, the key: transparent both as an 8-bit index and as a colour.
constexpr std::uint8_t kClear = 0;
constexpr std::uint8_t kDot = 2;
constexpr std::uint8_t kRim = 2;
constexpr std::uint8_t kFirstGround = 3;
constexpr Rgb kKey = {0, 255, 0};
constexpr Rgb kRimColour = {40, 30, 20};
/// The ground of each frame: normal, lit, pressed, grey.
constexpr std::array<Rgb, kHeaderFrames> kGrounds = {{{120, 92, 56}, {168, 132, 80}, {88, 66, 40}, {112, 112, 112}}};

std::vector<std::uint8_t> Dot(Rgb colour)
{
    ColourTable table{};
    table[kClear] = kKey;
    table[kDot] = colour;
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < kDotSide; ++y) {
        for (int x = 0; x < kDotSide; ++x) {
            const bool corner = std::abs(2 * x - (kDotSide - 1)) + std::abs(2 * y - (kDotSide - 1)) > kDotSide;
            pixels.push_back(corner ? kClear : kDot);
        }
    }
    return EncodeBitmap(table, pixels, kDotSide, false);
}

std::vector<std::uint8_t> Header()
{
    ColourTable table{};
    table[kClear] = kKey;
    table[kRim] = kRimColour;
    for (std::size_t frame = 0; frame < kHeaderFrames; ++frame) {
        table[kFirstGround + frame] = kGrounds[frame];
    }
    std::vector<std::uint8_t> pixels;
    for (std::size_t y = 0; y < kHeaderHeight; ++y) {
        for (std::size_t frame = 0; frame < kHeaderFrames; ++frame) {
            for (std::size_t x = 0; x < kHeaderWidth; ++x) {
                const bool rim = x == 0 || y == 0 || x + 1 == kHeaderWidth || y + 1 == kHeaderHeight;
                pixels.push_back(rim ? kRim : static_cast<std::uint8_t>(kFirstGround + frame));
            }
        }
    }
    return EncodeBitmap(table, pixels, kHeaderWidth * kHeaderFrames, false);
}

} // namespace

void AddStatusDisplayBitmaps(std::vector<DemoBitmap>& bitmaps)
{
    bitmaps.push_back({"gfx/interface/dot_red.bmp", Dot({232, 24, 24})});
    bitmaps.push_back({"gfx/interface/dot_pink.bmp", Dot({248, 144, 192})});
    bitmaps.push_back({"gfx/interface/header.bmp", Header()});
}
