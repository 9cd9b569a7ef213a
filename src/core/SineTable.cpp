/** @file SineTable.cpp The sines of whole degrees, and the turning of a point about a centre by them. */
#include "core/SineTable.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

std::array<float, kSineTableSize> g_sines = {};

/// The low 16 bits of the truncated value, as the signed value they make.
std::int32_t ToShort(float value)
{
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::int64_t>(value)));
}

} // namespace

void BuildSineTable()
{
    for (int i = 0; i < kSineTableSize; ++i) {
        g_sines[static_cast<std::size_t>(i)] = static_cast<float>(std::sin(i * std::numbers::pi / 180.0));
    }
}

void RotatePoint(std::int32_t& outX, std::int32_t& outY, std::int16_t x, std::int16_t y, std::int32_t angle,
                 std::int32_t centreX, std::int32_t centreY)
{
    // A negative angle would read before the table: it is brought into 0..359 first.
    int reduced = angle % 360;
    if (reduced < 0) {
        reduced += 360;
    }
    const float s = g_sines[static_cast<std::size_t>(reduced)];
    const float c = g_sines[static_cast<std::size_t>(reduced) + 90];
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    outX = ToShort(fx * c - fy * s + static_cast<float>(centreX));
    outY = ToShort(fx * s + fy * c + static_cast<float>(centreY));
}
