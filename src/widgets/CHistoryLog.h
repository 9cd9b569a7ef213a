/** @file CHistoryLog.h One line of the message history: its text and where a double click on it leads. */
#pragma once

#include <cstdint>
#include <string>

/// A history record. The province and the map mode are -1 for none: lines that do not
/// come from the message handler lead nowhere.
struct CHistoryLog {
    static constexpr std::int32_t kNone = -1;

    explicit CHistoryLog(const char* line) : text(line != nullptr ? line : "") {}

    std::string text;
    std::int32_t provinceId = kNone; ///< centred on by a double click on the line
    std::int32_t mapMode = kNone;    ///< switched to by a double click on the line
};
