/** @file ByteOrder.h Little-endian reads and writes of the numbers in files, saves and event records. */
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

// Map files and event records travel between machines byte for byte, so every number
// in them is stored least significant byte first, whatever the host does; these are
// the only functions that touch such a number.

inline std::uint16_t LoadU16(const std::uint8_t* at)
{
    return static_cast<std::uint16_t>(at[0] | (at[1] << 8));
}

inline std::uint32_t LoadU32(const std::uint8_t* at)
{
    return static_cast<std::uint32_t>(at[0]) | (static_cast<std::uint32_t>(at[1]) << 8)
        | (static_cast<std::uint32_t>(at[2]) << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
}

inline std::int16_t LoadI16(const std::uint8_t* at)
{
    return static_cast<std::int16_t>(LoadU16(at));
}

inline std::int32_t LoadI32(const std::uint8_t* at)
{
    return static_cast<std::int32_t>(LoadU32(at));
}

inline float LoadF32(const std::uint8_t* at)
{
    return std::bit_cast<float>(LoadU32(at));
}

inline void StoreU16(std::uint8_t* at, std::uint16_t value)
{
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}

inline void StoreU32(std::uint8_t* at, std::uint32_t value)
{
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
    at[2] = static_cast<std::uint8_t>(value >> 16);
    at[3] = static_cast<std::uint8_t>(value >> 24);
}

inline void StoreI16(std::uint8_t* at, std::int16_t value)
{
    StoreU16(at, static_cast<std::uint16_t>(value));
}

inline void StoreI32(std::uint8_t* at, std::int32_t value)
{
    StoreU32(at, static_cast<std::uint32_t>(value));
}

inline void StoreF32(std::uint8_t* at, float value)
{
    StoreU32(at, std::bit_cast<std::uint32_t>(value));
}

/// Buffers and messages travel in whole 32-bit words.
constexpr std::uint32_t RoundUpToFour(std::uint32_t value)
{
    return (value + 3) / 4 * 4;
}
