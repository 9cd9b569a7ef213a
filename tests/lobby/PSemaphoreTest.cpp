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

TEST(PSemaphoreTest, ABoundedWaitTakesATokenThatComesInTimeAndGivesUpAfterItsMilliseconds)
{
    const Tarsk::SleepFunction before = Tarsk::SetSleepFunction(&CountSleep);
    struct Case {
        bool postOnThirdSleep;
        std::uint32_t milliseconds;
        bool taken;
        int sleeps;
    };
    const Case cases[] = {
        {true, 10, true, 3},   // the token comes during the third millisecond
        {true, 3, true, 3},    // just in time: checked once more after the last sleep
        {true, 2, false, 2},   // gives up before the token would come
        {false, 5, false, 5},  // none comes: one sleep a millisecond
        {false, 0, false, 0},  // no time at all: one look, no sleep
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.milliseconds);
        g_sleeps = 0;
        PSemaphore semaphore;
        g_postOnThirdSleep = c.postOnThirdSleep ? &semaphore : nullptr;
        EXPECT_EQ(semaphore.Wait(c.milliseconds), c.taken);
        g_postOnThirdSleep = nullptr;
        EXPECT_EQ(g_sleeps, c.sleeps);
        EXPECT_EQ(semaphore.Value(), 0);
    }
    // A token already there is taken without a sleep.
    g_sleeps = 0;
    PSemaphore ready;
    ready.Post();
    EXPECT_TRUE(ready.Wait(0));
    EXPECT_EQ(g_sleeps, 0);
    Tarsk::SetSleepFunction(before);
}

} // namespace
