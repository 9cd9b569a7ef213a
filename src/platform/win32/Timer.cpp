/** @file Timer.cpp The main thread's timers: a schedule per timer, fired on poll. */
#include "platform/win32/Timer.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Tarsk {

struct Timer {
    TimerCallback callback; ///< null once removed during a poll
    void* userData;
    TimerClock::time_point next; ///< when the timer fires next
    TimerClock::duration period;
};

namespace {

/// Set when the thread's timer list has ended, at the thread's (or the program's) exit:
/// an owner that outlives the list, such as a timer held by a static object, then has
/// nothing left to remove.
thread_local bool g_timersGone = false;

} // namespace

// A thread's timers are its own: another thread's poll never reaches them. Another thread
// may only hand it timers, through the arrivals, which the owner takes in when it polls.
struct RunLoop {
    std::vector<std::unique_ptr<Timer>> items;
    std::mutex arrivalsMutex;
    std::vector<std::unique_ptr<Timer>> arrivals; ///< installed by other threads, under the mutex
    ~RunLoop() { g_timersGone = true; }
};

namespace {

thread_local RunLoop g_timers;
/// While set, removals only mark the timer, so that the poll's walk stays valid.
thread_local bool g_polling = false;
TimeSource g_source;

void TakeInArrivals()
{
    std::lock_guard lock(g_timers.arrivalsMutex);
    for (std::unique_ptr<Timer>& timer : g_timers.arrivals) {
        g_timers.items.push_back(std::move(timer));
    }
    g_timers.arrivals.clear();
}

void DropRemoved()
{
    std::erase_if(g_timers.items, [](const std::unique_ptr<Timer>& timer) { return timer->callback == nullptr; });
}

} // namespace

TimerClock::time_point TimerNow()
{
    return g_source ? g_source() : TimerClock::now();
}

RunLoop* CurrentRunLoop()
{
    return &g_timers;
}

Timer* InstallTimer(TimerClock::duration firstDelay, TimerClock::duration period, TimerCallback callback,
                    void* userData)
{
    return InstallTimerOn(&g_timers, firstDelay, period, callback, userData);
}

Timer* InstallTimerOn(RunLoop* loop, TimerClock::duration firstDelay, TimerClock::duration period,
                      TimerCallback callback, void* userData)
{
    if (loop == nullptr || period <= TimerClock::duration::zero() || callback == nullptr) {
        return nullptr;
    }
    auto timer = std::make_unique<Timer>(
        Timer{callback, userData, TimerNow() + std::max(firstDelay, TimerClock::duration::zero()), period});
    Timer* handle = timer.get();
    if (loop == &g_timers) {
        g_timers.items.push_back(std::move(timer));
    } else {
        std::lock_guard lock(loop->arrivalsMutex);
        loop->arrivals.push_back(std::move(timer));
    }
    return handle;
}

void RemoveTimer(Timer* timer)
{
    if (timer == nullptr || g_timersGone) {
        return;
    }
    timer->callback = nullptr;
    if (!g_polling) {
        DropRemoved();
    }
}

void PollTimers()
{
    if (g_polling) {
        return;
    }
    g_polling = true;
    TakeInArrivals();
    const TimerClock::time_point now = TimerNow();
    // By index: a callback may install another timer, which moves the vector's storage.
    for (std::size_t i = 0; i < g_timers.items.size(); ++i) {
        Timer* timer = g_timers.items[i].get();
        while (timer->callback != nullptr && timer->next <= now) {
            timer->next += timer->period;
            timer->callback(timer, timer->userData);
        }
    }
    g_polling = false;
    DropRemoved();
}

std::uint32_t TickCount()
{
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 60>>;
    const auto ticks = std::chrono::duration_cast<Ticks>(TimerNow().time_since_epoch()).count();
    return static_cast<std::uint32_t>(ticks);
}

void SetTimeSource(TimeSource source)
{
    g_source = std::move(source);
}

} // namespace Tarsk
