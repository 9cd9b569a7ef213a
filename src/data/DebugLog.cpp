/** @file DebugLog.cpp The debug log savedebug.txt and internal error reports. */
#include "data/DebugLog.h"

#include "data/DataPath.h"
#include "platform/shell/TarskAssert.h"

#include <cstdarg>
#include <cstdio>

namespace {
// Null while the log is closed; LogSaveDebug opens it on finding null, so CloseSaveDebug has to
// reset it.
std::FILE* saveDebug = nullptr;
} // namespace

void LogSaveDebug(const char* format, ...)
{
    if (saveDebug == nullptr) {
        // A failed open leaves the pointer null, so the next call tries again.
        saveDebug = OpenDataFile("savedebug.txt", "a");
        if (saveDebug == nullptr) {
            return;
        }
    }
    va_list args;
    va_start(args, format);
    std::vfprintf(saveDebug, format, args);
    va_end(args);
    // Flushed per call so that the text has left the stdio buffer if the program dies later.
    std::fflush(saveDebug);
}

void CloseSaveDebug()
{
    if (saveDebug != nullptr) {
        std::fclose(saveDebug);
        saveDebug = nullptr;
    }
}

void ReportError(const char* message, const char* function, const char* file, int line)
{
    std::fprintf(stderr, "Error: %s\n", message);
    std::fprintf(stderr, "In function %s, file %s, line %d\n", function, file, line);
    Tarsk::ReportAssert("false", __FILE__, __LINE__);
}
