/** @file Clock.cpp The millisecond clocks and the local time. */
#include "platform/win32/Clock.h"

#include "platform/win32/Timer.h"

#include <atomic>
#include <ctime>
#include <utility>

namespace {

/// Read by any thread (the lobby's ask the time too), taken once at launch.
std::atomic<Tarsk::TimerClock::time_point> g_start{};
Tarsk::WallClock g_wallClock;

Tarsk::TimerClock::duration SinceStart()
{
    return Tarsk::TimerNow() - g_start.load();
}

} // namespace

namespace Windows {

DWORD GetTickCount()
{
    const double milliseconds = std::chrono::duration<double, std::milli>(SinceStart()).count();
    // Through 64 bits: a count of 2^31 and more keeps its unsigned value, and one past
    // 2^32 wraps as the system's does.
    return static_cast<DWORD>(static_cast<std::int64_t>(milliseconds));
}

DWORD timeGetTime()
{
    return GetTickCount();
}

void GetLocalTime(SYSTEMTIME* time)
{
    const std::chrono::system_clock::time_point now = g_wallClock ? g_wallClock() : std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto intoSecond = now - std::chrono::system_clock::from_time_t(seconds);
    *time = SYSTEMTIME{static_cast<WORD>(local.tm_year + 1900),
                       static_cast<WORD>(local.tm_mon + 1),
                       static_cast<WORD>(local.tm_wday),
                       static_cast<WORD>(local.tm_mday),
                       static_cast<WORD>(local.tm_hour),
                       static_cast<WORD>(local.tm_min),
                       static_cast<WORD>(local.tm_sec),
                       static_cast<WORD>(std::chrono::duration_cast<std::chrono::milliseconds>(intoSecond).count())};
}

} // namespace Windows

namespace Tarsk {

void StartClock()
{
    g_start = TimerNow();
}

int MicrosecondsSinceStart(std::int64_t* microseconds)
{
    *microseconds = std::chrono::duration_cast<std::chrono::microseconds>(SinceStart()).count();
    return 1;
}

float SecondsSinceStart()
{
    return std::chrono::duration<float>(SinceStart()).count();
}

void SetWallClock(WallClock clock)
{
    g_wallClock = std::move(clock);
}

} // namespace Tarsk
