/** @file WinStrings.cpp The C runtime's case-insensitive comparisons, case changes and number texts. */
#include "platform/win32/WinStrings.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <stdexcept>

namespace {

bool IsLetter(char c)
{
    // isalpha is defined only for unsigned char values and EOF, so a plain char of 0x80 or above,
    // negative where char is signed, must be cast first.
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

/// The longest text the conversions carry, as their 1024-byte intermediate holds it.
constexpr int kMaxConverted = 1023;

} // namespace

namespace Windows {

int stricmp(const char* a, const char* b)
{
    // The largest size_t serves as no limit, so the walk ends at the first difference or at the
    // shared terminating zero.
    return strnicmp(a, b, static_cast<std::size_t>(-1));
}

int strnicmp(const char* a, const char* b, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i) {
        const int x = Tarsk::FoldAZ(a[i]);
        const int y = Tarsk::FoldAZ(b[i]);
        if (x != y) {
            return x < y ? -1 : 1;
        }
        // Both texts end here together; going on would read past their terminators.
        if (x == 0) {
            break;
        }
    }
    return 0;
}

char* strupr(char* s)
{
    for (char* c = s; *c != '\0'; ++c) {
        // The bit may change on letters only: 'a' 0x61 becomes 'A' 0x41, but '{' 0x7B would turn
        // into '[' 0x5B.
        if (IsLetter(*c)) {
            *c = static_cast<char>(*c & ~0x20);
        }
    }
    return s;
}

char* strlwr(char* s)
{
    for (char* c = s; *c != '\0'; ++c) {
        if (IsLetter(*c)) {
            *c = static_cast<char>(*c | 0x20);
        }
    }
    return s;
}

char* itoa(int value, char* buffer, int base)
{
    constexpr std::size_t kTextSize = 12; // "-2147483648" and its zero; "ffffffff" fits too
    if (base == 10) {
        std::snprintf(buffer, kTextSize, "%d", value);
    } else if (base == 16) {
        // Negative values print as their 32-bit pattern: -1 gives "ffffffff".
        std::snprintf(buffer, kTextSize, "%x", static_cast<unsigned>(value));
    } else {
        throw std::logic_error("Unknown base value.");
    }
    return buffer;
}

} // namespace Windows

namespace Tarsk {

int WideToNarrow(unsigned, unsigned, const std::uint16_t* text, int length, char* buffer, int bufferSize)
{
    const int count = std::clamp(length, 0, kMaxConverted);
    if (buffer != nullptr && count <= bufferSize) {
        for (int i = 0; i < count; ++i) {
            buffer[i] = text[i] < 0x80 ? static_cast<char>(text[i]) : '?';
        }
        // A text that exactly fills the buffer gets no terminating zero: five characters into five
        // bytes end unterminated, into six they leave a zero at buffer[5].
        if (count < bufferSize) {
            buffer[count] = '\0';
        }
    }
    return count;
}

int NarrowToWide(unsigned, unsigned, const char* text, int length, std::uint16_t* buffer, int bufferSize)
{
    const int count = std::clamp(length, 0, kMaxConverted);
    // The terminator needs a place of its own, so five characters take a buffer of six; with five
    // the answer is 12 bytes and nothing is written.
    if (buffer == nullptr || bufferSize <= count) {
        return 2 * count + 2;
    }
    int written = 0;
    while (written < count && text[written] != '\0') {
        const auto byte = static_cast<unsigned char>(text[written]);
        buffer[written] = byte < 0x80 ? byte : '?';
        ++written;
    }
    buffer[written] = 0;
    // Stopping early means a zero lay within length, and it is counted: "abc" answers 4 for length
    // 4, but 3 for length 3.
    return written < count ? written + 1 : written;
}

} // namespace Tarsk
