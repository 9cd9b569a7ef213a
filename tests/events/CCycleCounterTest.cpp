/** @file CCycleCounterTest.cpp The stopwatch counts system ticks of 1/60 s between Start and Stop. */
#include "events/CCycleCounter.h"

#include "platform/win32/Timer.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 60>>;

// Kept at namespace scope so that the time source, a lambda without captures, can read it while
// the test moves it on.
Tarsk::TimerClock::time_point g_now;

TEST(CCycleCounterTest, StopGivesTheSixtiethsOfASecondSinceStart)
{
    struct Case {
        Tarsk::TimerClock::time_point start;
        Tarsk::TimerClock::duration elapsed;
        std::uint32_t ticks;
    };
    // 3000 ticks are exactly 50 s, so the run starts on a tick boundary: 16 ms is 0.96 of a tick
    // and counts 0, 17 ms is 1.02 and counts 1.
    const Tarsk::TimerClock::time_point onATick{std::chrono::duration_cast<Tarsk::TimerClock::duration>(Ticks(3000))};
    // 2^32 - 9 ticks from the clock's start: the count wraps around while it runs.
    const Tarsk::TimerClock::time_point beforeTheWrap{
        std::chrono::duration_cast<Tarsk::TimerClock::duration>(Ticks(4294967287LL))};
    // In the last case the 32-bit count ends lower than it began, and the difference must still
    // come out as 60.
    const Case cases[] = {
        {onATick, 0ms, 0},
        {onATick, 16ms, 0},
        {onATick, 17ms, 1},
        {onATick, 1s, 60},
        {onATick, 1min, 3600},
        {beforeTheWrap, 1s, 60},
    };
    Tarsk::SetTimeSource([] { return g_now; });
    for (const Case& c : cases) {
        CCycleCounter stopwatch;
        g_now = c.start;
        stopwatch.Start();
        g_now += c.elapsed;
        stopwatch.Stop();
        EXPECT_EQ(stopwatch.GetCount(), c.ticks) << (c.elapsed / 1ms) << " ms";
    }
    // The time source is global, so it is reset to keep later tests from reading the frozen g_now.
    Tarsk::SetTimeSource({});
}

} // namespace
