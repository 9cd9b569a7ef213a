/** @file PixelWords.h Reading and writing a 16-bit pixel at any byte of a surface's rows. */
#pragma once

#include <cstdint>
#include <cstring>

/// A surface's rows are bytes of any alignment: a pixel is read and written through memcpy,
/// never through a cast pointer.
inline std::uint16_t LoadPixel(const std::uint8_t* at)
{
    std::uint16_t pixel;
    std::memcpy(&pixel, at, sizeof(pixel));
    return pixel;
}

inline void StorePixel(std::uint8_t* at, std::uint16_t pixel)
{
    std::memcpy(at, &pixel, sizeof(pixel));
}
