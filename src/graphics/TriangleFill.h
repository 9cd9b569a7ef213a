/** @file TriangleFill.h Filled triangles: shaded from a colour ramp or darkened as a shadow in 16-bit pictures, one byte in 8-bit masks. */
#pragma once

#include "core/CPoint.h"

#include <array>
#include <cstdint>

class CImage;

/// The 16-bit colours a triangle's interpolated value 0..255 picks from.
using ColourRamp = std::array<std::uint16_t, 256>;

/// Pictures taller than this are not filled: the edge tables hold one entry per row.
constexpr std::int32_t kTriangleRows = 1280;

/// With offset (0, 0) fills the triangle from the ramp by the value interpolated from
/// the corners' values; with any other offset darkens to half every pixel under the
/// triangle moved by the offset. Corners outside the picture are pulled onto its
/// border; a triangle wholly outside it draws nothing. The corners go counter-clockwise
/// on the screen: a triangle given the other way round draws nothing, which the
/// arrows' ribbon relies on for the sides of its bends that face away.
void DrawTriangle(CImage& image, CPoint p1, CPoint p2, CPoint p3, std::uint8_t ramp1, std::uint8_t ramp2,
                  std::uint8_t ramp3, const ColourRamp& colourRamp, CPoint offset);

/// Fills the triangle with the byte in an 8-bit mask, each row's span with both its
/// ends but the bottom corner's row left out.
void FillMaskTriangle(CImage& image, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                      std::int32_t x3, std::int32_t y3, std::uint8_t value);
