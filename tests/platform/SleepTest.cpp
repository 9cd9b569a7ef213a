/** @file SleepTest.cpp Win32's Sleep hands its time to the installed sleep, and 0 to none. */
#include "platform/win32/Sleep.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<Windows::DWORD> g_slept;

void RecordSleep(Windows::DWORD milliseconds)
{
    g_slept.push_back(milliseconds);
}

TEST(SleepTest, ZeroReturnsAtOnceAndOtherTimesReachTheSleep)
{
    const Tarsk::SleepFunction previous = Tarsk::SetSleepFunction(RecordSleep);
    g_slept.clear();

    Windows::Sleep(0);
    Windows::Sleep(10);
    Windows::Sleep(1000);

    Tarsk::SetSleepFunction(previous);
    EXPECT_EQ(g_slept, (std::vector<Windows::DWORD>{10, 1000}));
}

} // namespace
