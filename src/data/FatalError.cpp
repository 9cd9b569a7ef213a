/** @file FatalError.cpp The fatal data error. */
#include "data/FatalError.h"

#include "data/DebugLog.h"

#include <cstdarg>
#include <cstdio>

namespace {
char fatalErrorText[2048];
} // namespace

void FatalError(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::vsnprintf(fatalErrorText, sizeof(fatalErrorText), format, args);
    va_end(args);
    throw CFatalDataError{};
}

const char* GetFatalErrorText()
{
    return fatalErrorText;
}

void ReportFatalDataError()
{
    std::fprintf(stderr, "Fatal data error: %s\n", fatalErrorText);
    LogSaveDebug("Fatal data error: %s\n", fatalErrorText);
}
