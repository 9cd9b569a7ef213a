/** @file PSemaphoreTest.cpp The lobby's semaphore: tokens posted are taken without sleeping. */
#include "network/lobby/PSemaphore.h"

#include "platform/win32/Sleep.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

int g_sleeps = 0;
Windows::DWORD g_longestSleep = 0;
PSemaphore* g_postOnThirdSleep = nullptr;

void CountSleep(Windows::DWORD milliseconds)
{
    ++g_sleeps;
    g_longestSleep = std::max(g_longestSleep, milliseconds);
    if (g_sleeps == 3 && g_postOnThirdSleep != nullptr) {
        g_postOnThirdSleep->Post();
    }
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

    // A third wait sleeps a millisecond at a time until the next post.
    g_postOnThirdSleep = &semaphore;
    semaphore.Wait();
    g_postOnThirdSleep = nullptr;
    EXPECT_EQ(3, g_sleeps);
    EXPECT_EQ(1u, g_longestSleep);
    EXPECT_EQ(0, semaphore.Value());
    Tarsk::SetSleepFunction(before);
}

} // namespace
