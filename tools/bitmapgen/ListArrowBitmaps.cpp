/** @file ListArrowBitmaps.cpp The placeholder bitmaps of the list boxes' scroll arrows and thumbs. */
#include "bitmapgen/ListArrowBitmaps.h"

#include <array>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

constexpr int kFrames = 4;
constexpr int kArrowSize = 16;
constexpr int kThumbHeight = 24;
constexpr Rgb kKey = {0, 255, 0};
constexpr Rgb kShadow = {24, 16, 8};
/// Normal, lit, pressed, grey.
constexpr std::array<Rgb, kFrames> kFaces = {{{160, 128, 72}, {208, 176, 104}, {112, 88, 48}, {128, 128, 128}}};

/// Whether the pixel of a frame belongs to the shape.
using Shape = std::function<bool(int x, int y)>;

std::vector<std::uint8_t> Strip(int width, int height, const Shape& inside, bool shadow)
{
    std::vector<Rgb> pixels;
    for (int y = 0; y < height; ++y) {
        for (int frame = 0; frame < kFrames; ++frame) {
            for (int x = 0; x < width; ++x) {
                if (inside(x, y)) {
                    pixels.push_back(kFaces[static_cast<std::size_t>(frame)]);
                } else if (shadow && x > 0 && y > 0 && inside(x - 1, y - 1)) {
                    pixels.push_back(kShadow);
                } else {
                    pixels.push_back(kKey);
                }
            }
        }
    }
    return EncodeBitmap(pixels, static_cast<std::size_t>(width * kFrames));
}

/// A triangle pointing up (or down) within the frame, its base two pixels off the edge.
Shape Arrow(bool up)
{
    return [up](int x, int y) {
        const int row = up ? y : kArrowSize - 1 - y;
        const int half = row - 2;
        return row >= 2 && row <= kArrowSize - 3 && std::abs(2 * x - (kArrowSize - 2)) <= 2 * half;
    };
}

bool Thumb(int x, int y)
{
    return x >= 1 && x <= kArrowSize - 3 && y >= 1 && y <= kThumbHeight - 3;
}

} // namespace

void AddListArrowBitmaps(std::vector<DemoBitmap>& bitmaps)
{
    for (const bool shadow : {true, false}) {
        const std::string end = shadow ? ".bmp" : "_noshadow.bmp";
        bitmaps.push_back({"gfx/interface/btn_pil_up" + end, Strip(kArrowSize, kArrowSize, Arrow(true), shadow)});
        bitmaps.push_back({"gfx/interface/btn_pil_down" + end, Strip(kArrowSize, kArrowSize, Arrow(false), shadow)});
        bitmaps.push_back({"gfx/interface/btn_slider" + end, Strip(kArrowSize, kThumbHeight, Thumb, shadow)});
    }
}
