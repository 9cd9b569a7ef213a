/** @file CharacterWindowOnScreenTest.cpp The character, country and court windows as the player opens them: the real program on the demo data, real pointer clicks, and the screen read back. */
#include "app/ProgramCopy.h"
#include "app/ProgramOnScreen.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <sstream>
#include <string>

namespace {

/// Whether the screen shows the colour at every one of the points.
bool ShowsAt(const ScreenFile& screen, std::uint32_t colour, std::initializer_list<std::pair<int, int>> points)
{
    for (const auto& [x, y] : points) {
        if (screen.At(x, y) != colour) {
            return false;
        }
    }
    return true;
}

std::string ColourAt(const ScreenFile& screen, int x, int y)
{
    std::ostringstream text;
    text << std::hex << "0x" << screen.At(x, y) << " at " << std::dec << x << ", " << y;
    return text.str();
}

/// The build's program on a copy of the demo data, hints off, on a screen of its own, past its first frame.
class CharacterWindowOnScreenTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(running_.WaitForTheFirstFrame()) << running_.Errors(); }
    void TearDown() override { EXPECT_EQ(running_.Stop(), 0) << running_.Errors(); }

    bool ClickAt(int x, int y) { return running_.MovePointer(x, y) && running_.Send("click 1"); }

    TempDataFolder screenFolder_;
    ProgramCopy program_{screenFolder_};
    ProgramOnScreen running_{program_.Program(), screenFolder_.Root()};
};

TEST_F(CharacterWindowOnScreenTest, AClickOnTheRulersPortraitOpensHisSheetAt260By60)
{
    // The demo's character background, a colour of its own, fills the window from (260, 60).
    const std::uint32_t background = Shown(208, 180, 120);
    EXPECT_FALSE(ShowsAt(running_.Screen(), background, {{260 + 100, 60 + 260}}));
    // The ruler's portrait box stands at (896, 0).
    ASSERT_TRUE(ClickAt(920, 40));
    const ScreenWait sheet = running_.WaitFor([&](const ScreenFile& screen) {
        return ShowsAt(screen, background, {{260 + 100, 60 + 260}, {260 + 500, 60 + 690}, {260 + 256, 60 + 600}});
    });
    EXPECT_TRUE(sheet.shown) << ColourAt(sheet.screen, 260 + 100, 60 + 260);
    EXPECT_FALSE(ShowsAt(sheet.screen, background, {{259, 60 + 260}})) << "the window's left edge is at 260";
}

TEST_F(CharacterWindowOnScreenTest, TheOwnArmsOpenTheCountryWindowWhoseCourtTabOpensTheCourt)
{
    // The panel's windows stand under its top piece: the country window's background
    // from 152 below the window's top, the court's from 24 below. The realm's claims show
    // at the left of the country window's background: its right side is bare.
    constexpr int kWindowY = ProgramOnScreen::kPanelTopHeight;
    const std::uint32_t country = Shown(152, 120, 200);
    const std::uint32_t court = Shown(96, 140, 176);
    // The own arms are drawn at (960, 88), 64 x 64.
    ASSERT_TRUE(ClickAt(960 + 32, 88 + 32));
    const ScreenWait realm =
        running_.WaitFor([&](const ScreenFile& screen) { return ShowsAt(screen, country, {{230, kWindowY + 152 + 50}}); });
    ASSERT_TRUE(realm.shown) << ColourAt(realm.screen, 230, kWindowY + 152 + 50);
    // The court tab at (36, 376) of the window.
    ASSERT_TRUE(ClickAt(36 + 10, kWindowY + 376 + 10));
    const ScreenWait courtShown =
        running_.WaitFor([&](const ScreenFile& screen) {
            return ShowsAt(screen, court, {{10, kWindowY + 24 + 10}, {230, kWindowY + 24 + 200}});
        });
    EXPECT_TRUE(courtShown.shown) << ColourAt(courtShown.screen, 10, kWindowY + 24 + 10);
}

} // namespace
