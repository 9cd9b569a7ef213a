/** @file Sleep.h Win32's Sleep: the frame step's pacing and the lobby threads' waits. */
#pragma once

#include "platform/win32/WinTypes.h"

namespace Windows {

/// Sleeps the calling thread; 0 returns at once. Timers do not fire meanwhile: the main
/// thread's are polled by the run loop, and the clocks poll when read.
void Sleep(DWORD milliseconds);

} // namespace Windows

namespace Tarsk {

using SleepFunction = void (*)(Windows::DWORD milliseconds);
/// Makes Sleep call `function` (tests, which never sleep); null puts back the real sleep.
/// Answers the one installed before.
SleepFunction SetSleepFunction(SleepFunction function);

} // namespace Tarsk
