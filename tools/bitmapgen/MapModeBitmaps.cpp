/** @file MapModeBitmaps.cpp The palettes of the map modes: the economy's ten terrain palettes. */
#include "bitmapgen/MapModeBitmaps.h"

#include <string>

namespace {

constexpr int kEconomyPalettes = 10;
constexpr Rgb kPoor = {150, 80, 50};
constexpr Rgb kMiddling = {215, 180, 70};
constexpr Rgb kRich = {70, 190, 60};
/// How dark the first terrain entry of a palette is, as a share of its colour.
constexpr double kDarkest = 0.3;

int Blend(int from, int to, double share)
{
    return static_cast<int>(from + (to - from) * share);
}

Rgb Blend(Rgb from, Rgb to, double share)
{
    return {Blend(from.red, to.red, share), Blend(from.green, to.green, share), Blend(from.blue, to.blue, share)};
}

/// The colour that the terrain of economy palette 1..10 leans to.
Rgb EconomyColour(int number)
{
    // Palettes 1..5 run from poor to middling, 6..10 on to rich.
    constexpr int kHalf = kEconomyPalettes / 2;
    if (number <= kHalf) {
        return Blend(kPoor, kMiddling, (number - 1) / static_cast<double>(kHalf - 1));
    }
    return Blend(kMiddling, kRich, (number - kHalf) / static_cast<double>(kEconomyPalettes - kHalf));
}

} // namespace

void AddMapModeBitmaps(std::vector<DemoBitmap>& bitmaps)
{
    for (int number = 1; number <= kEconomyPalettes; ++number) {
        const Rgb colour = EconomyColour(number);
        const Rgb dark = {static_cast<int>(colour.red * kDarkest), static_cast<int>(colour.green * kDarkest),
                          static_cast<int>(colour.blue * kDarkest)};
        ColourTable table;
        table[0] = {0, 0, 0};
        for (int i = 1; i < 256; ++i) {
            table[static_cast<std::size_t>(i)] = Blend(dark, colour, i / 255.0);
        }
        AddPalette(bitmaps, "economy_" + std::to_string(number) + ".bmp", table, 1);
    }
}
