/** @file ArrowPictures.h The movement arrows' pictures written into a test's data folder. */
#pragma once

#include "support/BitmapBytes.h"
#include "support/TempDataFolder.h"

#include <string>

/// The colours the pictures give, so that a test tells the parts of an arrow apart.
namespace ArrowPictures {
/// The light ramp is red, the dark one half green, both with the ramp value in blue; the
/// arrowheads are white with 8 x (10 + their frame) in blue.
constexpr int kLightRed = 255;
constexpr int kDarkGreen = 128;

/// A palette file of one pixel whose colour table entry i is (red, green, blue(i)).
inline std::string Palette(int red, int green, int (*blue)(int))
{
    BitmapBytes file;
    for (int i = 0; i < 256; ++i) {
        file.table += {static_cast<char>(blue(i)), static_cast<char>(green), static_cast<char>(red), '\0'};
    }
    file.pixels = std::string(4, '\0');
    return file.Encode();
}

/// "light.bmp", "dark.bmp", "arrow.bmp" and the arrowheads "gfx/map/T-MAP_ARROWS.bmp":
/// eight 4 x 4 frames, frame n of index 10 + n.
inline void Write(const TempDataFolder& folder)
{
    folder.Write("gfx/palette/light.bmp", Palette(kLightRed, 0, [](int i) { return i; }));
    folder.Write("gfx/palette/dark.bmp", Palette(0, kDarkGreen, [](int i) { return i; }));
    folder.Write("gfx/palette/arrow.bmp", Palette(255, 255, [](int i) { return 8 * (i % 32); }));
    BitmapBytes heads;
    heads.width = 32;
    heads.height = 4;
    for (int row = 0; row < 4; ++row) {
        for (int frame = 0; frame < 8; ++frame) {
            heads.pixels += std::string(4, static_cast<char>(10 + frame));
        }
    }
    folder.Write("gfx/map/T-MAP_ARROWS.bmp", heads.Encode());
}
} // namespace ArrowPictures
