/** @file ProvinceWindowBitmaps.cpp The province window's pictures: flat colours of their own, strips of frames each a shade apart. */
#include "bitmapgen/ProvinceWindowBitmaps.h"

#include <array>
#include <cstddef>
#include <string>

namespace {

// Builds the province window's pictures in memory and appends each to the caller's list as a path
// with its encoded bytes. Flat and Strip encode 24-bit style colour pixels, while PaletteStrip
// writes grey indices whose colours come from a palette. ProvinceBackgroundColour reads the same
// table that AddProvinceWindowBitmaps paints the terrains from, so a caller can compare a drawn
// background with it.
constexpr std::array<const char*, 6> kTerrainFiles = {"forests", "hills", "swamps", "mountains", "plains", "desert"};
// Paired by index with kTerrainFiles, so both lists must keep the same order: entry 2 makes swamps
// {64, 88, 80}.
constexpr std::array<Rgb, 6> kTerrainColours = {{
    {48, 96, 40},
    {120, 112, 64},
    {64, 88, 80},
    {128, 128, 136},
    {152, 168, 80},
    {216, 184, 120},
}};
/// The banners by file number: peasants, burghers, nobles, clergy; each reaches down
/// past its button, since the window asks a banner for its texts only on its picture.
constexpr std::array<Rgb, 4> kBannerColours = {{{136, 96, 48}, {64, 104, 160}, {168, 40, 48}, {232, 224, 200}}};

std::vector<std::uint8_t> Flat(Rgb colour, int width, int height)
{
    return EncodeBitmap(std::vector<Rgb>(static_cast<std::size_t>(width * height), colour),
                        static_cast<std::size_t>(width));
}

/// A strip of frames side by side, frame k in colour(k).
template <typename Colour>
std::vector<std::uint8_t> Strip(int frames, int width, int height, Colour colour)
{
    // Rows run across the whole strip, not frame by frame, so x / width picks the frame: with
    // 16-pixel frames, x = 35 lies in frame 2.
    std::vector<Rgb> pixels;
    pixels.reserve(static_cast<std::size_t>(frames * width * height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < frames * width; ++x) {
            pixels.push_back(colour(x / width));
        }
    }
    return EncodeBitmap(pixels, static_cast<std::size_t>(frames * width));
}

/// An 8-bit strip coloured through its palette: frame k of grey 128 + k.
std::vector<std::uint8_t> PaletteStrip(int frames, int width, int height)
{
    std::vector<std::uint8_t> pixels;
    pixels.reserve(static_cast<std::size_t>(frames * width * height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < frames * width; ++x) {
            // The index must fit a byte, which holds for up to 128 frames; the longest strip here,
            // of 45, ends at 128 + 44 = 172.
            pixels.push_back(static_cast<std::uint8_t>(128 + x / width));
        }
    }
    return EncodeBitmap(GreyRamp(), pixels, static_cast<std::size_t>(frames * width), false);
}

} // namespace

Rgb ProvinceBackgroundColour(int file)
{
    // The checked access throws std::out_of_range for a file past 5, and for a negative one too,
    // as the cast turns it into a huge index.
    return kTerrainColours.at(static_cast<std::size_t>(file));
}

void AddProvinceWindowBitmaps(std::vector<DemoBitmap>& bitmaps)
{
    for (std::size_t file = 0; file < kTerrainFiles.size(); ++file) {
        bitmaps.push_back({std::string("gfx/interface/prov_bground_") + kTerrainFiles[file] + ".bmp",
                           Flat(kTerrainColours[file], kProvinceBackgroundWidth, kProvinceBackgroundHeight)});
    }
    for (std::size_t banner = 0; banner < kBannerColours.size(); ++banner) {
        // File numbers start at 1 while the table starts at 0, so entry 0 becomes
        // prov_banners1.bmp.
        bitmaps.push_back({"gfx/interface/prov_banners" + std::to_string(banner + 1) + ".bmp",
                           Flat(kBannerColours[banner], 48, 120)});
    }
    bitmaps.push_back({"gfx/interface/icon_tax.bmp", Flat({240, 200, 48}, 6, 6)});
    bitmaps.push_back({"gfx/interface/icon_loyalty.bmp", Flat({48, 200, 96}, 6, 6)});
    bitmaps.push_back({"gfx/interface/icon_power.bmp", Flat({200, 64, 200}, 6, 6)});
    // Red climbs by 32 a frame, 88, 120, 152, 184, so the four frames can be told apart by colour
    // alone.
    bitmaps.push_back({"gfx/interface/btn_addpower.bmp", Strip(4, 16, 16, [](int frame) {
                           return Rgb{88 + 32 * frame, 72, 40};
                       })});
    // Over the 15 frames red rises from 40 to 152 and blue falls from 200 to 88. The steps of 8
    // keep each channel a multiple of 8; a 27th frame would take blue below zero.
    bitmaps.push_back({"gfx/interface/province_modifier_icons.bmp", Strip(kEffectIconFrames, 24, 24, [](int frame) {
                           return Rgb{40 + 8 * frame, 120, 200 - 8 * frame};
                       })});
    bitmaps.push_back({"gfx/interface/prov_info.bmp", Flat({176, 152, 112}, 196, 190)});
    bitmaps.push_back({"gfx/interface/unit_iro.bmp", Flat({16, 16, 24}, 40, 40)});
    bitmaps.push_back({"gfx/interface/siege_bg.bmp", Flat({96, 80, 64}, kProvinceBackgroundWidth, 300)});
    bitmaps.push_back({"gfx/interface/siege_progress.bmp", Flat({40, 32, 24}, kSiegeFrameWidth, kSiegeFrameHeight)});
    for (int level = 0; level <= 5; ++level) {
        // Each level is 8 pixels wider than the one before, 40 at level 0 up to 80 at level 5, so
        // the width tells the levels apart.
        bitmaps.push_back({"gfx/map/castle" + std::to_string(level) + ".bmp", PaletteStrip(1, 40 + 8 * level, 48)});
    }
    AddPalette(bitmaps, "castle0_palette.bmp", DarkRamp({104, 104, 96}, 0.25));
    bitmaps.push_back({"gfx/map/units/bmp/build.bmp", PaletteStrip(kBuildMarkerFrames, 32, 32)});
    AddPalette(bitmaps, "build_palette.bmp", DarkRamp({200, 168, 96}, 0.25));
    bitmaps.push_back({"gfx/map/siege_v2.bmp", PaletteStrip(kSiegeFrames, 64, 48)});
}
