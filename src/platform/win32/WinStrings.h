/** @file WinStrings.h The C runtime's case-insensitive comparisons, case changes and number texts, and the text conversions of the Win32 calls. */
#pragma once

#include <cstddef>
#include <cstdint>

namespace Windows {

/// The comparison of names, keys and tags all through the game: -1 when a sorts first, 1
/// when b does, 0 when they are equal after lowering A-Z (the C locale's tolower); a text
/// that begins the other sorts first. Callers rely on the sign and on 0 alone.
int stricmp(const char* a, const char* b);
/// stricmp over at most n characters: 0 when the first n agree.
int strnicmp(const char* a, const char* b, std::size_t n);
/// Every letter upper-cased in place (by clearing bit 0x20); s.
char* strupr(char* s);
/// Every letter lower-cased in place (by setting bit 0x20); s.
char* strlwr(char* s);
/// The signed decimal text of value for base 10, the lower-case hexadecimal text of its
/// bits for base 16, into buffer (12 bytes hold either); any other base throws
/// std::logic_error "Unknown base value.". The buffer.
char* itoa(int value, char* buffer, int base);

} // namespace Windows

namespace Tarsk {

/// The byte of c, taken unsigned, with only A-Z lowered: the one case fold of the game's
/// names, so that every machine matches and orders them alike whatever its locale.
constexpr unsigned char FoldAZ(char c)
{
    const auto value = static_cast<unsigned char>(c);
    return value >= 'A' && value <= 'Z' ? static_cast<unsigned char>(value - 'A' + 'a') : value;
}

/// The UTF-16 text of `length` characters as ASCII ('?' for the rest), at most 1023
/// characters. The text's length; the buffer is filled, and terminated, only when that
/// length is not above bufferSize.
int WideToNarrow(unsigned codePage, unsigned flags, const std::uint16_t* text, int length, char* buffer,
                 int bufferSize);
/// The ASCII text of `length` bytes (at most 1023) as UTF-16, '?' for what is not ASCII.
/// Without a buffer, or one not larger than the text, it only answers the bytes needed,
/// 2 x length + 2; else it fills and terminates the buffer and answers the characters
/// written, the terminating zero counted when `length` included it.
int NarrowToWide(unsigned codePage, unsigned flags, const char* text, int length, std::uint16_t* buffer,
                 int bufferSize);

} // namespace Tarsk
