/** @file UInteger4.cpp An unsigned 32-bit number as the lobby sends it: most significant byte first. */
#include "network/lobby/UInteger4.h"

UInteger4::UInteger4(std::uint32_t value)
    : bytes_{static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
             static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)}
{
}

UInteger4 UInteger4::FromBytes(const std::uint8_t* bytes)
{
    UInteger4 number;
    for (int i = 0; i < kSize; ++i) {
        number.bytes_[i] = bytes[i];
    }
    return number;
}

std::uint32_t UInteger4::ToInteger() const
{
    return (static_cast<std::uint32_t>(bytes_[0]) << 24) | (static_cast<std::uint32_t>(bytes_[1]) << 16)
        | (static_cast<std::uint32_t>(bytes_[2]) << 8) | bytes_[3];
}
