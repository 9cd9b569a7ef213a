/** @file PixelHalving.h Darkening 16-bit pixels to half, one or two at a time. */
#pragma once

#include "drawing/CVideo.h"

#include <cstdint>

/// Every channel shifted right by one; the mask keeps each channel's top bit from
/// falling into the channel below.
inline std::uint16_t HalvePixel(std::uint16_t pixel)
{
    const std::uint16_t mask = CVideo::GetPixelFormat() == CVideo::kRGB565 ? 0x7BEF : 0x3DEF;
    return static_cast<std::uint16_t>((pixel >> 1) & mask);
}

/// Two pixels held in one 32-bit word.
inline std::uint32_t HalvePixelPair(std::uint32_t pair)
{
    const std::uint32_t mask = CVideo::GetPixelFormat() == CVideo::kRGB565 ? 0x7BEF7BEFU : 0x3DEF3DEFU;
    return (pair >> 1) & mask;
}
