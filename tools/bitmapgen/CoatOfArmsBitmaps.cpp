/** @file CoatOfArmsBitmaps.cpp The placeholder frames and masks of the coats of arms. */
#include "bitmapgen/CoatOfArmsBitmaps.h"

#include "bitmapgen/CountryBitmaps.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

constexpr int kSide = 128;
constexpr int kQuarterSide = 64;
constexpr std::uint8_t kKey = 0;

/// The frames' own colours.
constexpr std::uint8_t kRim = 1;
constexpr std::uint8_t kGold = 2;
constexpr std::uint8_t kSilver = 3;
constexpr std::uint8_t kGreen = 4;
constexpr std::uint8_t kRed = 5;

ColourTable FrameColours()
{
    ColourTable table = GreyRamp();
    table[kKey] = {0, 255, 0};
    table[kRim] = {70, 50, 25};
    table[kGold] = {215, 175, 55};
    table[kSilver] = {200, 200, 205};
    table[kGreen] = {30, 120, 60};
    table[kRed] = {170, 30, 30};
    return table;
}

/// The mask's palette: its shade darkens more toward the bottom of the shield.
ColourTable MaskColours()
{
    ColourTable table = GreyRamp();
    table[kKey] = {0, 255, 0};
    for (int i = 1; i < 256; ++i) {
        table[static_cast<std::size_t>(i)] = {i / 3, i / 3, i / 3};
    }
    return table;
}

/// How far the point lies outside the shield's side, in pixels; negative inside.
double OutsideShield(int x, int y)
{
    const double half = ShieldHalfWidth(y);
    return half < 0 ? 99 : std::abs(x + 0.5 - kSide / 2.0) - half;
}

enum class Look { kCounty, kDuchy, kKingdom, kMuslim, kTurkish };

/// The ornament over the shield's top edge (rows 0..10) that tells the look apart.
std::uint8_t Ornament(Look look, int x, int y)
{
    const int u = x - kSide / 2;
    switch (look) {
    case Look::kCounty: return y >= 6 && std::abs(u) < 6 ? kSilver : kKey; // a boss
    case Look::kDuchy: return y >= 4 && std::abs(u) < 20 && (std::abs(u) % 10 < 5 || y >= 8) ? kGold : kKey;
    case Look::kKingdom: return y >= 8 - std::abs(u) % 12 / 2 && std::abs(u) < 36 ? kGold : kKey; // crown points
    case Look::kMuslim: {
        const double outer = std::hypot(u, y - 6.0);
        const double inner = std::hypot(u - 3, y - 5.0);
        return outer < 6 && inner >= 5 ? kGreen : kKey; // a crescent
    }
    case Look::kTurkish: return std::abs(u) < 3 || (y >= 7 && std::abs(u) < 10) ? kRed : kKey; // a horsetail
    }
    return kKey;
}

std::vector<std::uint8_t> FrameBitmap(Look look)
{
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const double outside = OutsideShield(x, y);
            std::uint8_t pixel = kKey;
            if (y < 11) {
                pixel = Ornament(look, x, y);
            }
            if (pixel == kKey && outside >= 0 && outside < 3 && y >= 4) {
                pixel = kRim;
            }
            pixels.push_back(pixel);
        }
    }
    return EncodeBitmap(FrameColours(), pixels, kSide, true);
}

/// A shade along the shield's right side and point, deeper the lower it lies; the
/// eastern looks shade a little wider.
std::vector<std::uint8_t> MaskBitmap(Look look)
{
    const double width = look == Look::kMuslim || look == Look::kTurkish ? 10 : 7;
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const double outside = OutsideShield(x, y);
            const bool shaded = x >= kSide / 2 && outside < 0 && outside > -width;
            pixels.push_back(shaded ? static_cast<std::uint8_t>(255 - y) : kKey);
        }
    }
    return EncodeBitmap(MaskColours(), pixels, kSide, true);
}

/// The quarter of a shield, its upper left: a field of one colour on the key.
std::vector<std::uint8_t> QuarterBitmap()
{
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < kQuarterSide; ++y) {
        for (int x = 0; x < kQuarterSide; ++x) {
            pixels.push_back(OutsideShield(x, y) < 0 ? kSilver : kKey);
        }
    }
    return EncodeBitmap(FrameColours(), pixels, kQuarterSide, true);
}

} // namespace

void AddCoatOfArmsBitmaps(std::vector<DemoBitmap>& bitmaps)
{
    AddPalette(bitmaps, "mask.bmp", MaskColours());
    const struct {
        const char* name;
        Look look;
    } looks[] = {{"county", Look::kCounty},
                 {"duchy", Look::kDuchy},
                 {"kingdom", Look::kKingdom},
                 {"muslim", Look::kMuslim},
                 {"turkish", Look::kTurkish}};
    for (const auto& look : looks) {
        bitmaps.push_back({std::string("gfx/coa/") + look.name + ".bmp", FrameBitmap(look.look)});
        bitmaps.push_back({std::string("gfx/coa/") + look.name + "_mask.bmp", MaskBitmap(look.look)});
    }
    bitmaps.push_back({"gfx/coa/quarter.bmp", QuarterBitmap()});
}
