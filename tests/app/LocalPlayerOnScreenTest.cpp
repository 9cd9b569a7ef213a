/** @file LocalPlayerOnScreenTest.cpp The local player's top bar and panel as he meets them: the real program on the demo data, real pointer clicks, and the screen read back. */
#include "app/ProgramCopy.h"
#include "app/ProgramOnScreen.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <sstream>
#include <string>

namespace {

std::string Hex(std::uint32_t colour)
{
    std::ostringstream text;
    text << std::hex << "0x" << colour;
    return text.str();
}

/// The date's line on a 1024-pixel screen: from (1024 - 704, 8), one line of the bold
/// font of 12 (its glyphs run at most 16 rows high), a few dozen columns wide.
constexpr std::int32_t kDateLeft = 320;
constexpr std::int32_t kDateTop = 8;
constexpr std::int32_t kDateRight = 320 + 100;
constexpr std::int32_t kDateBottom = 8 + 16;

/// The pause button, 24 x 24 from (280, 0): a point well inside it.
constexpr std::int32_t kPauseX = 280 + 12;
constexpr std::int32_t kPauseY = 12;

/// How many pixels of the date's line show the colour.
std::int32_t DatePixels(const ScreenFile& screen, std::uint32_t colour)
{
    std::int32_t count = 0;
    for (std::int32_t y = kDateTop; y <= kDateBottom; ++y) {
        for (std::int32_t x = kDateLeft; x <= kDateRight; ++x) {
            count += screen.At(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

/// The colours of the date's line, for the failure messages.
std::string DateColours(const ScreenFile& screen)
{
    std::set<std::uint32_t> colours;
    for (std::int32_t y = kDateTop; y <= kDateBottom; ++y) {
        for (std::int32_t x = kDateLeft; x <= kDateRight; ++x) {
            colours.insert(screen.At(x, y));
        }
    }
    std::string text;
    for (const std::uint32_t colour : colours) {
        text += Hex(colour) + " ";
    }
    return text;
}

/// The build's program on a copy of the demo data, hints off, on a screen of its own, past its first frame.
class LocalPlayerOnScreenTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(running_.WaitForTheFirstFrame()) << running_.Errors(); }
    void TearDown() override { EXPECT_EQ(running_.Stop(), 0) << running_.Errors(); }

    TempDataFolder screenFolder_;
    ProgramCopy program_{screenFolder_};
    ProgramOnScreen running_{program_.Program(), screenFolder_.Root()};
};

TEST_F(LocalPlayerOnScreenTest, TheDateIsWarmWhileTheClockRunsAndGreyOnceThePauseButtonIsClicked)
{
    const std::uint32_t running = Shown(240, 220, 176);
    const std::uint32_t stopped = Shown(192, 192, 192);
    const ScreenWait warm = running_.WaitFor([&](const ScreenFile& screen) { return DatePixels(screen, running) > 0; });
    EXPECT_TRUE(warm.shown) << "the date's line shows " << DateColours(warm.screen);
    EXPECT_EQ(DatePixels(warm.screen, stopped), 0);

    // The pause button stands at (280, 0); a click inside it stops the clock.
    ASSERT_TRUE(running_.MovePointer(kPauseX, kPauseY));
    ASSERT_TRUE(running_.Send("click 1"));
    const ScreenWait grey = running_.WaitFor([&](const ScreenFile& screen) {
        return DatePixels(screen, stopped) > 0 && DatePixels(screen, running) == 0;
    });
    EXPECT_TRUE(grey.shown) << DatePixels(grey.screen, running) << " warm and " << DatePixels(grey.screen, stopped)
                            << " grey pixels on the date's line";
}

} // namespace
