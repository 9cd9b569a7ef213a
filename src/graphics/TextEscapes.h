/** @file TextEscapes.h The colour escapes of the game's texts, and a cursor that never reads past a text's end. */
#pragma once

#include "drawing/CVideo.h"

#include <cstddef>
#include <cstdint>

/// 0xA7 followed by "Y", "W", "B" or a second 0xA7 switches the colour.
inline constexpr unsigned char kSectionSign = 0xA7;
inline constexpr unsigned char kNoBreakSpace = 0xA0;
/// "%" and three digits, or 0xA7 and three bytes in measuring.
inline constexpr std::size_t kColourEscapeLength = 4;

inline bool IsSectionColour(unsigned char c)
{
    return c == 'Y' || c == 'W' || c == 'B';
}

/// The colour of 0xA7 and "Y" (parchment), "W" (white) or "B" (black).
inline std::uint16_t SectionColour(unsigned char c)
{
    switch (c) {
    case 'Y': return CVideo::MakeColor(240, 220, 176);
    case 'W': return CVideo::MakeColor(255, 255, 255);
    default: return CVideo::MakeColor(0, 0, 0);
    }
}

/// The colour of three digits 0..7 given blue first, each a step of 32.
inline std::uint16_t DigitColour(unsigned char blue, unsigned char green, unsigned char red)
{
    constexpr int kStep = 32;
    return CVideo::MakeColor((red - '0') * kStep, (green - '0') * kStep, (blue - '0') * kStep);
}

/// Walks a text byte by byte. Looking or stepping beyond its terminating zero stays on
/// it, so an escape cut short by the end ends the walk instead of reading past it.
class TextCursor {
public:
    explicit TextCursor(const char* text) : at_(reinterpret_cast<const unsigned char*>(text)) {}

    bool AtEnd() const { return *at_ == '\0'; }
    /// The byte ahead by the offset; 0 when the text ends before it.
    unsigned char Peek(std::size_t ahead = 0) const
    {
        for (std::size_t i = 0; i < ahead; ++i) {
            if (at_[i] == '\0') {
                return '\0';
            }
        }
        return at_[ahead];
    }
    /// Whether the next count bytes all belong to the text.
    bool Holds(std::size_t count) const { return count == 0 || Peek(count - 1) != '\0'; }
    void Skip(std::size_t count)
    {
        for (std::size_t i = 0; i < count && *at_ != '\0'; ++i) {
            ++at_;
        }
    }

private:
    const unsigned char* at_;
};
