/** @file LogSink.h Where the platform layer's log lines go: standard error, or what a test installs. */
#pragma once

#include <functional>
#include <string_view>

namespace Tarsk {

/// Receives one finished log line without its end of line ("ERROR [assert] ...").
using LogSink = std::function<void(std::string_view line)>;

/// Installs the sink that receives every line from now on and returns the one it replaces;
/// an empty sink puts back the default, which writes each line to standard error behind
/// the local time and the program's name and id. A sink must not log itself.
LogSink SetLogSink(LogSink sink);

/// Hands one line to the installed sink. Lines from several threads never interleave.
void WriteLogLine(std::string_view line);

} // namespace Tarsk
