/** @file FormatText.h printf-style formatting into a caller's buffer that never writes past it. */
#pragma once

#include <cstdarg>
#include <cstddef>

namespace Tarsk {

/// Formats like sprintf into buffer, writing at most size - 1 characters and a terminating
/// zero; a longer text is cut. A size of 0 writes nothing.
void FormatText(char* buffer, std::size_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));

/// FormatText over an argument list that the caller started.
void FormatTextV(char* buffer, std::size_t size, const char* format, std::va_list arguments)
    __attribute__((format(printf, 3, 0)));

} // namespace Tarsk
