/** @file FrontEndBitmaps.cpp The demo data's menu pictures: the start pictures, the page background, the buttons and the rank tabs. */
#include "bitmapgen/FrontEndBitmaps.h"

#include <cstddef>
#include <string>

namespace {

// Builds the menu pictures pixel by pixel, top row first, and appends them as 24-bit bitmaps to
// the caller's list. Backgrounds are checkers whose two colours are computed from a picture
// number; buttons and tabs are strips of four frames that differ in size and fill. The colour
// functions lie outside the unnamed namespace, so other code can ask for the same colours.
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr const char* kFolder = "gfx/interface/frontend/";

std::vector<std::uint8_t> Checker(int picture)
{
    std::vector<Rgb> pixels;
    pixels.reserve(static_cast<std::size_t>(kScreenWidth * kScreenHeight));
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
            // Integer division gives the square's column and row: pixel (70, 10) is in square (1,
            // 0), an odd sum, so it is dark.
            const bool light = (x / kFrontEndSquare + y / kFrontEndSquare) % 2 == 0;
            pixels.push_back(light ? FrontEndLightColour(picture) : FrontEndDarkColour(picture));
        }
    }
    return EncodeBitmap(pixels, static_cast<std::size_t>(kScreenWidth));
}

std::vector<std::uint8_t> Button(int frameWidth, int height)
{
    std::vector<Rgb> pixels;
    pixels.reserve(static_cast<std::size_t>(4 * frameWidth * height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < 4 * frameWidth; ++x) {
            // The strip is walked across all four frames in each row; at a frame width of 120, x =
            // 130 is column 10 of frame 1.
            const int inFrame = x % frameWidth;
            const bool rim = inFrame < kFrontEndButtonRim || inFrame >= frameWidth - kFrontEndButtonRim ||
                             y < kFrontEndButtonRim || y >= height - kFrontEndButtonRim;
            pixels.push_back(rim ? kFrontEndButtonRimColour : FrontEndButtonColour(x / frameWidth));
        }
    }
    return EncodeBitmap(pixels, static_cast<std::size_t>(4 * frameWidth));
}

} // namespace

Rgb FrontEndLightColour(int picture)
{
    return {64 + 40 * picture, 96, 136 - 24 * picture};
}

Rgb FrontEndDarkColour(int picture)
{
    return {24 + 16 * picture, 48, 72 - 8 * picture};
}

Rgb FrontEndButtonColour(int frame)
{
    // The index is not checked, so a frame must be 0 to 3; Button keeps to that because its x
    // stays below four frame widths.
    constexpr Rgb kFills[] = {{96, 56, 24}, {136, 88, 40}, {64, 32, 8}, {80, 80, 80}};
    return kFills[frame];
}

void AddFrontEndBitmaps(std::vector<DemoBitmap>& bitmaps)
{
    // A std::string, because + cannot join the plain character pointers of the folder and a tab's
    // name.
    const std::string folder = kFolder;
    bitmaps.push_back({folder + "bg_start.bmp", Checker(0)});
    bitmaps.push_back({folder + "bg_start1.bmp", Checker(1)});
    bitmaps.push_back({folder + "bg_start2.bmp", Checker(2)});
    bitmaps.push_back({folder + "bg_frontend.bmp", Checker(3)});
    bitmaps.push_back({folder + "bg_tutorial.bmp", Checker(4)});
    bitmaps.push_back({folder + "bg_winner.bmp", Checker(5)});
    bitmaps.push_back({folder + "bg_loser.bmp", Checker(6)});
    bitmaps.push_back({folder + "btn_frontend_big.bmp", Button(kBigButtonWidth, kBigButtonHeight)});
    bitmaps.push_back({folder + "btn_frontend.bmp", Button(kButtonWidth, kButtonHeight)});
    // The file dialog's OK and CANCEL.
    bitmaps.push_back({"gfx/interface/btn_saveload.bmp", Button(kButtonWidth, kButtonHeight)});
    for (const char* tab : {"btn_kingdom.bmp", "btn_duchy.bmp", "btn_county.bmp"}) {
        bitmaps.push_back({folder + tab, Button(kTabWidth, kTabHeight)});
    }
}
