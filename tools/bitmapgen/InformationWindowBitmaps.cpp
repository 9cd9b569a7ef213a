/** @file InformationWindowBitmaps.cpp The battle and budget windows' backgrounds and the phase strip. */
#include "bitmapgen/InformationWindowBitmaps.h"

#include <array>
#include <cstddef>

namespace {

// Builds two one-colour backgrounds and a strip of coloured frames in memory and appends them to
// the caller's list under their paths. Flat and PhaseStrip both fill a row-by-row vector of pixels
// and pass it to EncodeBitmap with the row width alone, so the vector must hold whole rows for the
// height to follow from its size.
constexpr Rgb kBattleBackground = {112, 72, 48};
constexpr Rgb kBudgetBackground = {64, 96, 72};
/// From the manoeuvre to the pursuit.
constexpr std::array<Rgb, kPhaseFrames> kPhaseColours = {{
    {96, 136, 176},
    {176, 152, 64},
    {160, 96, 40},
    {184, 48, 40},
    {120, 48, 136},
    {72, 72, 80},
    {48, 144, 88},
}};

std::vector<std::uint8_t> Flat(Rgb colour, int width, int height)
{
    return EncodeBitmap(std::vector<Rgb>(static_cast<std::size_t>(width * height), colour),
                        static_cast<std::size_t>(width));
}

std::vector<std::uint8_t> PhaseStrip()
{
    constexpr int kWidth = kPhaseFrames * kPhaseFrameWidth;
    std::vector<Rgb> pixels;
    pixels.reserve(static_cast<std::size_t>(kWidth * kPhaseFrameHeight));
    for (int y = 0; y < kPhaseFrameHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Integer division turns the column into a frame: x 0 to 231 gives 0, 232 gives 1 and
            // the last column, 1623, gives 6, the last entry of the table.
            pixels.push_back(kPhaseColours[static_cast<std::size_t>(x / kPhaseFrameWidth)]);
        }
    }
    return EncodeBitmap(pixels, kWidth);
}

} // namespace

void AddInformationWindowBitmaps(std::vector<DemoBitmap>& bitmaps)
{
    bitmaps.push_back({"gfx/interface/battle_bground.bmp",
                       Flat(kBattleBackground, kWindowBackgroundWidth, kBattleBackgroundHeight)});
    bitmaps.push_back({"gfx/interface/battle_phases.bmp", PhaseStrip()});
    bitmaps.push_back({"gfx/interface/budget_bground.bmp",
                       Flat(kBudgetBackground, kWindowBackgroundWidth, kBudgetBackgroundHeight)});
}
