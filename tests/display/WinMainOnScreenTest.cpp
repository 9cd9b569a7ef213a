/** @file WinMainOnScreenTest.cpp The game's entry on a real screen: the load screen shown, the clock's ticks, the window's end. */
#include "app/CWindowsSystem.h"
#include "app/FrameState.h"
#include "app/GameLoopStep.h"
#include "app/StartUpSettings.h"
#include "app/WinMain.h"
#include "drawing/CVideo.h"
#include "events/CScheduler.h"
#include "events/CTQTimer.h"
#include "game/CTQGlobal.h"
#include "platform/ddraw/DisplayState.h"
#include "platform/shell/GameWindowWrapper.h"
#include "platform/shell/StartupSettings.h"
#include "platform/win32/MessageQueue.h"
#include "platform/win32/Timer.h"
#include "platform/win32/WindowCreation.h"

#include "display/ShownPixel.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>

namespace {

Tarsk::TimerClock::time_point g_now;

/// The demo data in a folder of the test's, the clock on fake time.
class WinMainOnScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_.CopyDataFrom(BRANNOCH_DEMO_DATA);
        // The intro movie runs by the clock, which stands still here: it is tested by itself.
        std::filesystem::remove_all(folder_.Root() / "avi");
        g_now = Tarsk::TimerClock::time_point{} + std::chrono::hours(1);
        Tarsk::SetTimeSource([] { return g_now; });
        Tarsk::ResetDisplayState();
        GetFrameState() = FrameState();
        // The settings of a start that asks nothing, full screen.
        folder_.Write("settings.cfg", "0\r\n0\r\n0\r\n\"SCREEN_SIZE_X 1024\"\r\n\"SCREEN_SIZE_Y 768\"\r\n\"MUSIC_OFF\"\r\n"
                                      "\"localhost\"\r\nNO_SETTINGS_DIALOG\r\n0\r\nNO_STRETCHED_VIDEO\r\nFULLSCREEN_MODE\r\n");
    }
    void TearDown() override
    {
        if (Tarsk::GameWindowWrapper* window = Tarsk::GetWindowWrapper()) {
            Windows::DestroyWindow(window);
        }
        Tarsk::SetWindowProcedure(nullptr);
        Tarsk::ResetDisplayState();
        Tarsk::SetTimeSource({});
        GetFrameState() = FrameState();
        Tarsk::RunningStartupSettings() = {};
        GetStartUpSettings() = {};
    }

    /// The pixel as the window shows it, in the 5 bits a channel has in the game's pixels.
    static std::array<int, 3> Shown5(int x, int y)
    {
        const std::array<int, 3> shown = ShownPixel(Tarsk::GetWindowWrapper()->GetGameWindow(), x, y);
        return {shown[0] >> 3, shown[1] >> 3, shown[2] >> 3};
    }

    TempDataFolder folder_;
};

TEST_F(WinMainOnScreenTest, ShowsTheLoadScreenCountsATickPer15MillisecondsAndEndsWithTheWindow)
{
    ASSERT_EQ(WinMain(nullptr, nullptr, "", 0), 0);
    ASSERT_NE(Tarsk::GetWindowWrapper(), nullptr);

    // The load screen's cells of 128 x 192 pixels: column c and row r are red 32c,
    // green 32 + 64r and blue 96, or 128 in the odd columns; seen at their centres,
    // away from the loading bar and the cursor.
    struct Cell {
        int column;
        int row;
        std::array<int, 3> shown;
    };
    const Cell cells[] = {
        {0, 0, {0, 4, 12}},
        {3, 1, {12, 12, 16}},
        {6, 2, {24, 20, 12}},
        {7, 3, {28, 28, 16}},
    };
    for (const Cell& cell : cells) {
        EXPECT_EQ(Shown5(128 * cell.column + 64, 192 * cell.row + 96), cell.shown)
            << "cell " << cell.column << ", " << cell.row;
    }

    // The clock's first tick comes a millisecond after it starts, then one every 15 ms.
    CTQTimer* clock = GetTimer();
    ASSERT_NE(clock, nullptr);
    g_now += std::chrono::milliseconds(1);
    const std::int32_t start = clock->GetTotalTicks();
    struct Step {
        int milliseconds;
        std::int32_t ticksSinceStart;
    };
    const Step steps[] = {{14, 0}, {1, 1}, {150, 11}};
    for (const Step& step : steps) {
        g_now += std::chrono::milliseconds(step.milliseconds);
        EXPECT_EQ(clock->GetTotalTicks() - start, step.ticksSinceStart) << "after " << step.milliseconds << " ms more";
    }

    // The window's end shuts the game down; the next frame step ends the loop.
    Windows::SendMessage(Tarsk::GetWindowWrapper(), Windows::WM_DESTROY, 0, 0);
    EXPECT_EQ(GameLoopStep(), 0);
    EXPECT_EQ(GetTimer(), nullptr);
    EXPECT_EQ(GetScheduler(), nullptr);
    EXPECT_EQ(GetGlobal(), nullptr);
    EXPECT_EQ(GetWindowsSystem(), nullptr);
    EXPECT_EQ(CVideo::GetDevice(), nullptr);
    EXPECT_TRUE(folder_.Exists("config.tq"));
}

} // namespace
