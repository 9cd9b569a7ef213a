/** @file TileLight.cpp The light values of the map tiles: darkness from a shading byte, and the light the map drawing spreads over a leaf. */
#include "world/TileLight.h"

void FillLeafLight(std::int32_t topLeft, std::int32_t topRight, std::int32_t bottomLeft, std::int32_t bottomRight,
    std::int32_t level, std::uint8_t* out, std::ptrdiff_t pitch)
{
    constexpr std::int32_t kHalf = 0x8000;
    const std::int32_t side = 1 << level;
    const std::int32_t leftStep = ((bottomLeft - topLeft) * 65536) >> level;
    const std::int32_t rightStep = ((bottomRight - topRight) * 65536) >> level;
    std::int32_t left = topLeft * 65536;
    std::int32_t right = topRight * 65536;
    for (std::int32_t k = 0; k < side; ++k) {
        const std::int32_t step = (left - right) >> level;
        std::uint8_t* row = out + k * pitch;
        std::int32_t value = right + kHalf;
        for (std::int32_t j = 0; j < side; ++j) {
            row[side - 1 - j] = static_cast<std::uint8_t>(value >> 16);
            value += step;
        }
        left += leftStep;
        right += rightStep;
    }
}
