/** @file TarskAssert.cpp The platform layer's assertion report. */
#include "platform/shell/TarskAssert.h"

#include "platform/shell/LogChannel.h"

namespace Tarsk {

namespace {

constinit LogChannel assertLog("com.Marrowind.assert", nullptr, kDefaultLogLevel);

} // namespace

void ReportAssert(const char* expression, const char* file, int line)
{
    if (!assertLog.IsOn(LogChannel::Level::Error)) {
        return;
    }
    assertLog.Error("%s (%s:%d)", expression ? expression : "", FileNameOf(file ? file : ""), line);
}

} // namespace Tarsk
