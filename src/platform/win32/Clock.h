/** @file Clock.h The millisecond clocks, measured from the moment the application finished launching, and the local time. */
#pragma once

#include "platform/win32/WinTypes.h"

#include <chrono>
#include <cstdint>
#include <functional>

namespace Windows {

/// Win32's calendar record; month 1-12, day of week 0 = Sunday.
struct SYSTEMTIME {
    WORD wYear = 0;
    WORD wMonth = 0;
    WORD wDayOfWeek = 0;
    WORD wDay = 0;
    WORD wHour = 0;
    WORD wMinute = 0;
    WORD wSecond = 0;
    WORD wMilliseconds = 0;
};

/// Milliseconds since the clock started, by the time the timers read; it wraps at 2^32.
DWORD GetTickCount();
/// The same as GetTickCount.
DWORD timeGetTime();
/// The local calendar time of the wall clock, with its milliseconds.
void GetLocalTime(SYSTEMTIME* time);

} // namespace Windows

namespace Tarsk {

/// Where GetLocalTime reads the time; tests install a fixed one.
using WallClock = std::function<std::chrono::system_clock::time_point()>;

/// Takes the start date that the clocks measure from: the shell calls it when launching
/// has finished. Until then they measure from the time source's zero.
void StartClock();
/// Microseconds since the start date into *microseconds; 1.
int MicrosecondsSinceStart(std::int64_t* microseconds);
float SecondsSinceStart();
/// Makes GetLocalTime read `clock`; an empty one restores the system clock.
void SetWallClock(WallClock clock);

} // namespace Tarsk
