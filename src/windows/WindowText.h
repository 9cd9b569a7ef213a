/** @file WindowText.h A text of the database filled for a window, at most as long as the windows' text buffers hold. */
#pragma once

#include "data/FormatText.h"

#include <cstddef>
#include <string>

/// The windows compose their lines in buffers of 1,024 bytes: a text of the database
/// (written by translators and modders) is formatted only when its conversions match the
/// arguments, and what would run past the buffer is cut.
constexpr std::size_t kWindowTextSize = 1024;

template <typename... Args>
std::string FormatWindowText(const char* text, Args... args)
{
    std::string line = FormatText(text, args...);
    if (line.size() >= kWindowTextSize) {
        line.resize(kWindowTextSize - 1);
    }
    return line;
}
