/** @file CountryBitmaps.cpp The placeholder bitmaps of the countries: flags, counters, arms and the marker's frame. */
#include "bitmapgen/CountryBitmaps.h"

#include "core/TagTable.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

/// The flag waves through 31 frames of four pixels each.
constexpr int kFlagFrames = 31;
constexpr int kFlagFrameWidth = 4;
/// A flag frame shows the top colours (142..255 of a flag palette) over the bottom
/// ones (2..141), so that every country's flag palette shows in it.
constexpr std::uint8_t kFlagTopPixel = 200;
constexpr std::uint8_t kFlagBottomPixel = 70;
/// The marker and its frame pictures are 64 pixels a side, the arms 128.
constexpr int kMarkerSide = 64;
constexpr int kArmsSide = 128;

/// The tinctures of "coa.bmp": 0 is the key colour around the shield, 1 the shadow.
enum Tincture : std::uint8_t {
    kKey = 0,
    kOr = 2,
    kArgent = 3,
    kGules = 4,
    kAzure = 5,
    kVert = 6,
    kSable = 7,
    kPurpure = 8,
    kOutline = 9,
};
constexpr std::uint8_t kMetals[] = {kOr, kArgent};
constexpr std::uint8_t kColours[] = {kGules, kAzure, kVert, kSable, kPurpure};

enum Ordinary { kCross, kSaltire, kBend, kChevron, kPale, kFess, kQuarterly, kOrdinaryCount };

ColourTable ArmsPalette()
{
    ColourTable table = GreyRamp();
    table[kKey] = {0, 255, 0};
    table[1] = {0, 0, 0};
    table[kOr] = {225, 185, 60};
    table[kArgent] = {235, 235, 230};
    table[kGules] = {190, 30, 35};
    table[kAzure] = {40, 75, 170};
    table[kVert] = {35, 125, 60};
    table[kSable] = {28, 25, 25};
    table[kPurpure] = {115, 50, 125};
    table[kOutline] = {60, 40, 20};
    return table;
}

bool InShield(int x, int y)
{
    return std::abs(x + 0.5 - kArmsSide / 2.0) < ShieldHalfWidth(y);
}

bool OnOrdinary(Ordinary ordinary, int x, int y)
{
    const int u = x - kArmsSide / 2;
    const int v = y - 58; ///< from the shield's heart
    switch (ordinary) {
    case kCross: return std::abs(u) < 12 || std::abs(v) < 12;
    case kSaltire: return std::abs(u - v) < 14 || std::abs(u + v) < 14;
    case kBend: return std::abs(u - v) < 16;
    case kChevron: return std::abs(v + 10 - std::abs(u)) < 11;
    case kPale: return std::abs(u) < 18;
    case kFess: return std::abs(v) < 16;
    case kQuarterly: return (u < 0) == (v < 0);
    case kOrdinaryCount: break;
    }
    return false;
}

/// The arms of a slot: a field of one tincture and an ordinary of the other kind, a metal
/// on a colour or a colour on a metal, each slot taking the next of them.
std::vector<std::uint8_t> ArmsBitmap(std::int32_t slot)
{
    const std::uint8_t colour = kColours[slot % 5];
    const std::uint8_t metal = kMetals[slot / 5 % 2];
    const bool metalField = slot / 10 % 2 != 0;
    const auto ordinary = static_cast<Ordinary>(slot / 20 % kOrdinaryCount);
    const std::uint8_t field = metalField ? metal : colour;
    const std::uint8_t charge = metalField ? colour : metal;
    constexpr int kRim = 3;
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < kArmsSide; ++y) {
        for (int x = 0; x < kArmsSide; ++x) {
            if (!InShield(x, y)) {
                pixels.push_back(kKey);
            } else if (!InShield(x - kRim, y) || !InShield(x + kRim, y) || !InShield(x, y - kRim) ||
                       !InShield(x, y + kRim)) {
                pixels.push_back(kOutline);
            } else {
                pixels.push_back(OnOrdinary(ordinary, x, y) ? charge : field);
            }
        }
    }
    return EncodeBitmap(ArmsPalette(), pixels, kArmsSide, true);
}

/// The marker: a ring of light around a dark disc for the underlay, the ring alone (the
/// key colour within) for the overlay.
std::vector<std::uint8_t> MarkerBitmap(std::uint8_t middle)
{
    constexpr double kOuter = 31.5;
    constexpr double kInner = 27.5;
    constexpr std::uint8_t kRimPixel = 220;
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < kMarkerSide; ++y) {
        for (int x = 0; x < kMarkerSide; ++x) {
            const double d = std::hypot(x + 0.5 - kMarkerSide / 2.0, y + 0.5 - kMarkerSide / 2.0);
            pixels.push_back(d >= kOuter ? 0 : d >= kInner ? kRimPixel : middle);
        }
    }
    return EncodeBitmap(GreyRamp(), pixels, kMarkerSide, false);
}

} // namespace

double ShieldHalfWidth(int y)
{
    constexpr double kHalfWidth = 56;
    constexpr int kTop = 4;
    constexpr double kShoulder = 70;
    constexpr double kPoint = 124;
    if (y < kTop || y >= kPoint) {
        return -1;
    }
    if (y <= kShoulder) {
        return kHalfWidth;
    }
    const double t = (y - kShoulder) / (kPoint - kShoulder);
    return kHalfWidth * std::sqrt(1 - t * t);
}

void AddCountryBitmaps(std::vector<DemoBitmap>& bitmaps)
{
    const ColourTable grey = GreyRamp();
    AddPalette(bitmaps, "counter.bmp", DarkRamp({200, 60, 60}, 0.35));
    AddPalette(bitmaps, "coa.bmp", ArmsPalette());

    std::vector<std::uint8_t> flag;
    for (int frame = 0; frame < kFlagFrames; ++frame) {
        for (int x = 0; x < kFlagFrameWidth; ++x) {
            flag.push_back(x < kFlagFrameWidth / 2 ? kFlagTopPixel : kFlagBottomPixel);
        }
    }
    bitmaps.push_back({"gfx/map/flag_8bit.bmp", EncodeBitmap(grey, flag)});
    bitmaps.push_back({"gfx/interface/control_underlay.bmp", MarkerBitmap(40)});
    bitmaps.push_back({"gfx/interface/control_overlay.bmp", MarkerBitmap(0)});

    for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
        bitmaps.push_back({std::string("gfx/coa/") + GetTagFromId(slot) + ".bmp", ArmsBitmap(slot)});
    }
    // The arms of a province's own county: or, a cross gules.
    bitmaps.push_back({"gfx/coa/single.bmp", ArmsBitmap(20 * kCross + 10)});
}
