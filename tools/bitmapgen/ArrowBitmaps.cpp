/** @file ArrowBitmaps.cpp The placeholder bitmaps of the movement arrows: the arrowheads and the arrows' palettes. */
#include "bitmapgen/ArrowBitmaps.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr int kFrames = 8;
constexpr int kFrameSize = 16;
constexpr std::uint8_t kFill = 220;
constexpr std::uint8_t kRim = 70;

/// Whether the point lies inside the triangle a, b, c (either winding).
bool Inside(double px, double py, const double (&a)[2], const double (&b)[2], const double (&c)[2])
{
    const auto side = [px, py](const double (&p)[2], const double (&q)[2]) {
        return (q[0] - p[0]) * (py - p[1]) - (q[1] - p[1]) * (px - p[0]);
    };
    const double ab = side(a, b);
    const double bc = side(b, c);
    const double ca = side(c, a);
    return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
}

/// A head pointing in the direction: its point 7 pixels from the frame's centre, its
/// barbs 5 behind and 6 to either side; the pixels just outside it form its rim.
void DrawHead(std::vector<std::uint8_t>& strip, int direction)
{
    const double angle = direction * std::acos(-1.0) / 4.0;
    const double ahead[2] = {std::sin(angle), -std::cos(angle)};
    const double aside[2] = {-ahead[1], ahead[0]};
    const double centre = (kFrameSize - 1) / 2.0;
    const double tip[2] = {centre + 7 * ahead[0], centre + 7 * ahead[1]};
    const double left[2] = {centre - 5 * ahead[0] + 6 * aside[0], centre - 5 * ahead[1] + 6 * aside[1]};
    const double right[2] = {centre - 5 * ahead[0] - 6 * aside[0], centre - 5 * ahead[1] - 6 * aside[1]};
    const double notch[2] = {centre - 2 * ahead[0], centre - 2 * ahead[1]};
    const auto covered = [&](double x, double y) {
        return Inside(x, y, tip, left, notch) || Inside(x, y, tip, notch, right);
    };
    for (int y = 0; y < kFrameSize; ++y) {
        for (int x = 0; x < kFrameSize; ++x) {
            std::uint8_t& pixel = strip[static_cast<std::size_t>(y * kFrameSize * kFrames + direction * kFrameSize + x)];
            if (covered(x, y)) {
                pixel = kFill;
            } else if (covered(x - 1, y) || covered(x + 1, y) || covered(x, y - 1) || covered(x, y + 1)) {
                pixel = kRim;
            }
        }
    }
}

} // namespace

void AddArrowBitmaps(std::vector<DemoBitmap>& bitmaps)
{
    std::vector<std::uint8_t> strip(static_cast<std::size_t>(kFrameSize * kFrameSize * kFrames), 0);
    for (int direction = 0; direction < kFrames; ++direction) {
        DrawHead(strip, direction);
    }
    bitmaps.push_back({"gfx/map/T-MAP_ARROWS.bmp", EncodeBitmap(GreyRamp(), strip, kFrameSize * kFrames, false)});
    AddPalette(bitmaps, "arrow.bmp", DarkRamp({245, 215, 120}, 0.2));
}
