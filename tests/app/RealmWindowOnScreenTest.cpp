/** @file RealmWindowOnScreenTest.cpp The realm window as the player opens it: the real program on the demo data, the own arms, the country window's realm tab, the tabs and a law clicked, and the screen read back. */
#include "app/ProgramCopy.h"
#include "app/ProgramOnScreen.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

namespace {

/// The panel's top piece is 200 rows high: the windows stand at (0, 200), and the realm
/// window's tabs are drawn from 20 higher.
constexpr int kWindowY = 200;
constexpr int kTabY = kWindowY - 20;
/// The radio lists from (28, tab y + 184), rows of 12; the laws list holds all fifteen
/// laws in its 184 rows, the advances list 132 rows. Law 13 is of group 2, even: its row
/// takes the first background.
constexpr int kListX = 28;
constexpr int kListY = kTabY + 184;
constexpr int kRowHeight = 12;
constexpr int kLaw13Y = kListY + 13 * kRowHeight + 6;
/// The demo's pictures: the window's background from (0, window y + 28), the rows'
/// first background, the country window's realm tab at (4, 344) of it (96 x 24), the
/// realm window's advances tab at (88, 136) and laws tab at (20, 136) (64 x 20).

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
class RealmWindowOnScreenTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(running_.WaitForTheFirstFrame()) << running_.Errors(); }
    void TearDown() override { EXPECT_EQ(running_.Stop(), 0) << running_.Errors(); }

    bool ClickAt(int x, int y) { return running_.MovePointer(x, y) && running_.Send("click 1"); }

    TempDataFolder screenFolder_;
    ProgramCopy program_{screenFolder_};
    ProgramOnScreen running_{program_.Program(), screenFolder_.Root()};
};

TEST_F(RealmWindowOnScreenTest, TheCountryWindowsRealmTabOpensTheLawsWhoseClickedRowTurnsWhite)
{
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
