/** @file SettingsScreenBitmap.cpp The demo data's background of the in-game options page: a checker a test can read back. */
#include "bitmapgen/SettingsScreenBitmap.h"

#include <cstddef>

namespace {

constexpr int kWidth = 352;
constexpr int kHeight = 448;
constexpr int kSquare = 32;
constexpr Rgb kLight = {152, 112, 64};
constexpr Rgb kDark = {88, 56, 32};

} // namespace

void AddSettingsScreenBitmap(std::vector<DemoBitmap>& bitmaps)
{
    std::vector<Rgb> pixels;
    pixels.reserve(static_cast<std::size_t>(kWidth * kHeight));
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            pixels.push_back((x / kSquare + y / kSquare) % 2 == 0 ? kLight : kDark);
        }
    }
    bitmaps.push_back({"gfx/settings/setupscreen_bg.bmp", EncodeBitmap(pixels, static_cast<std::size_t>(kWidth))});
}
