/** @file HeardFrames.h What SDL's disk audio driver wrote: the frames a program gave its device, read back by tests. */
#pragma once

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

/// The left channel of every 16-bit stereo frame of the driver's file.
inline std::vector<std::int16_t> HeardLeftChannel(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> left;
    for (std::size_t at = 0; at + 4 <= bytes.size(); at += 4) {
        std::int16_t value = 0;
        std::memcpy(&value, bytes.data() + at, 2);
        left.push_back(value);
    }
    return left;
}
