/** @file ActionSentence.h The word-wrapped sentence of an action's panel, in a text box made for one drawing. */
#pragma once

#include <cstdint>
#include <string>

class CImage;

/// How a sentence box shows its lines.
struct SentenceLook {
    std::int32_t width;
    std::int32_t height;
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    bool centred;
};

/// The confirmation sentences on the parchment: black, centred.
constexpr SentenceLook ParchmentSentence(std::int32_t width, std::int32_t height)
{
    return SentenceLook{width, height, 0, 0, 0, true};
}

/// White lines, left-aligned, as the panels' descriptions.
constexpr SentenceLook PanelSentence(std::int32_t width, std::int32_t height)
{
    return SentenceLook{width, height, 255, 255, 255, false};
}

/// The text word-wrapped in a box of the look at (x, y) on the surface, its glyphs in the
/// font's own drawing so that colour escapes in the texts apply; the box is discarded.
void DrawActionSentence(const std::string& text, std::int32_t x, std::int32_t y, const SentenceLook& look,
                        CImage* surface);
