/** @file InterfaceBitmaps.cpp The demo data's pictures of the display itself: the missing-picture stand-in, the cursors and the screen palette. */
#include "bitmapgen/InterfaceBitmaps.h"

#include <cstdlib>

namespace {

constexpr int kDummySide = 32;
constexpr int kCursorSide = 32;
/// Indices of the missing picture; 0 and 1 are transparent and shadow in 8-bit pictures.
constexpr std::uint8_t kLightSquare = 2;
constexpr std::uint8_t kDarkSquare = 3;
constexpr std::uint8_t kCross = 4;

constexpr Rgb kClear = {0, 255, 0}; ///< pure green: the colour key
constexpr Rgb kOutline = {40, 30, 20};

/// A red cross on a grey checker: a missing picture shows at a glance.
std::vector<std::uint8_t> DummyBitmap()
{
    ColourTable table{};
    table[kLightSquare] = {192, 192, 192};
    table[kDarkSquare] = {128, 128, 128};
    table[kCross] = {220, 20, 20};
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < kDummySide; ++y) {
        for (int x = 0; x < kDummySide; ++x) {
            const bool cross = std::abs(x - y) <= 1 || std::abs(x + y - (kDummySide - 1)) <= 1;
            const bool dark = (x / 4 + y / 4) % 2 != 0;
            pixels.push_back(cross ? kCross : dark ? kDarkSquare : kLightSquare);
        }
    }
    return EncodeBitmap(table, pixels, kDummySide, true);
}

/// The arrow: a head widening downwards from the tip at the top left, and a stem
/// leaning away to the bottom right.
bool IsArrow(int x, int y)
{
    if (x < 0 || y < 0 || x >= kCursorSide || y >= kCursorSide) {
        return false;
    }
    const bool head = y < 20 && x <= y * 11 / 19;
    const int stemLeft = 3 + (y - 12) / 2;
    const bool stem = y >= 12 && y < 28 && x >= stemLeft && x <= stemLeft + 3;
    return head || stem;
}

std::vector<std::uint8_t> CursorBitmap(Rgb fill)
{
    std::vector<Rgb> pixels;
    for (int y = 0; y < kCursorSide; ++y) {
        for (int x = 0; x < kCursorSide; ++x) {
            const bool edge = !IsArrow(x - 1, y) || !IsArrow(x + 1, y) || !IsArrow(x, y - 1) || !IsArrow(x, y + 1);
            pixels.push_back(!IsArrow(x, y) ? kClear : edge ? kOutline : fill);
        }
    }
    return EncodeBitmap(pixels, kCursorSide);
}

/// Our 256 screen colours: pure green (transparent), black, a cube of six steps a
/// channel, and greys to the end.
std::vector<std::uint8_t> ScreenPalette()
{
    std::vector<std::uint8_t> bytes = {0, 255, 0, 0, 0, 0};
    for (int red = 0; red < 6; ++red) {
        for (int green = 0; green < 6; ++green) {
            for (int blue = 0; blue < 6; ++blue) {
                bytes.insert(bytes.end(), {static_cast<std::uint8_t>(51 * red), static_cast<std::uint8_t>(51 * green),
                                           static_cast<std::uint8_t>(51 * blue)});
            }
        }
    }
    for (int grey = 0; bytes.size() < 256 * 3; ++grey) {
        const auto level = static_cast<std::uint8_t>(12 + 6 * grey);
        bytes.insert(bytes.end(), {level, level, level});
    }
    return bytes;
}

} // namespace

void AddInterfaceBitmaps(std::vector<DemoBitmap>& bitmaps)
{
    bitmaps.push_back({"gfx/dummy.bmp", DummyBitmap()});
    bitmaps.push_back({"gfx/interface/cursor_inactive.bmp", CursorBitmap({255, 255, 255})});
    bitmaps.push_back({"gfx/interface/cursor_active.bmp", CursorBitmap({215, 170, 40})});
    bitmaps.push_back({"gfx/palette/palette.act", ScreenPalette()});
}
