/** @file TarskAssert.h The platform layer's assertion report: logs and lets the caller go on. */
#pragma once

namespace Tarsk {

/// Writes "expression (file:line)" at level ERROR on the assertion channel (key "assert"),
/// with the file's name behind its last '/', when that channel shows errors; then returns.
void ReportAssert(const char* expression, const char* file, int line);

} // namespace Tarsk
