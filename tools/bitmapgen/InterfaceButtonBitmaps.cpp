/** @file InterfaceButtonBitmaps.cpp The demo data's pictures of the interface buttons of "db\buttons.txt": their frames, their overlays and the empty overlay of the text buttons. */
#include "bitmapgen/InterfaceButtonBitmaps.h"

#include <cstddef>
#include <string>

namespace {

constexpr std::size_t kSide = kInterfaceButtonSize;
constexpr Rgb kKey = {0, 255, 0};
constexpr Rgb kWhite = {248, 252, 248};
constexpr const char* kButtonArea = "gfx/interface/button area/";
constexpr const char* kBuildings = "gfx/interface/piw/buildings/";

/// Four square frames side by side, each of one colour.
std::vector<std::uint8_t> FourFrames(int picture)
{
    std::vector<Rgb> pixels(4 * kSide * kSide);
    for (std::size_t y = 0; y < kSide; ++y) {
        for (std::size_t x = 0; x < 4 * kSide; ++x) {
            pixels[y * 4 * kSide + x] = InterfaceButtonFrameColour(picture, static_cast<int>(x / kSide));
        }
    }
    return EncodeBitmap(pixels, 4 * kSide);
}

/// A sign in the middle of a frame on the colour key: a bar across, and one down too
/// for a cross; the corners stay clear, so the frame shows there.
std::vector<std::uint8_t> Sign(bool cross)
{
    std::vector<Rgb> pixels(kSide * kSide, kKey);
    const std::size_t from = kSide / 4;
    const std::size_t to = kSide - kSide / 4;
    const std::size_t middle = kSide / 2;
    for (std::size_t i = from; i < to; ++i) {
        for (std::size_t bar = middle - 2; bar < middle + 2; ++bar) {
            pixels[bar * kSide + i] = kWhite;
            if (cross) {
                pixels[i * kSide + bar] = kWhite;
            }
        }
    }
    return EncodeBitmap(pixels, kSide);
}

} // namespace

Rgb InterfaceButtonFrameColour(int picture, int frame)
{
    // Frame 0 a dark shade of the picture's own, 1 bright, 2 pressed dark red, 3 grey.
    const int hue = 16 * picture;
    switch (frame) {
    case 0:
        return {40 + hue, 64, 160 - hue};
    case 1:
        return {200, 200 - hue, 64 + hue};
    case 2:
        return {160, 32, 32 + hue};
    default:
        return {96, 96, 96};
    }
}

void AddInterfaceButtonBitmaps(std::vector<DemoBitmap>& bitmaps)
{
    bitmaps.push_back({std::string(kButtonArea) + "zoom_in.bmp", FourFrames(0)});
    bitmaps.push_back({std::string(kButtonArea) + "zoom_out.bmp", FourFrames(1)});
    bitmaps.push_back({std::string(kButtonArea) + "zoom_in_sign.bmp", Sign(true)});
    bitmaps.push_back({std::string(kButtonArea) + "zoom_out_sign.bmp", Sign(false)});
    for (int mode = 0; mode < 5; ++mode) {
        bitmaps.push_back({std::string(kBuildings) + "mapmode_" + static_cast<char>('a' + mode) + ".bmp",
                           FourFrames(2 + mode)});
    }
    bitmaps.push_back({std::string(kButtonArea) + "held.bmp", FourFrames(7)});
    for (int toggle = 0; toggle < 3; ++toggle) {
        bitmaps.push_back({std::string(kButtonArea) + "toggle_" + static_cast<char>('a' + toggle) + ".bmp",
                           FourFrames(8 + toggle)});
    }
    bitmaps.push_back({std::string(kButtonArea) + "held_sign.bmp", Sign(false)});
    bitmaps.push_back({std::string(kButtonArea) + "empty.bmp", EncodeBitmap(std::vector<Rgb>{kKey}, 1)});
}
