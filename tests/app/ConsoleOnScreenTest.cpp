/** @file ConsoleOnScreenTest.cpp The developer console as a player meets it: the real program on the demo data, real keys, and the screen read back. */
#include "app/ProgramCopy.h"
#include "app/ProgramOnScreen.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

/// The console's pane: half the 1024-pixel screen wide and 300 rows high.
constexpr std::int32_t kPaneRight = 511;
constexpr std::int32_t kPaneBottom = 299;
/// Every eighth pixel of the pane and of a strip right of it is compared.
constexpr std::int32_t kStep = 8;
/// A channel may differ by one 5-bit step of the display and its rounding.
constexpr int kTolerance = 9;

int Channel(std::uint32_t colour, int shift)
{
    return static_cast<int>((colour >> shift) & 0xFFU);
}

/// Whether the colour is the earlier one at half brightness, channel by channel.
bool IsHalf(std::uint32_t before, std::uint32_t after)
{
    for (const int shift : {0, 8, 16}) {
        if (std::abs(Channel(before, shift) / 2 - Channel(after, shift)) > kTolerance) {
            return false;
        }
    }
    return true;
}

/// Of the compared pixels, the share that is half as bright as before, over the pane
/// (x 0..511, y 0..299), and the share that is unchanged right of it (x 520..1000).
struct Shares {
    double halvedInside = 0.0;
    double keptOutside = 0.0;
};

Shares Compare(const ScreenFile& before, const ScreenFile& after)
{
    int inside = 0;
    int halved = 0;
    int outside = 0;
    int kept = 0;
    for (std::int32_t y = 0; y <= kPaneBottom; y += kStep) {
        for (std::int32_t x = 0; x <= kPaneRight; x += kStep) {
            ++inside;
            halved += IsHalf(before.At(x, y), after.At(x, y)) ? 1 : 0;
        }
        for (std::int32_t x = kPaneRight + 9; x <= 1000; x += kStep) {
            ++outside;
            kept += before.At(x, y) == after.At(x, y) ? 1 : 0;
        }
    }
    return Shares{static_cast<double>(halved) / inside, static_cast<double>(kept) / outside};
}

/// Pixels of the console's green (0, 224, 0) inside the pane.
int GreenPixels(const ScreenFile& screen)
{
    const std::uint32_t green = Shown(0, 224, 0);
    int count = 0;
    for (std::int32_t y = 0; y <= kPaneBottom; ++y) {
        for (std::int32_t x = 0; x <= kPaneRight; ++x) {
            count += screen.At(x, y) == green ? 1 : 0;
        }
    }
    return count;
}

/// The build's program on a copy of the demo data, on a screen of its own, past its
/// first frame, the pointer over the map right of and below the pane.
class ConsoleOnScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(running_.WaitForTheFirstFrame()) << running_.Errors();
        ASSERT_TRUE(running_.MovePointer(700, 450));
    }
    void TearDown() override { EXPECT_EQ(running_.Stop(), 0) << running_.Errors(); }

    TempDataFolder screenFolder_;
    ProgramCopy program_{screenFolder_};
    ProgramOnScreen running_{program_.Program(), screenFolder_.Root()};
};

TEST_F(ConsoleOnScreenTest, F12DarkensTheTopLeftAndHelpWritesItsGreenLines)
{
    const ScreenFile before = running_.Screen();
    ASSERT_TRUE(running_.Send("key F12"));
    const ScreenWait open = running_.WaitFor([&before](const ScreenFile& screen) {
        const Shares shares = Compare(before, screen);
        return shares.halvedInside > 0.9 && shares.keptOutside > 0.9;
    });
    const Shares shares = Compare(before, open.screen);
    ASSERT_TRUE(open.shown) << "halved inside: " << shares.halvedInside << ", kept outside: " << shares.keptOutside;

    const int promptGreen = GreenPixels(open.screen);
    ASSERT_TRUE(running_.Send("type --delay 30 'help'"));
    ASSERT_TRUE(running_.Send("key Return"));
    // Thirteen lines of help, most of them green, above the empty green prompt.
    const ScreenWait help =
        running_.WaitFor([promptGreen](const ScreenFile& screen) { return GreenPixels(screen) > promptGreen + 500; });
    EXPECT_TRUE(help.shown) << "green pixels: " << GreenPixels(help.screen) << ", before: " << promptGreen;
}

} // namespace
