/** @file LogSink.cpp Where the platform layer's log lines go. */
#include "platform/shell/LogSink.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <unistd.h>
#include <utility>

namespace Tarsk {

namespace {

std::mutex sinkMutex;
LogSink installedSink;

/// The system log of this platform: standard error, stamped like a system log line.
void WriteToStandardError(std::string_view line)
{
    char stamp[32] = "";
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) != nullptr) {
        std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    }
    std::fprintf(stderr, "%s %s[%ld]: %.*s\n", stamp, program_invocation_short_name, static_cast<long>(getpid()),
                 static_cast<int>(line.size()), line.data());
}

} // namespace

LogSink SetLogSink(LogSink sink)
{
    std::lock_guard<std::mutex> lock(sinkMutex);
    return std::exchange(installedSink, std::move(sink));
}

void WriteLogLine(std::string_view line)
{
    std::lock_guard<std::mutex> lock(sinkMutex);
    if (installedSink) {
        installedSink(line);
    } else {
        WriteToStandardError(line);
    }
}

} // namespace Tarsk
