/** @file PixelFont.h The demo data's own pixel font: a glyph of up to 5 x 11 pixels for each character 33 to 255. */
#pragma once

#include <cstdint>
#include <vector>

/// The pixel grid of the font: rows 0 and 1 hold the marks over capitals, rows 2 to 8
/// the capitals and digits (lower case letters from row 4), rows 9 and 10 descenders.
inline constexpr int kPixelFontRows = 11;

/// A glyph as rows of ink (1) and paper (0), every row as wide as the glyph, trimmed to
/// its inked columns.
struct PixelGlyph {
    int width = 0;
    std::vector<std::vector<std::uint8_t>> rows; ///< kPixelFontRows rows
};

/// The glyph of a character 33..255: Latin-1 letters with accents are their base
/// letter with its mark, characters without a drawing of their own an empty box.
PixelGlyph GetPixelGlyph(unsigned char character);
