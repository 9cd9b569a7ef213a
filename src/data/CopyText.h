/** @file CopyText.h The one bounded copy of a text into a fixed field. */
#pragma once

#include <cstddef>
#include <cstring>

/// Copies what of the text fits before the field's closing NUL and terminates the
/// field; a null text copies as empty. Every fixed text field of the game (tokens,
/// names, options, settings) is filled through it, so an over-long text is cut and
/// never written past its field.
inline void CopyText(char* field, std::size_t size, const char* text)
{
    if (size == 0) {
        return;
    }
    const std::size_t length = text != nullptr ? strnlen(text, size - 1) : 0;
    if (length > 0) {
        std::memcpy(field, text, length);
    }
    field[length] = '\0';
}

template <std::size_t N>
void CopyText(char (&field)[N], const char* text)
{
    CopyText(field, N, text);
}
