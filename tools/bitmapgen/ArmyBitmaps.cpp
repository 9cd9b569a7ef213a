/** @file ArmyBitmaps.cpp The placeholder bitmaps of the armies: the army figure, its flags, its flag pole and their palettes. */
#include "bitmapgen/ArmyBitmaps.h"

#include <cstdint>

namespace {

constexpr int kFlagFrames = 31;
constexpr int kRetreatFlagFrames = 25;
constexpr int kFrameWidth = 2;

/// A strip of frames of the pixel, side by side.
std::vector<std::uint8_t> Frames(int frames, std::uint8_t pixel)
{
    return std::vector<std::uint8_t>(static_cast<std::size_t>(frames * kFrameWidth), pixel);
}

} // namespace

void AddArmyBitmaps(std::vector<DemoBitmap>& bitmaps)
{
    const ColourTable grey = GreyRamp();
    bitmaps.push_back({"gfx/army.bmp", EncodeBitmap(grey, {200})});
    bitmaps.push_back({"gfx/map/flags/flag.bmp", EncodeBitmap(grey, Frames(kFlagFrames, 180))});
    bitmaps.push_back({"gfx/map/flags/flag_exiled.bmp", EncodeBitmap(grey, Frames(kFlagFrames, 110))});
    bitmaps.push_back({"gfx/map/flags/flag_retreat.bmp", EncodeBitmap(grey, Frames(kRetreatFlagFrames, 240))});
    bitmaps.push_back({"gfx/map/flagpole.bmp", EncodeBitmap(grey, Frames(kFlagFrames, 60))});
    // The retreat flag is white over the grey of defeat; the pole is wood.
    AddPalette(bitmaps, "flag palette.bmp", DarkRamp({235, 235, 225}, 0.35));
    AddPalette(bitmaps, "flagpole_palette.bmp", DarkRamp({120, 90, 50}, 0.25));
}
