/** @file PSemaphoreTest.cpp The lobby's semaphore: tokens posted are taken without sleeping. */
#include "network/lobby/PSemaphore.h"

#include "platform/win32/Sleep.h"

#include <gtest/gtest.h>

namespace {

int g_sleeps = 0;

void CountSleep(Windows::DWORD)
{
    ++g_sleeps;
}

TEST(PSemaphoreTest, TwoPostsLetTwoWaitsReturnAtOnce)
{
    g_sleeps = 0;
    const Tarsk::SleepFunction before = Tarsk::SetSleepFunction(&CountSleep);
    PSemaphore semaphore;
    semaphore.Post();
    semaphore.Post();
    semaphore.Wait();
    semaphore.Wait();
    EXPECT_EQ(0, g_sleeps);
    EXPECT_EQ(0, semaphore.Value());
    Tarsk::SetSleepFunction(before);
}

} // namespace
