/** @file WaveBytes.h RIFF/WAVE files written byte by byte, so that tests can break them where they choose. */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wave {

inline std::string Le16(std::uint32_t value)
{
    return {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
}

inline std::string Le32(std::uint32_t value)
{
    return Le16(value & 0xFFFF) + Le16(value >> 16);
}

/// A chunk: its id, size and body, padded to an even length.
inline std::string Chunk(const char* id, const std::string& body)
{
    std::string chunk = std::string(id, 4) + Le32(static_cast<std::uint32_t>(body.size())) + body;
    if (body.size() % 2 != 0) {
        chunk += '\0';
    }
    return chunk;
}

struct Format {
    std::uint32_t tag = 1;
    std::uint32_t channels = 2;
    std::uint32_t rate = 44100;
    std::uint32_t bits = 16;
};

inline std::string Fmt(const Format& format)
{
    const std::uint32_t align = format.channels * format.bits / 8;
    return Chunk("fmt ", Le16(format.tag) + Le16(format.channels) + Le32(format.rate) + Le32(format.rate * align) +
                             Le16(align) + Le16(format.bits));
}

/// The file around the chunks; sizeError moves the RIFF size off the file's length.
inline std::string Riff(const std::string& chunks, int sizeError = 0)
{
    return "RIFF" + Le32(static_cast<std::uint32_t>(static_cast<int>(chunks.size()) + 4 + sizeError)) + "WAVE" + chunks;
}

/// 16-bit frames of the given values, the same in every channel, little-endian.
inline std::string Frames16(const std::vector<std::int16_t>& values, std::uint32_t channels = 2)
{
    std::string bytes;
    for (const std::int16_t value : values) {
        for (std::uint32_t channel = 0; channel < channels; ++channel) {
            bytes += Le16(static_cast<std::uint16_t>(value));
        }
    }
    return bytes;
}

/// A whole 44100 Hz 16-bit stereo sample of those values.
inline std::string Stereo16(const std::vector<std::int16_t>& values)
{
    return Riff(Fmt({}) + Chunk("data", Frames16(values)));
}

} // namespace wave
