/** @file LocalPlayerBitmaps.cpp The placeholder bitmaps of the local player's top bar, pause button, icons and selection marks. */
#include "bitmapgen/LocalPlayerBitmaps.h"

#include <cstddef>
#include <string>

namespace {

// Draws the top bar, the icons and two strips of marks pixel by pixel, encodes each as a 24-bit
// picture and appends it to the caller's list. Strips lay their frames side by side, so x divided
// by the frame width gives the frame and the remainder gives the column inside it. Sizes and
// colours come from the header, and pixels that no shape covers in the icons and marks keep the
// colour key.
constexpr Rgb kKey = {0, 255, 0};
constexpr const char* kInterface = "gfx/interface/";

std::vector<std::uint8_t> TopBar()
{
    std::vector<Rgb> pixels(static_cast<std::size_t>(kTopBarWidth * kTopBarHeight), kTopBarColour);
    for (int y = 0; y < kTopBarHeight; ++y) {
        for (int x = 0; x < kTopBarWidth; ++x) {
            // The rim runs down the left edge and along the bottom two rows (30 and 31); the top
            // and right edges keep the bar's colour.
            if (x < 2 || y + 2 >= kTopBarHeight) {
                pixels[static_cast<std::size_t>(y * kTopBarWidth + x)] = kTopBarRimColour;
            }
        }
    }
    return EncodeBitmap(pixels, kTopBarWidth);
}

/// A square of the colour with a rim of the colour key two pixels wide.
std::vector<std::uint8_t> Icon(Rgb colour)
{
    std::vector<Rgb> pixels(static_cast<std::size_t>(kIconSide * kIconSide), kKey);
    for (int y = 2; y < kIconSide - 2; ++y) {
        for (int x = 2; x < kIconSide - 2; ++x) {
            pixels[static_cast<std::size_t>(y * kIconSide + x)] = colour;
        }
    }
    return EncodeBitmap(pixels, kIconSide);
}

std::vector<std::uint8_t> StatusBarSelect()
{
    const int side = kStatusBarSelectSide;
    const int width = side * kStatusBarSelectFrames;
    std::vector<Rgb> pixels(static_cast<std::size_t>(width * side), kKey);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < width; ++x) {
            const int frame = x / side;
            const int fx = x % side;
            if (fx < 2 || y < 2 || fx + 2 >= side || y + 2 >= side) {
                // Red and green rise by 16 a frame while blue falls: frame 0 is {96, 96, 159} and
                // frame 8 is {224, 224, 31}. A frame 10 would reach 256, more than a byte holds.
                const int shade = 96 + 16 * frame;
                pixels[static_cast<std::size_t>(y * width + x)] = {shade, shade, 255 - shade};
            }
        }
    }
    return EncodeBitmap(pixels, static_cast<std::size_t>(width));
}

/// Frame f: a ring two pixels wide around the frame's centre, of radius 4 + f, at
/// most the frame's half side less one.
std::vector<std::uint8_t> SelectionMark()
{
    const int side = kSelectionMarkSide;
    const int width = side * kSelectionMarkFrames;
    std::vector<Rgb> pixels(static_cast<std::size_t>(width * side), kKey);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < width; ++x) {
            const int frame = x / side;
            // Distances are doubled so that the centre, which lies between pixels 15 and 16, stays
            // in whole numbers: dx runs over the odd values from -31 to 31, the same on both
            // sides.
            const int dx = 2 * (x % side) + 1 - side;
            const int dy = 2 * y + 1 - side;
            // Also doubled, so the 4 between outer and inner is two pixels. Frame 0 covers radii 3
            // to 5 (inner 6, outer 10); frame 10 has outer 30, just short of the 31 at the frame's
            // edge, so the ring is never cut off.
            const int outer = 2 * (4 + frame + 1);
            const int inner = outer - 4;
            const int distance = dx * dx + dy * dy;
            if (distance < outer * outer && distance >= inner * inner) {
                pixels[static_cast<std::size_t>(y * width + x)] = kSelectionMarkColour;
            }
        }
    }
    return EncodeBitmap(pixels, static_cast<std::size_t>(width));
}

} // namespace

// The number of colours sets the number of frames: four colours at a width of 24 give a row of 96
// pixels, where x 24 to 47 takes the second colour.
std::vector<std::uint8_t> PlainFrames(int width, int height, const std::vector<Rgb>& colours)
{
    const int frames = static_cast<int>(colours.size());
    std::vector<Rgb> pixels(static_cast<std::size_t>(width * frames * height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width * frames; ++x) {
            pixels[static_cast<std::size_t>(y * width * frames + x)] = colours[static_cast<std::size_t>(x / width)];
        }
    }
    return EncodeBitmap(pixels, static_cast<std::size_t>(width * frames));
}

void AddLocalPlayerBitmaps(std::vector<DemoBitmap>& bitmaps)
{
    const std::string folder = kInterface;
    bitmaps.push_back({folder + "topbar.bmp", TopBar()});
    bitmaps.push_back({folder + "pause_button.bmp",
                       PlainFrames(kPauseButtonSide, kPauseButtonSide,
                                   {std::begin(kPauseButtonColours), std::end(kPauseButtonColours)})});
    bitmaps.push_back({folder + "icon_money.bmp", Icon(kMoneyIconColour)});
    bitmaps.push_back({folder + "icon_prestige.bmp", Icon(kPrestigeIconColour)});
    bitmaps.push_back({folder + "icon_piety.bmp", Icon(kPietyIconColour)});
    bitmaps.push_back({folder + "crusade.bmp", Icon(kCrusadeIconColour)});
    bitmaps.push_back({folder + "crusade_intense.bmp", Icon(kCrusadeIntenseIconColour)});
    bitmaps.push_back({folder + "statusbarselect.bmp", StatusBarSelect()});
    bitmaps.push_back({folder + "select_new.bmp", SelectionMark()});
    // The palette's ramp starts from the same constant as the ring, so a change of the mark's
    // colour reaches both.
    AddPalette(bitmaps, "select_new.bmp", DarkRamp(kSelectionMarkColour, 0.3));
}
