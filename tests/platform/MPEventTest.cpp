/** @file MPEventTest.cpp Event flags: a wait takes every flag set and clears them, or times out. */
#include "platform/win32/MPEvent.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(MPEventTest, AWaitTakesTheFlagsSetAndClearsThem)
{
    Windows::MPEventID event = nullptr;
    ASSERT_EQ(Windows::MPCreateEvent(&event), Windows::noErr);
    Windows::MPEventFlags flags = 0;
    EXPECT_EQ(Windows::MPWaitForEvent(event, &flags, Windows::kDurationImmediate), Windows::kMPTimeoutErr);

    Windows::MPSetEvent(event, 1);
    Windows::MPSetEvent(event, 30);
    EXPECT_EQ(Windows::MPWaitForEvent(event, &flags, Windows::kDurationImmediate), Windows::noErr);
    EXPECT_EQ(flags, 31U);
    EXPECT_EQ(Windows::MPWaitForEvent(event, &flags, Windows::kDurationImmediate), Windows::kMPTimeoutErr);

    // A wait with time is ended by a flag set on another thread.
    std::thread setter([event] { Windows::MPSetEvent(event, 4); });
    EXPECT_EQ(Windows::MPWaitForEvent(event, &flags, 10000), Windows::noErr);
    setter.join();
    EXPECT_EQ(flags, 4U);
    EXPECT_EQ(Windows::MPDeleteEvent(event), Windows::noErr);

    EXPECT_EQ(Windows::MPSetEvent(nullptr, 1), Windows::kMPInvalidIDErr);
    EXPECT_EQ(Windows::MPWaitForEvent(nullptr, &flags, 0), Windows::kMPInvalidIDErr);
}

} // namespace
