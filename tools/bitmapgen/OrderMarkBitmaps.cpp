/** @file OrderMarkBitmaps.cpp The placeholder mark of a move order. */
#include "bitmapgen/OrderMarkBitmaps.h"

#include <cstddef>
#include <cstdint>
#include <utility>

namespace {

constexpr int kFrameWidth = 48;
constexpr int kFrameHeight = 24;
constexpr int kMoveOrderFrames = 21;
/// The picture's index of the ring; 0 is transparent.
constexpr std::uint8_t kRingIndex = 255;
constexpr Rgb kMoveOrderColour = {64, 224, 96};

/// Whether the pixel lies on the ellipse ring of the half axes about the frame's
/// centre, about two pixels thick.
bool OnRing(int x, int y, double halfWidth, double halfHeight)
{
    const double dx = (x + 0.5 - kFrameWidth / 2.0) / halfWidth;
    const double dy = (y + 0.5 - kFrameHeight / 2.0) / halfHeight;
    const double outer = dx * dx + dy * dy;
    const double inset = 2.0 / halfHeight;
    return outer <= 1.0 && outer >= (1.0 - inset) * (1.0 - inset);
}

/// Frames side by side; frame f's ring has the half axes the function gives it.
template <typename Axes>
std::vector<std::uint8_t> Rings(int frames, Axes axes)
{
    std::vector<std::uint8_t> pixels;
    pixels.reserve(static_cast<std::size_t>(kFrameWidth * frames * kFrameHeight));
    for (int y = 0; y < kFrameHeight; ++y) {
        for (int frame = 0; frame < frames; ++frame) {
            const auto [halfWidth, halfHeight] = axes(frame);
            for (int x = 0; x < kFrameWidth; ++x) {
                pixels.push_back(OnRing(x, y, halfWidth, halfHeight) ? kRingIndex : 0);
            }
        }
    }
    return EncodeBitmap(GreyRamp(), pixels, static_cast<std::size_t>(kFrameWidth * frames), false);
}

ColourTable RingPalette(Rgb colour)
{
    ColourTable table{};
    table[kRingIndex] = colour;
    return table;
}

} // namespace

void AddOrderMarkBitmaps(std::vector<DemoBitmap>& bitmaps)
{
    bitmaps.push_back({"gfx/interface/moveorderanim.bmp", Rings(kMoveOrderFrames, [](int frame) {
                           const double share = 1.0 - 0.7 * frame / (kMoveOrderFrames - 1);
                           return std::pair{kFrameWidth / 2.0 * share, kFrameHeight / 2.0 * share};
                       })});
    AddPalette(bitmaps, "moveorder.bmp", RingPalette(kMoveOrderColour), kRingIndex);
}
