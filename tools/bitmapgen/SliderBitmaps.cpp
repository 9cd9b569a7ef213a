/** @file SliderBitmaps.cpp The demo data's pictures of the sliders: a grooved bar, arrow heads and a knob in four looks, and the span's bracket markers. */
#include "bitmapgen/SliderBitmaps.h"

#include <array>
#include <cstdlib>
#include <string>

namespace {

constexpr int kBarWidth = 160;
constexpr int kBarHeight = 8;
constexpr int kArrowSide = 12;
constexpr int kKnobWidth = 8;
constexpr int kKnobHeight = 16;
constexpr int kMarkerWidth = 4;
constexpr int kMarkerHeight = 16;
constexpr int kFrames = 4;

// Channels in steps of 8, so that each colour keeps its value in the screen's 16-bit pixels.
constexpr Rgb kKey = {0, 255, 0};
constexpr Rgb kGrooveRim = {48, 40, 24};
constexpr Rgb kGroove = {96, 80, 56};
constexpr Rgb kMarker = {216, 48, 40};
/// Normal, highlighted, pressed, disabled.
constexpr std::array<Rgb, kFrames> kFaces = {{{176, 144, 88}, {232, 200, 120}, {120, 96, 56}, {128, 128, 128}}};

/// A frame's face colour, or its rim, half as bright.
Rgb FrameColour(int frame, bool rim)
{
    const Rgb face = kFaces[static_cast<std::size_t>(frame)];
    return rim ? Rgb{(face.red / 2) & ~7, (face.green / 2) & ~7, (face.blue / 2) & ~7} : face;
}

/// A groove with a dark rim.
std::vector<std::uint8_t> Bar()
{
    std::vector<Rgb> pixels;
    for (int y = 0; y < kBarHeight; ++y) {
        for (int x = 0; x < kBarWidth; ++x) {
            const bool rim = y == 0 || y == kBarHeight - 1 || x == 0 || x == kBarWidth - 1;
            pixels.push_back(rim ? kGrooveRim : kGroove);
        }
    }
    return EncodeBitmap(pixels, kBarWidth);
}

/// Four frames of a triangle pointing left or right on the colour key, rimmed.
std::vector<std::uint8_t> Arrow(bool right)
{
    const int width = kFrames * kArrowSide;
    std::vector<Rgb> pixels;
    for (int y = 0; y < kArrowSide; ++y) {
        for (int x = 0; x < width; ++x) {
            const int along = right ? x % kArrowSide : kArrowSide - 1 - x % kArrowSide;
            // The head's half-height shrinks from the base to the point.
            const int reach = (kArrowSide - 1 - along) / 2;
            const int off = std::abs(2 * y - (kArrowSide - 1)) / 2;
            const bool inside = off <= reach && along >= 1;
            pixels.push_back(inside ? FrameColour(x / kArrowSide, off == reach || along == 1) : kKey);
        }
    }
    return EncodeBitmap(pixels, static_cast<std::size_t>(width));
}

/// Four frames of an upright block, rimmed.
std::vector<std::uint8_t> Knob()
{
    const int width = kFrames * kKnobWidth;
    std::vector<Rgb> pixels;
    for (int y = 0; y < kKnobHeight; ++y) {
        for (int x = 0; x < width; ++x) {
            const int column = x % kKnobWidth;
            const bool rim = y == 0 || y == kKnobHeight - 1 || column == 0 || column == kKnobWidth - 1;
            pixels.push_back(FrameColour(x / kKnobWidth, rim));
        }
    }
    return EncodeBitmap(pixels, static_cast<std::size_t>(width));
}

/// A bracket opening towards the span: its stem at the outer side, short arms inward.
std::vector<std::uint8_t> Marker(bool start)
{
    std::vector<Rgb> pixels;
    for (int y = 0; y < kMarkerHeight; ++y) {
        for (int x = 0; x < kMarkerWidth; ++x) {
            const int fromOuter = start ? x : kMarkerWidth - 1 - x;
            const bool arm = y < 2 || y >= kMarkerHeight - 2;
            pixels.push_back(fromOuter < 2 || arm ? kMarker : kKey);
        }
    }
    return EncodeBitmap(pixels, kMarkerWidth);
}

} // namespace

void AddSliderBitmaps(std::vector<DemoBitmap>& bitmaps)
{
    const std::string folder = "gfx/interface/";
    bitmaps.push_back({folder + "hslider_bar.bmp", Bar()});
    bitmaps.push_back({folder + "hslider_dec.bmp", Arrow(false)});
    bitmaps.push_back({folder + "hslider_inc.bmp", Arrow(true)});
    bitmaps.push_back({folder + "hslider_handle.bmp", Knob()});
    bitmaps.push_back({folder + "hslider_min.bmp", Marker(true)});
    bitmaps.push_back({folder + "hslider_max.bmp", Marker(false)});
    // The game settings page's sliders look the same.
    bitmaps.push_back({folder + "sprite_slider.bmp", Bar()});
    bitmaps.push_back({folder + "button area/btn_minus.bmp", Arrow(false)});
    bitmaps.push_back({folder + "button area/btn_plus.bmp", Arrow(true)});
    bitmaps.push_back({folder + "button area/btn_slider.bmp", Knob()});
}
