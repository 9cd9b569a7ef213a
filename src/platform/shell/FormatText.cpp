/** @file FormatText.cpp printf-style formatting into a caller's buffer that never writes past it. */
#include "platform/shell/FormatText.h"

#include <cstdio>

namespace Tarsk {

void FormatText(char* buffer, std::size_t size, const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    FormatTextV(buffer, size, format, arguments);
    va_end(arguments);
}

void FormatTextV(char* buffer, std::size_t size, const char* format, std::va_list arguments)
{
    if (buffer == nullptr || size == 0) {
        return;
    }
    if (format == nullptr) {
        buffer[0] = '\0';
        return;
    }
    if (std::vsnprintf(buffer, size, format, arguments) < 0) {
        buffer[0] = '\0';
    }
}

} // namespace Tarsk
