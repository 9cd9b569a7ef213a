/** @file FatalError.cpp The fatal data error. */
#include "data/FatalError.h"

#include "data/DebugLog.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {
char fatalErrorText[2048];
/// The script error's own buffer, smaller than the fatal-error text.
constexpr std::size_t kScriptErrorSize = 1024;
} // namespace

void FatalError(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::vsnprintf(fatalErrorText, sizeof(fatalErrorText), format, args);
    va_end(args);
    throw CFatalDataError{};
}

void FatalScriptError(const char* message, const char* lhs, const char* op, const char* rhs, int line,
                      const char* file)
{
    char text[kScriptErrorSize];
    const int length =
        std::snprintf(text, sizeof(text), "ERROR : (%s) '%s %s %s' Line = %d file = %s", message, lhs, op, rhs, line, file);
    if (length < 0) {
        text[0] = 0;
    }
    FatalError("%s", text);
}

const char* GetFatalErrorText()
{
    return fatalErrorText;
}

void ReportFatalDataError()
{
    // Messages such as "Couldn't open file:%s\n" bring their own line end.
    const std::size_t length = std::strlen(fatalErrorText);
    const char* lineEnd = length > 0 && fatalErrorText[length - 1] == '\n' ? "" : "\n";
    std::fprintf(stderr, "Fatal data error: %s%s", fatalErrorText, lineEnd);
    LogSaveDebug("Fatal data error: %s%s", fatalErrorText, lineEnd);
}
