/** @file osExcept.cpp The platform layer's error from the operating system. */
#include "platform/shell/osExcept.h"

namespace Tarsk {

osExcept::osExcept(const char* message, int code, const char* file, int line)
    : text_(message ? message : ""), code_(code)
{
    text_ += " (" + std::to_string(code) + ")";
    if (file != nullptr) {
        text_ += ' ';
        text_ += file;
        text_ += ':' + std::to_string(line);
    }
}

} // namespace Tarsk
