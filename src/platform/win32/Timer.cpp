/** @file Timer.cpp The main thread's timers: a schedule per timer, fired on poll. */
#include "platform/win32/Timer.h"

#include <algorithm>
#include <memory>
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

// A thread's timers are its own: another thread's poll never reaches them.
struct TimerList {
    std::vector<std::unique_ptr<Timer>> items;
    ~TimerList() { g_timersGone = true; }
};
thread_local TimerList g_timers;
/// While set, removals only mark the timer, so that the poll's walk stays valid.
thread_local bool g_polling = false;
TimeSource g_source;

TimerClock::time_point Now()
{
    return g_source ? g_source() : TimerClock::now();
}

void DropRemoved()
{
    std::erase_if(g_timers.items, [](const std::unique_ptr<Timer>& timer) { return timer->callback == nullptr; });
}

} // namespace

Timer* InstallTimer(TimerClock::duration firstDelay, TimerClock::duration period, TimerCallback callback,
                    void* userData)
{
    if (period <= TimerClock::duration::zero() || callback == nullptr) {
        return nullptr;
    }
    g_timers.items.push_back(std::make_unique<Timer>(
        Timer{callback, userData, Now() + std::max(firstDelay, TimerClock::duration::zero()), period}));
    return g_timers.items.back().get();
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
    const TimerClock::time_point now = Now();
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
    const auto ticks = std::chrono::duration_cast<Ticks>(Now().time_since_epoch()).count();
    return static_cast<std::uint32_t>(ticks);
}

void SetTimeSource(TimeSource source)
{
    g_source = std::move(source);
}

} // namespace Tarsk
