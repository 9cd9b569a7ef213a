/** @file FrameOutline.h The outline every frame sprite draws into its picture: four edges, a title set into the top one, the inside filled or not. */
#pragma once

#include <cstdint>
#include <optional>

class CImage;

/// The frame sprites' pictures are 16-bit.
constexpr std::int32_t kFrameBits = 16;

/// The colours of one outline's edges and title.
struct SFrameColours {
    std::uint16_t top;
    std::uint16_t left;
    std::uint16_t rightAndBottom;
    std::uint16_t title;
};

/// The frames' own colours, packed for the current display.
std::uint16_t FrameLineColour();
std::uint16_t FrameFillColour();
std::uint16_t FrameLightColour();
std::uint16_t FrameLighterColour();
std::uint16_t FrameBlackColour();

/// The outline of a box width x height whose left column is x: at the top row without
/// a title, else with its top at row 6 and the title at (x + 5, 0) in the title font,
/// the top line leaving a gap for it. Answers the title's width, 0 without one.
std::int32_t DrawFrameOutline(CImage& image, std::int32_t x, std::int32_t width, std::int32_t height, const char* title,
                      const SFrameColours& colours);

/// A picture cleared to the key with an outline all in one colour, the inside
/// flood-filled from the centre when a fill is given; the fill stays below a title's
/// top line.
void DrawFrameBox(CImage& image, const char* title, std::uint16_t line, std::optional<std::uint16_t> fill);
