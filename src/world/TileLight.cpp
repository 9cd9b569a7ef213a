/** @file TileLight.cpp The light values of the map tiles: darkness from a shading byte, and the light the map drawing spreads over a leaf. */
#include "world/TileLight.h"

void FillLeafLight(std::int32_t topLeft, std::int32_t topRight, std::int32_t bottomLeft, std::int32_t bottomRight,
    std::int32_t level, std::uint8_t* out, std::ptrdiff_t pitch)
{
    SpreadLeafLight(topLeft, topRight, bottomLeft, bottomRight, level,
        [out, pitch](std::int32_t column, std::int32_t row, std::uint8_t value) { out[row * pitch + column] = value; });
}
