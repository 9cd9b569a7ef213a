/** @file HistoryLog.cpp The history stream. */
#include "game/HistoryLog.h"

#include "core/CDate.h"
#include "core/GameState.h"
#include "data/DataPath.h"
#include "game/CTQGame.h"

#include <cstdarg>
#include <cstdio>

namespace {

constexpr const char* kHistoryFile = "history.txt";

// Stays open from one line to the next; null means that LogHistory has to open the file first.
std::FILE* g_history = nullptr;

void CloseHistory()
{
    if (g_history != nullptr) {
        std::fclose(g_history);
        // Reset so that a second close does nothing and LogHistory does not write to a closed
        // stream.
        g_history = nullptr;
    }
}

} // namespace

void LogHistory(const char* format, ...)
{
    if (g_history == nullptr) {
        g_history = OpenDataFile(kHistoryFile, "a");
        if (g_history == nullptr) {
            return;
        }
    }
    const CTQGame* game = GetGame();
    if (game != nullptr && game->HasStarted()) {
        const CDate& today = GetCurrentDate();
        std::fprintf(g_history, "%d-%02d-%02d : ", today.year, today.month, today.day);
    }
    va_list args;
    va_start(args, format);
    std::vfprintf(g_history, format, args);
    va_end(args);
    std::fputs("\r\n", g_history);
    // Flushed line by line, so the lines written so far are kept even if the process ends
    // abruptly.
    std::fflush(g_history);
}

void ClearHistoryLog()
{
    CloseHistory();
    if (std::FILE* file = OpenDataFile(kHistoryFile, "wb")) {
        std::fclose(file);
    }
}
