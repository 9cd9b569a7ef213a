/** @file TimerTest.cpp Tests of the main thread's polled timers, driven by a time source that only the test moves. */
#include "platform/win32/Timer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

Tarsk::TimerClock::time_point g_now;

/// What a timer's firings did.
struct Log {
    int firings = 0;
    std::vector<Tarsk::Timer*> handles;
    Tarsk::Timer* removeOnFiring = nullptr;
    bool installOnFiring = false;
    Log* installedLog = nullptr;
};

void Record(Tarsk::Timer* timer, void* userData)
{
    Log& log = *static_cast<Log*>(userData);
    ++log.firings;
    log.handles.push_back(timer);
    if (log.removeOnFiring != nullptr) {
        Tarsk::RemoveTimer(log.removeOnFiring);
    }
    if (log.installOnFiring) {
        log.installOnFiring = false;
        Tarsk::InstallTimer(0ms, 15ms, &Record, log.installedLog);
    }
}

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_now = Tarsk::TimerClock::time_point{} + 5h;
        Tarsk::SetTimeSource([] { return g_now; });
    }
    void TearDown() override
    {
        for (Tarsk::Timer* timer : installed) {
            Tarsk::RemoveTimer(timer);
        }
        Tarsk::SetTimeSource({});
    }

    Tarsk::Timer* Install(Log& log, Tarsk::TimerClock::duration firstDelay = 1ms)
    {
        Tarsk::Timer* timer = Tarsk::InstallTimer(firstDelay, 15ms, &Record, &log);
        installed.push_back(timer);
        return timer;
    }

    std::vector<Tarsk::Timer*> installed;
};

TEST_F(TimerTest, APollFiresOnceForEveryPeriodThatHasElapsed)
{
    Log log;
    Tarsk::Timer* timer = Install(log);
    ASSERT_NE(timer, nullptr);

    struct Step {
        Tarsk::TimerClock::duration advance;
        int firings;
    };
    const Step steps[] = {
        {0ms, 0},      // nothing before the first delay
        {1ms, 1},      // the first firing
        {14ms, 1},     // not yet a whole period later
        {1ms, 2},      // one period
        {45ms, 5},     // three periods at once: three firings
        {0ms, 5},      // a second poll at the same time fires nothing
    };
    for (const Step& step : steps) {
        g_now += step.advance;
        Tarsk::PollTimers();
        EXPECT_EQ(log.firings, step.firings);
    }
    EXPECT_EQ(log.handles, std::vector<Tarsk::Timer*>(5, timer));
}

TEST_F(TimerTest, ATimerWithoutAPeriodOrCallbackIsRefused)
{
    Log log;
    EXPECT_EQ(Tarsk::InstallTimer(1ms, 0ms, &Record, &log), nullptr);
    EXPECT_EQ(Tarsk::InstallTimer(1ms, -15ms, &Record, &log), nullptr);
    EXPECT_EQ(Tarsk::InstallTimer(1ms, 15ms, nullptr, &log), nullptr);
    Tarsk::RemoveTimer(nullptr);
}

TEST_F(TimerTest, ARemovedTimerFiresNoMoreEvenWithinThePollThatRemovesIt)
{
    Log log;
    Tarsk::Timer* timer = Install(log);
    log.removeOnFiring = timer;
    installed.clear();
    g_now += 100ms;
    Tarsk::PollTimers();
    EXPECT_EQ(log.firings, 1);

    Log other;
    Tarsk::Timer* second = Tarsk::InstallTimer(1ms, 15ms, &Record, &other);
    Tarsk::RemoveTimer(second);
    g_now += 100ms;
    Tarsk::PollTimers();
    EXPECT_EQ(other.firings, 0);
}

TEST_F(TimerTest, ACallbackMayInstallAnotherTimer)
{
    Log added;
    Log log;
    log.installOnFiring = true;
    log.installedLog = &added;
    Install(log);
    g_now += 1ms;
    Tarsk::PollTimers();
    EXPECT_EQ(log.firings, 1);
    EXPECT_EQ(added.firings, 1);
    installed.push_back(added.handles.front());
}

TEST_F(TimerTest, AnotherThreadsPollNeverFiresTheMainThreadsTimers)
{
    Log log;
    Install(log);
    g_now += 1s;
    std::thread([] { Tarsk::PollTimers(); }).join();
    EXPECT_EQ(log.firings, 0);
    Tarsk::PollTimers();
    EXPECT_GT(log.firings, 0);
}

/// Removes its timer when the thread ends, after the thread's timer list has gone (it
/// was made first, so it ends last), as a static owner does at the program's exit.
struct LateOwner {
    Tarsk::Timer* timer = nullptr;
    ~LateOwner() { Tarsk::RemoveTimer(timer); }
};

TEST_F(TimerTest, AnOwnerThatOutlivesItsThreadsTimersRemovesNothing)
{
    std::thread([] {
        thread_local LateOwner owner;
        Log log;
        owner.timer = Tarsk::InstallTimer(1s, 1s, &Record, &log);
        ASSERT_NE(owner.timer, nullptr);
    }).join();
}

} // namespace
