/** @file CountryBitmaps.cpp The placeholder bitmaps of the countries: flags, counters, arms and the marker's frame. */
#include "bitmapgen/CountryBitmaps.h"

#include "core/TagTable.h"

#include <cstdint>
#include <string>

namespace {

/// The flag waves through 31 frames of four pixels each.
constexpr int kFlagFrames = 31;
constexpr int kFlagFrameWidth = 4;
/// A flag frame shows the top colours (142..255 of a flag palette) over the bottom
/// ones (2..141), so that every country's flag palette shows in it.
constexpr std::uint8_t kFlagTopPixel = 200;
constexpr std::uint8_t kFlagBottomPixel = 70;
/// The marker's frame pictures are as wide as the 64-pixel marker.
constexpr int kMarkerWidth = 64;

/// A frame of the marker: a light rim around a dark middle for the underlay, the rim
/// alone (0, the key colour, inside) for the overlay.
std::vector<std::uint8_t> MarkerRow(std::uint8_t rim, std::uint8_t middle)
{
    std::vector<std::uint8_t> row(kMarkerWidth, middle);
    for (int i = 0; i < 4; ++i) {
        row[static_cast<std::size_t>(i)] = rim;
        row[static_cast<std::size_t>(kMarkerWidth - 1 - i)] = rim;
    }
    return row;
}

} // namespace

void AddCountryBitmaps(std::vector<DemoBitmap>& bitmaps)
{
    const ColourTable grey = GreyRamp();
    AddPalette(bitmaps, "counter.bmp", DarkRamp({200, 60, 60}, 0.35));
    AddPalette(bitmaps, "coa.bmp", DarkRamp({230, 200, 120}, 0.2));

    std::vector<std::uint8_t> flag;
    for (int frame = 0; frame < kFlagFrames; ++frame) {
        for (int x = 0; x < kFlagFrameWidth; ++x) {
            flag.push_back(x < kFlagFrameWidth / 2 ? kFlagTopPixel : kFlagBottomPixel);
        }
    }
    bitmaps.push_back({"gfx/map/flag_8bit.bmp", EncodeBitmap(grey, flag)});
    bitmaps.push_back({"gfx/interface/control_underlay.bmp", EncodeBitmap(grey, MarkerRow(220, 40))});
    bitmaps.push_back({"gfx/interface/control_overlay.bmp", EncodeBitmap(grey, MarkerRow(250, 0))});

    // Each slot's arms show a shade of their own, so that neighbours differ.
    for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
        const auto shade = static_cast<std::uint8_t>(1 + slot * 37 % 255);
        bitmaps.push_back({std::string("gfx/coa/") + GetTagFromId(slot) + ".bmp",
                           EncodeBitmap(grey, std::vector<std::uint8_t>(32, shade))});
    }
}
