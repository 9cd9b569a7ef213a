/** @file CountryBackgroundBitmaps.cpp The demo data's country banners. */
#include "bitmapgen/CountryBackgroundBitmaps.h"

#include <string>

namespace {

// Turns a table of kinds and colours into one flat 24-bit picture for each entry and appends them
// to the caller's list. The kind becomes the end of the file name, so it must match the name the
// picture is looked up by.
struct Banner {
    const char* kind;
    Rgb colour;
};

constexpr Banner kBanners[] = {
    {"kingdom", {136, 32, 32}}, {"duchy", {32, 64, 136}},  {"county", {48, 104, 48}},
    {"mongol", {152, 120, 56}}, {"turks", {24, 112, 104}}, {"muslim", {16, 88, 40}},
    {"order", {200, 200, 200}}, {"pagan", {96, 64, 32}},   {"republic", {88, 40, 120}},
};

} // namespace

void AddCountryBackgroundBitmaps(std::vector<DemoBitmap>& bitmaps)
{
    for (const Banner& banner : kBanners) {
        // The 244 * 132 = 32208 equal pixels must make whole rows, since the encoder gets only the
        // width and divides to find the height.
        const std::vector<Rgb> pixels(static_cast<std::size_t>(kCountryBackgroundWidth * kCountryBackgroundHeight),
                                      banner.colour);
        bitmaps.push_back({std::string("gfx/interface/country_bg_") + banner.kind + ".bmp",
                           EncodeBitmap(pixels, kCountryBackgroundWidth)});
    }
}
