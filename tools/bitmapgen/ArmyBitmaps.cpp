/** @file ArmyBitmaps.cpp The placeholder bitmaps of the armies: the army figure and the palettes of its flags and pole. */
#include "bitmapgen/ArmyBitmaps.h"

void AddArmyBitmaps(std::vector<DemoBitmap>& bitmaps)
{
    const ColourTable grey = GreyRamp();
    bitmaps.push_back({"gfx/army.bmp", EncodeBitmap(grey, {200})});
    // The retreat flag is white over the grey of defeat; the pole is wood.
    AddPalette(bitmaps, "flag palette.bmp", DarkRamp({235, 235, 225}, 0.35));
    AddPalette(bitmaps, "flagpole_palette.bmp", DarkRamp({120, 90, 50}, 0.25));
}
