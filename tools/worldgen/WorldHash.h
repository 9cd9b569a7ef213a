/** @file WorldHash.h The generator's deterministic randomness: hashes of the seed and a position, never a running state. */
#pragma once

#include <cstdint>

/// Mixes the bits of a 64-bit value (the finaliser of SplitMix64); the same input gives
/// the same output on every machine.
constexpr std::uint64_t MixBits(std::uint64_t value)
{
    value += 0x9E3779B97F4A7C15ULL;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
    return value ^ (value >> 31);
}

/// A hash of the seed and up to three coordinates.
constexpr std::uint64_t HashOf(std::uint64_t seed, std::uint64_t a, std::uint64_t b = 0, std::uint64_t c = 0)
{
    return MixBits(MixBits(MixBits(seed ^ a) + b) + c);
}
