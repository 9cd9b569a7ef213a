/** @file TarskAssert.h The platform layer's assertion report: logs and lets the caller go on. */
#pragma once

namespace Tarsk {

/// Logs "%s (%s:%d)" (expression, file name behind the last slash, line) on the assertion channel.
void ReportAssert(const char* expression, const char* file, int line);

} // namespace Tarsk
