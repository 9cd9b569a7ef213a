/** @file ClockTest.cpp Tests of the millisecond clocks, on a time source that only the test moves, and of the local time. */
#include "platform/win32/Clock.h"

#include "platform/win32/Timer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <ctime>

namespace {

using namespace std::chrono_literals;

// The time sources read these globals at each call, so a test moves time by assigning to them.
Tarsk::TimerClock::time_point g_now;
std::chrono::system_clock::time_point g_wallNow;

class ClockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The start lies 11 hours past the clock's epoch. A tick counted from the epoch would
        // begin at 39,600,000 instead of 0.
        g_now = Tarsk::TimerClock::time_point{} + 11h;
        Tarsk::SetTimeSource([] { return g_now; });
        // Must follow SetTimeSource, so that the start is taken from g_now and not from a real
        // clock.
        Tarsk::StartClock();
    }
    void TearDown() override
    {
        Tarsk::SetTimeSource({});
        Tarsk::SetWallClock({});
    }
};

TEST_F(ClockTest, TheTickCountsMillisecondsFromTheStartAndKeepsItsUnsignedValue)
{
    struct Case {
        std::chrono::milliseconds since;
        Windows::DWORD ticks;
    };
    // 3,000,000,000 is above the largest signed 32-bit value, 2,147,483,647, so a signed count
    // would come out negative.
    const Case cases[] = {
        {0ms, 0},
        {100ms, 100},
        {std::chrono::milliseconds(3'000'000'000LL), 3'000'000'000U},
        {std::chrono::milliseconds(4'294'967'296LL + 5), 5}, // past 2^32 it wraps
    };
    const Tarsk::TimerClock::time_point start = g_now;
    for (const Case& c : cases) {
        // Each case is measured from the saved start, so the steps do not add up.
        g_now = start + c.since;
        EXPECT_EQ(Windows::GetTickCount(), c.ticks) << c.since.count();
        EXPECT_EQ(Windows::timeGetTime(), c.ticks) << c.since.count();
    }
    // The 7 microseconds are lost in a millisecond tick but have to survive in the finer readings:
    // 1,500,000 + 7.
    g_now = start + 1500ms + 7us;
    std::int64_t microseconds = 0;
    EXPECT_EQ(Tarsk::MicrosecondsSinceStart(&microseconds), 1);
    EXPECT_EQ(microseconds, 1'500'007);
    EXPECT_FLOAT_EQ(Tarsk::SecondsSinceStart(), 1.500007F);
}

TEST_F(ClockTest, TheLocalTimeIsTheWallClocksCalendarWithItsMilliseconds)
{
    // Sunday 7 January 2024, 12:00:00.250 where the test runs.
    std::tm noon{};
    noon.tm_year = 2024 - 1900;
    noon.tm_mon = 0;
    noon.tm_mday = 7;
    noon.tm_hour = 12;
    // With -1, mktime itself decides whether daylight saving applies, so the hour stays 12 in
    // whatever zone the test runs.
    noon.tm_isdst = -1;
    // A time_t holds whole seconds, so the milliseconds are added afterwards.
    g_wallNow = std::chrono::system_clock::from_time_t(std::mktime(&noon)) + 250ms;
    Tarsk::SetWallClock([] { return g_wallNow; });

    Windows::SYSTEMTIME time;
    Windows::GetLocalTime(&time);
    EXPECT_EQ(time.wYear, 2024);
    // tm_mon counts months from 0 and wMonth from 1.
    EXPECT_EQ(time.wMonth, 1);
    EXPECT_EQ(time.wDayOfWeek, 0);
    EXPECT_EQ(time.wDay, 7);
    EXPECT_EQ(time.wHour, 12);
    EXPECT_EQ(time.wMinute, 0);
    EXPECT_EQ(time.wSecond, 0);
    EXPECT_EQ(time.wMilliseconds, 250);

    // The last moment of a year: month 12, Tuesday.
    std::tm lastMoment{};
    lastMoment.tm_year = 2024 - 1900;
    lastMoment.tm_mon = 11;
    lastMoment.tm_mday = 31;
    lastMoment.tm_hour = 23;
    lastMoment.tm_min = 59;
    lastMoment.tm_sec = 59;
    lastMoment.tm_isdst = -1;
    // The wall clock installed above reads g_wallNow anew, so assigning it is enough.
    g_wallNow = std::chrono::system_clock::from_time_t(std::mktime(&lastMoment)) + 999ms;
    Windows::GetLocalTime(&time);
    EXPECT_EQ(time.wMonth, 12);
    EXPECT_EQ(time.wDayOfWeek, 2);
    EXPECT_EQ(time.wDay, 31);
    EXPECT_EQ(time.wSecond, 59);
    EXPECT_EQ(time.wMilliseconds, 999);
}

} // namespace
