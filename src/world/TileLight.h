/** @file TileLight.h The light values of the map tiles: darkness from a shading byte, and the light the map drawing spreads over a leaf. */
#pragma once

#include <cstddef>
#include <cstdint>

/// Light values are 6-bit darkness, 0 in full light up to 63.
constexpr std::int32_t kLargestDarkness = 63;

/// The darkness of a shading byte (255 is full light): 63 less a quarter of the byte,
/// rounded, and 0 for the brightest bytes whose quarter passes 63.
constexpr std::uint8_t ShadingToDarkness(std::uint8_t shading)
{
    const std::int32_t quarter = (shading + 2) >> 2;
    return static_cast<std::uint8_t>(quarter > kLargestDarkness ? 0 : kLargestDarkness - quarter);
}

/// The light values the map drawing gives the s x s samples (s = 2^level, level 1..5) of
/// a leaf, from its own upper-left value and the upper-left values of the squares to
/// its right, below it and below right; out[row * pitch + column].
///
/// The drawing works in 16.16 fixed point with rounding. Row k starts from left- and
/// right-hand values k steps of 1/s down from the top corners toward the bottom ones,
/// and each row is drawn from its right-hand value toward its left-hand one: the
/// rightmost sample takes the right-hand value itself, and the leftmost stops one step
/// short of the left-hand value, as the last row stops one step short of the bottom.
/// The encoder measures its error against exactly these values, so a leaf it accepts
/// looks on screen as it measured.
void FillLeafLight(std::int32_t topLeft, std::int32_t topRight, std::int32_t bottomLeft, std::int32_t bottomRight,
    std::int32_t level, std::uint8_t* out, std::ptrdiff_t pitch);

/// The same light values, each handed to put(column, row, value) as it is made: the
/// drawing colours its pixels from them without keeping them.
template <typename Put>
inline void SpreadLeafLight(std::int32_t topLeft, std::int32_t topRight, std::int32_t bottomLeft,
    std::int32_t bottomRight, std::int32_t level, Put&& put)
{
    constexpr std::int32_t kHalf = 0x8000;
    const std::int32_t side = 1 << level;
    const std::int32_t leftStep = ((bottomLeft - topLeft) * 65536) >> level;
    const std::int32_t rightStep = ((bottomRight - topRight) * 65536) >> level;
    std::int32_t left = topLeft * 65536;
    std::int32_t right = topRight * 65536;
    for (std::int32_t k = 0; k < side; ++k) {
        const std::int32_t step = (left - right) >> level;
        std::int32_t value = right + kHalf;
        for (std::int32_t j = 0; j < side; ++j) {
            put(side - 1 - j, k, static_cast<std::uint8_t>(value >> 16));
            value += step;
        }
        left += leftStep;
        right += rightStep;
    }
}
