/** @file WindowProcTest.cpp Tests of the game window's procedure: input into events, the mouse's block, activation and the shutdown. */
#include "app/WindowProc.h"

#include "AppFixture.h"
#include "app/CWindowsSystem.h"
#include "core/CConfig.h"
#include "events/CScheduler.h"
#include "events/CTQTimer.h"

#include <gtest/gtest.h>

namespace {

constexpr Windows::UINT kActivateApp = 28;

class WindowProcTest : public AppFixture {
protected:
    static Windows::LRESULT Send(Windows::UINT message, Windows::WPARAM wParam = 0, Windows::LPARAM lParam = 0)
    {
        return WindowProc(nullptr, message, wParam, lParam);
    }
    /// Processes what the messages posted, as the next frame does.
    std::vector<SeenEvent> Posted()
    {
        seen.clear();
        GetScheduler()->DrainPosted();
        return seen;
    }
};

TEST_F(WindowProcTest, MouseMessagesBecomeInputEventsOnceTheClockExists)
{
    constexpr Windows::LPARAM kPoint = (200U << 16) | 300U;
    EXPECT_EQ(Send(Windows::WM_LBUTTONDOWN, 1, kPoint), 0u);
    EXPECT_TRUE(Posted().empty()) << "during start-up the mouse is ignored";
    EXPECT_FALSE(GetFrameState().leftButtonDown);

    StartClock();
    EXPECT_EQ(Send(Windows::WM_LBUTTONDOWN, 1, kPoint), 0u);
    EXPECT_TRUE(GetFrameState().leftButtonDown);
    Send(Windows::WM_LBUTTONUP, 0, kPoint);
    EXPECT_FALSE(GetFrameState().leftButtonDown);
    Send(Windows::WM_LBUTTONDBLCLK, 1, kPoint);
    Send(Windows::WM_RBUTTONDOWN, 2, kPoint);
    Send(Windows::WM_RBUTTONUP, 0, kPoint);
    EXPECT_EQ(Posted(), (std::vector<SeenEvent>{{17, 0, 1, 300, 200},
                                                {14, 0, 0, 300, 200},
                                                {20, 0, 1, 300, 200},
                                                {18, 0, 2, 300, 200},
                                                {15, 0, 0, 300, 200}}));
}

TEST_F(WindowProcTest, TheWheelPostsTheDirectionOfItsTurn)
{
    StartClock();
    constexpr Windows::LPARAM kPoint = (120U << 16) | 50U;
    Send(Windows::WM_MOUSEWHEEL, 120U << 16, kPoint);
    Send(Windows::WM_MOUSEWHEEL, 0xFF88U << 16, kPoint);
    Send(Windows::WM_MOUSEWHEEL, 0x0000FFFFU, kPoint);
    EXPECT_EQ(Posted(), (std::vector<SeenEvent>{{12, 0, 1, 50, 120},
                                                {12, 0, 0xFFFFFFFFU, 50, 120},
                                                {12, 0, 0, 50, 120}}));
}

TEST_F(WindowProcTest, ABlockedMouseIsLetThroughAgainByEverySecondKeyUp)
{
    StartClock();
    GetFrameState().mouseBlockCount = 2;
    Send(Windows::WM_LBUTTONDOWN, 1, 0);
    Send(Windows::WM_MOUSEWHEEL, 120U << 16, 0);
    EXPECT_TRUE(Posted().empty());
    EXPECT_FALSE(GetFrameState().leftButtonDown);

    EXPECT_EQ(Send(Windows::WM_KEYUP, 65, 0), 0u);
    EXPECT_EQ(GetFrameState().mouseBlockCount, 1);
    Send(Windows::WM_RBUTTONDOWN, 2, 0);
    EXPECT_TRUE(Posted().empty());
    EXPECT_EQ(Send(261, 18, 0), 0u);
    EXPECT_EQ(GetFrameState().mouseBlockCount, 0);
    Send(Windows::WM_RBUTTONDOWN, 2, 0);
    EXPECT_EQ(Posted(), (std::vector<SeenEvent>{{18, 0, 2, 0, 0}}));
    Send(Windows::WM_KEYUP, 65, 0);
    EXPECT_EQ(GetFrameState().mouseBlockCount, 0) << "an open mouse stays open";
}

TEST_F(WindowProcTest, LosingTheActivationStopsTheClockAndRegainingItLetsItRun)
{
    EXPECT_EQ(Send(kActivateApp, 0), 0u);
    EXPECT_FALSE(GetFrameState().active) << "recorded before the clock exists";
    EXPECT_EQ(Send(kActivateApp, 1), 0u);
    EXPECT_TRUE(GetFrameState().active);

    StartClock();
    SetGameRunning(true);
    SetLocalPlayerQuery([] { return LocalPlayerState{true, false, false}; });
    GetTimer()->CheckRunning();
    Send(kActivateApp, 0);
    EXPECT_FALSE(GetTimer()->IsRunning());
    Send(kActivateApp, 1);
    EXPECT_TRUE(GetTimer()->IsRunning());
}

TEST_F(WindowProcTest, TheWindowsEndShutsDownOnceAndEndsTheLoop)
{
    StartClock();
    CreateConfig();
    new CWindowsSystem;
    EXPECT_EQ(Send(Windows::WM_DESTROY), 0u);
    EXPECT_TRUE(GetFrameState().shutdown);
    EXPECT_TRUE(folder_.Exists("config.tq"));
    EXPECT_EQ(GetTimer(), nullptr);
    EXPECT_EQ(GetConfig(), nullptr);
    EXPECT_EQ(GetScheduler(), nullptr);
    EXPECT_EQ(GetWindowsSystem(), nullptr);
    Windows::MSG message;
    EXPECT_EQ(Windows::PeekMessage(&message, nullptr, 0, 0, 0), 1);
    EXPECT_EQ(message.message, Windows::WM_QUIT);

    // A second end finds nothing to release.
    CreateConfig();
    EXPECT_EQ(Send(Windows::WM_DESTROY), 0u);
    EXPECT_NE(GetConfig(), nullptr);
    DeleteConfig();
}

TEST_F(WindowProcTest, OtherMessagesGoToTheDefaultProcedure)
{
    EXPECT_EQ(Send(953), 0u);
    EXPECT_EQ(Send(0x0F), 0u);
}

} // namespace
