/** @file ScrollyAboutBoxTest.cpp Tests of the credits' slow scroll, on a clock that moves only when the test moves it. */
#include "platform/shell/ScrollyAboutBox.h"

#include "platform/win32/Timer.h"

#include <gtest/gtest.h>

namespace {

// Drives the about box through the timers alone: the fixture supplies the time, and a box changes
// its offset when the timers are polled. Each test makes its own box after SetUp has put the
// test's clock in place.
class ScrollyAboutBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Tarsk::SetTimeSource([this] { return now; });
    }
    // The time source reads a member of this fixture, so it must go before the fixture does.
    void TearDown() override { Tarsk::SetTimeSource(nullptr); }

    // Moves the time first and polls once after, so the timers see the whole step as one jump.
    void Advance(std::chrono::milliseconds by)
    {
        now += by;
        Tarsk::PollTimers();
    }

    Tarsk::TimerClock::time_point now{std::chrono::hours(1)};
};

TEST_F(ScrollyAboutBoxTest, TheCreditsScrollTenPixelsASecondFromSevenSecondsOn)
{
    Tarsk::ScrollyAboutBox box;
    box.SetScrollLimit(100);
    box.Go();
    // The wait ends at 7000 ms: 6990 is just short of it, and the next 10 ms reach it with the
    // offset still 0.
    Advance(std::chrono::milliseconds(6990));
    EXPECT_EQ(box.Offset(), 0);
    Advance(std::chrono::milliseconds(10));
    EXPECT_EQ(box.Offset(), 0);
    Advance(std::chrono::milliseconds(1000));
    EXPECT_FLOAT_EQ(box.Offset(), 10);
    Advance(std::chrono::milliseconds(1500));
    EXPECT_FLOAT_EQ(box.Offset(), 25);
    // At the end of the text the scroll halts there.
    Advance(std::chrono::seconds(20));
    // Without a limit the offset would be 25 + 20 * 10 = 225; it is held at 100, and the box still
    // counts as scrolling.
    EXPECT_FLOAT_EQ(box.Offset(), 100);
    EXPECT_TRUE(box.Scrolling());
}

TEST_F(ScrollyAboutBoxTest, AHandMadeScrollStopsItAndShowingThemAgainScrollsAgain)
{
    Tarsk::ScrollyAboutBox box;
    box.SetScrollLimit(500);
    box.Go();
    // The first step ends the wait, and the second scrolls 2 s * 10 = 20 pixels.
    Advance(std::chrono::seconds(7));
    Advance(std::chrono::seconds(2));
    ASSERT_FLOAT_EQ(box.Offset(), 20);
    // 20 - 5 = 15. The stop is looked for after the next poll, and five more seconds must leave
    // the 15 as it is.
    box.ScrollByHand(-5);
    Advance(std::chrono::milliseconds(16));
    EXPECT_FALSE(box.Scrolling());
    Advance(std::chrono::seconds(5));
    EXPECT_FLOAT_EQ(box.Offset(), 15);

    box.Done();
    // Go starts from the top with a new wait of seven seconds, whatever the hand scroll left.
    box.Go();
    EXPECT_EQ(box.Offset(), 0);
    Advance(std::chrono::seconds(7));
    Advance(std::chrono::seconds(3));
    EXPECT_FLOAT_EQ(box.Offset(), 30);
    box.Done();
    Advance(std::chrono::seconds(3));
    EXPECT_FLOAT_EQ(box.Offset(), 30);
}

TEST_F(ScrollyAboutBoxTest, HandScrollsStayWithinTheText)
{
    Tarsk::ScrollyAboutBox box;
    // A limit below zero leaves no room to scroll, so the offset stays 0 and does not become -40.
    box.SetScrollLimit(-40);
    box.ScrollByHand(30);
    EXPECT_EQ(box.Offset(), 0);
    box.SetScrollLimit(40);
    // 0 + 50 is cut to the limit of 40, and 40 - 100 is then cut to 0.
    box.ScrollByHand(50);
    EXPECT_EQ(box.Offset(), 40);
    box.ScrollByHand(-100);
    EXPECT_EQ(box.Offset(), 0);
}

} // namespace
