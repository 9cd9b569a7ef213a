/** @file HintBitmaps.cpp The placeholder bitmaps of the hints window: its two help pictures and its check box. */
#include "bitmapgen/HintBitmaps.h"

#include <array>
#include <cstddef>

namespace {

constexpr std::size_t kIntroductionWidth = 312;
constexpr std::size_t kIntroductionHeight = 344;
constexpr std::size_t kScreenWidth = 1024;
constexpr std::size_t kScreenHeight = 768;
constexpr int kBoxSide = 16;
constexpr int kBoxFrames = 4;
constexpr Rgb kKey = {0, 255, 0};
constexpr Rgb kInk = {240, 220, 176};
/// The box's rim by frame: normal, lit, ticked, grey.
constexpr std::array<Rgb, kBoxFrames> kRims = {{{160, 128, 72}, {216, 184, 112}, {160, 128, 72}, {128, 128, 128}}};
constexpr Rgb kBoxInside = {48, 36, 24};
constexpr Rgb kTick = {240, 220, 176};
constexpr Rgb kIntroductionGround = {72, 96, 136};
constexpr Rgb kFullScreenHelpGround = {40, 64, 48};

/// A picture of one ground with a rim of ink two pixels wide and bands of ink across it,
/// as a page of text would show.
std::vector<std::uint8_t> Page(std::size_t width, std::size_t height, Rgb ground, std::size_t bandEvery)
{
    std::vector<Rgb> pixels(width * height, ground);
    for (std::size_t y = 0; y < height; ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            const bool rim = x < 2 || y < 2 || x + 2 >= width || y + 2 >= height;
            const bool band = y % bandEvery == bandEvery / 2 && x >= bandEvery && x + bandEvery < width;
            if (rim || band) {
                pixels[y * width + x] = kInk;
            }
        }
    }
    return EncodeBitmap(pixels, width);
}

std::vector<std::uint8_t> CheckBox()
{
    std::vector<Rgb> pixels;
    for (int y = 0; y < kBoxSide; ++y) {
        for (int frame = 0; frame < kBoxFrames; ++frame) {
            for (int x = 0; x < kBoxSide; ++x) {
                const bool outside = x < 2 || y < 2 || x > kBoxSide - 3 || y > kBoxSide - 3;
                const bool rim = !outside && (x < 4 || y < 4 || x > kBoxSide - 5 || y > kBoxSide - 5);
                const bool tick = frame == 2 && (x == y || x == kBoxSide - 1 - y);
                pixels.push_back(outside ? kKey : rim ? kRims[static_cast<std::size_t>(frame)] : tick ? kTick : kBoxInside);
            }
        }
    }
    return EncodeBitmap(pixels, static_cast<std::size_t>(kBoxSide * kBoxFrames));
}

} // namespace

void AddHintBitmaps(std::vector<DemoBitmap>& bitmaps)
{
    bitmaps.push_back({"tutorial/introduction help.bmp", Page(kIntroductionWidth, kIntroductionHeight, kIntroductionGround, 24)});
    bitmaps.push_back({"tutorial/fullscreen help.bmp", Page(kScreenWidth, kScreenHeight, kFullScreenHelpGround, 48)});
    bitmaps.push_back({"gfx/interface/btn_kryssruta_small.bmp", CheckBox()});
}
