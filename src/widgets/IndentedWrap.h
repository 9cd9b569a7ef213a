/** @file IndentedWrap.h The word wrap of the history band's lines and the message settings page's rows. */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CFont;

/// What a line begins with that a word too wide for the line before carried over.
inline constexpr const char* kWrapIndent = "    ";

/// The text's lines of less than the width in the font: a blank ends a word and stays
/// with it, so a line a wrap closed ends in its last word's blank; a line break ends a
/// line. A word that does not fit closes the line, even an empty one, and starts the
/// next after the indentation, which is kept even where it alone would not fit: a
/// narrow line would otherwise close empty lines without end. No font measures nothing.
std::vector<std::string> WrapIndented(const CFont* font, const char* text, std::int32_t width);
