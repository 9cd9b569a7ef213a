/** @file EndProcess.cpp Ending the process at once, in the middle of start-up or of a frame. */
#include "app/EndProcess.h"

#include <cstdio>
#include <cstdlib>

namespace {

ProcessEnd g_end = nullptr;

} // namespace

void SetProcessEnd(ProcessEnd end)
{
    g_end = end;
}

void EndProcess(int code)
{
    std::fflush(stdout);
    if (g_end != nullptr) {
        g_end(code);
    }
    std::_Exit(code);
}

void EndProcessWithError(const char* line)
{
    std::fprintf(stderr, "%s\n", line);
    EndProcess(1);
}
