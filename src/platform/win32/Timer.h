/** @file Timer.h Repeating timers of the main thread, fired when the main thread polls them. */
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace Tarsk {

/// The clock that timers measure time by.
using TimerClock = std::chrono::steady_clock;
/// Where timers read the time; tests install one that only moves when they move it.
using TimeSource = std::function<TimerClock::time_point()>;

/// An installed timer; the handle its callback receives.
struct Timer;

/// What a timer calls each time it fires: the timer and the user data it was installed with.
using TimerCallback = void (*)(Timer* timer, void* userData);

/// A thread's run loop: the timers that the thread's polls fire. It lasts as long as its thread.
struct RunLoop;

/// The calling thread's run loop.
RunLoop* CurrentRunLoop();

/// Installs a repeating timer that first fires `firstDelay` from now and then once per
/// `period`. Timers never fire by themselves: PollTimers fires those that are due, on
/// the thread that installed them, so a callback never runs beside the game code.
/// Null when the period is not positive or there is no callback.
Timer* InstallTimer(TimerClock::duration firstDelay, TimerClock::duration period, TimerCallback callback,
                    void* userData);

/// InstallTimer on the run loop of any thread, which must outlive the call: a timer put on
/// another thread's loop joins it at that thread's next poll and fires there, never on the
/// calling thread. Only the owning thread may remove it.
Timer* InstallTimerOn(RunLoop* loop, TimerClock::duration firstDelay, TimerClock::duration period,
                      TimerCallback callback, void* userData);

/// Removes a timer that this thread installed; it fires no more, even within a poll
/// under way. A null timer is ignored.
void RemoveTimer(Timer* timer);

/// Fires every installed timer once for each of its periods that has elapsed since it
/// last fired, in order of installation. Only the timers that the calling thread
/// installed: another thread's poll never fires the main thread's. The run loop polls
/// while it waits, and so does whoever reads a count that the timers keep.
void PollTimers();

/// The time as the timers read it: the time source's, else the steady clock's.
TimerClock::time_point TimerNow();

/// The system tick count: 60 ticks a second, by the time the timers read, from an
/// arbitrary start; it wraps around at 2^32. For measuring how long something took.
std::uint32_t TickCount();

/// Makes timers read the time from `source`; an empty source restores the steady clock.
/// Installed timers keep their schedule, so a source is set before timers are installed.
void SetTimeSource(TimeSource source);

} // namespace Tarsk
