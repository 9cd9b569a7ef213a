/** @file CharacterWindowOnScreenTest.cpp The character, country, court and realm windows as the player opens them: the real program on the demo data, real pointer clicks, and the screen read back. */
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

/// The panel's windows stand under its top piece, at (0, its height); the realm window's
/// tabs are drawn from 20 higher.
constexpr int kWindowY = ProgramOnScreen::kPanelTopHeight;
constexpr int kTabY = kWindowY - 20;
/// The radio lists from (28, tab y + 184), rows of 12; the laws list holds all fifteen
/// laws in its 184 rows, the advances list 132 rows. Law 13 is of group 2, even: its row
/// takes the first background.
constexpr int kListX = 28;
constexpr int kListY = kTabY + 184;
constexpr int kRowHeight = 12;
constexpr int kLaw13Y = kListY + 13 * kRowHeight + 6;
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

/// Whether a pixel of the colour lies in the row's band, right of where the names start.
bool RowShows(const ScreenFile& screen, int row, std::uint32_t colour)
{
    for (int y = kListY + row * kRowHeight; y < kListY + (row + 1) * kRowHeight; ++y) {
        for (int x = kListX + 16; x < kListX + 160; ++x) {
            if (screen.At(x, y) == colour) {
                return true;
            }
        }
    }
    return false;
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

TEST_F(CharacterWindowOnScreenTest, TheCountryWindowsRealmTabOpensTheLawsWhoseClickedRowTurnsWhite)
{
    // The demo's pictures: the realm window's background from (0, window y + 28), the
    // rows' first background; the country window's realm tab at (4, 344) of it (96 x 24),
    // the realm window's advances tab at (88, 136) and laws tab at (20, 136) (64 x 20).
    const std::uint32_t background = Shown(136, 112, 80);
    const std::uint32_t evenRow = Shown(64, 80, 56);
    const std::uint32_t white = Shown(255, 255, 255);
    // The own arms (960, 88), 64 x 64, open the country window; its realm tab the realm's.
    ASSERT_TRUE(ClickAt(960 + 32, 88 + 32));
    ASSERT_TRUE(running_.WaitFor([](const ScreenFile& screen) {
        return screen.At(230, kWindowY + 152 + 50) == Shown(152, 120, 200);
    }).shown) << "the country window";
    ASSERT_TRUE(ClickAt(4 + 10, kWindowY + 344 + 10));
    const ScreenWait laws = running_.WaitFor([&](const ScreenFile& screen) {
        return screen.At(230, kWindowY + 28 + 10) == background && screen.At(kListX + 150, kLaw13Y) == evenRow;
    });
    ASSERT_TRUE(laws.shown) << ColourAt(laws.screen, 230, kWindowY + 28 + 10) << "; "
                            << ColourAt(laws.screen, kListX + 150, kLaw13Y);

    // The advances list ends above law 13's row, and the laws tab brings it back.
    ASSERT_TRUE(ClickAt(88 + 10, kWindowY + 136 + 10));
    const ScreenWait advances =
        running_.WaitFor([&](const ScreenFile& screen) { return screen.At(kListX + 150, kLaw13Y) == background; });
    ASSERT_TRUE(advances.shown) << ColourAt(advances.screen, kListX + 150, kLaw13Y);
    ASSERT_TRUE(ClickAt(20 + 10, kWindowY + 136 + 10));
    ASSERT_TRUE(running_.WaitFor([&](const ScreenFile& screen) {
        return screen.At(kListX + 150, kLaw13Y) == evenRow;
    }).shown) << "the laws tab again";

    // A click on law 8 marks it; with the pointer gone its name is white, alone of the list.
    EXPECT_FALSE(RowShows(running_.Screen(), 8, white));
    ASSERT_TRUE(ClickAt(kListX + 60, kListY + 8 * kRowHeight + 6));
    ASSERT_TRUE(running_.MovePointer(600, 120));
    const ScreenWait marked =
        running_.WaitFor([&](const ScreenFile& screen) { return RowShows(screen, 8, white); });
    EXPECT_TRUE(marked.shown);
    EXPECT_FALSE(RowShows(marked.screen, 7, white));
    EXPECT_FALSE(RowShows(marked.screen, 9, white));
}

} // namespace
