/** @file MenuOnScreenTest.cpp The menus as a player meets them: the real program on the demo data, from the main menu by key and click through the single-player page into a game, and Escape that ends it. */
#include "app/MenuRows.h"
#include "app/ProgramCopy.h"
#include "app/ProgramOnScreen.h"
#include "core/TagTable.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <thread>

namespace {

std::string Hex(std::uint32_t colour)
{
    std::ostringstream text;
    text << std::hex << "0x" << colour;
    return text.str();
}

/// The demo data's menu pictures: a button frame is a fill inside a rim of 2, the
/// normal frame's fill (96, 56, 24), the disabled one's (80, 80, 80).
const std::uint32_t kNormalFill = Shown(96, 56, 24);
const std::uint32_t kDisabledFill = Shown(80, 80, 80);

/// The build's program on a copy of the demo data, hints off, on a screen of its own.
class MenuOnScreenTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(running_.WaitForTheMenu()) << running_.Errors(); }

    TempDataFolder dataFolder_;
    TempDataFolder screenFolder_;
    ProgramCopy program_{dataFolder_};
    ProgramOnScreen running_{program_.Program(), screenFolder_.Root()};
};

TEST_F(MenuOnScreenTest, EscapeOnTheMainMenuEndsTheProgramWithCodeZero)
{
    // The menu swallows its first events: the key again until the program has ended (a
    // wait on a screen that never comes ends as soon as the program does).
    for (int tries = 0; tries < 5; ++tries) {
        std::this_thread::sleep_for(ProgramOnScreen::kPageSettles);
        ASSERT_TRUE(running_.Send("key Escape"));
        running_.WaitFor([](const ScreenFile&) { return false; }, ProgramOnScreen::kClickAnswers);
    }
    EXPECT_EQ(running_.WaitForExit(), 0) << running_.Errors();
}

TEST_F(MenuOnScreenTest, SOpensTheSinglePlayerPageWhereSmallsSecondKingdomAndStartOpenTheGameOnIt)
{
    ScreenWait page;
    for (int tries = 0; tries < 5 && !page.shown; ++tries) {
        std::this_thread::sleep_for(ProgramOnScreen::kPageSettles);
        ASSERT_TRUE(running_.Send("key s"));
        page = running_.WaitFor(ProgramOnScreen::ShowsTheSinglePlayerPage, ProgramOnScreen::kClickAnswers);
    }
    ASSERT_TRUE(page.shown) << running_.Errors();
    // Nothing chosen: Start (768, 724) greyed, the white words asking for a scenario
    // centred on (768, 226) in the font of 20 rows, no tab of the country lists.
    const std::uint32_t white = Shown(255, 255, 255);
    EXPECT_TRUE(running_.WaitFor([](const ScreenFile& screen) { return screen.At(773, 729) == kDisabledFill; }).shown)
        << "Start greyed";
    EXPECT_GT(PixelsIn(page.screen, white, 600, 226, 936, 245), 0) << "no words where a scenario is asked for";
    EXPECT_EQ(PixelsIn(page.screen, white, 600, 200, 936, 225), 0) << "above them";
    EXPECT_NE(Hex(page.screen.At(295, 37)), Hex(kNormalFill)) << "a tab before any file";

    // The row of Small in the page's listing of the scenarios, from (36, 110) in rows of 14.
    const std::filesystem::path data = program_.DataFolder();
    const std::optional<int> small = FileRow(data, "scenarios", "small.tqg");
    ASSERT_TRUE(small.has_value());
    // The kingdom, duchy and county tabs at (290, 32), (364, 32) and (436, 32).
    const auto showsTabs = [](const ScreenFile& screen) {
        return screen.At(295, 37) == kNormalFill && screen.At(369, 37) == kNormalFill &&
               screen.At(441, 37) == kNormalFill;
    };
    ASSERT_TRUE(running_.ClickUntil(ProgramOnScreen::kFileListX, ProgramOnScreen::FileRowY(*small), showsTabs));
    const ScreenFile tabs = running_.Screen();
    EXPECT_EQ(PixelsIn(tabs, white, 600, 240, 936, 245), 0) << "the words asking for a scenario are gone";
    EXPECT_EQ(Hex(tabs.At(773, 729)), Hex(kDisabledFill)) << "Start, no country chosen";

    // Small's header offers two kingdoms; the second, POLA, is the player's.
    const std::vector<HeaderNation> nations = HeaderNations(data / "scenarios" / "small.tqg");
    ASSERT_EQ(nations.size(), 2U);
    ASSERT_EQ(nations[1].tag, "POLA");
    const std::optional<int> row = NationRow(data, nations, nations[1].tag);
    ASSERT_TRUE(row.has_value());
    ASSERT_TRUE(running_.ClickNationRow(*row));
    ASSERT_TRUE(running_.ClickUntil(ProgramOnScreen::kStartX, ProgramOnScreen::kStartY, [](const ScreenFile& screen) {
        return !ProgramOnScreen::ShowsTheSinglePlayerPage(screen);
    }));
    ASSERT_TRUE(running_.WaitForOutput("the first game frame is on screen")) << running_.Errors();

    // The player's own arms at the panel's top from (108, 8) at a quarter of 128 x 128,
    // the heart (64, 58) of the picture by (124, 22): the demo's arms of slot 1293 bear a
    // saltire sable on or, so the heart is black and 8 pixels right of it the field is
    // gold (the first nation's, 1263, are gold at both).
    ASSERT_EQ(GetIdFromTag("POLA"), 1293);
    const std::uint32_t gold = Shown(225, 185, 60);
    const std::uint32_t black = Shown(28, 25, 25);
    const ScreenWait arms = running_.WaitFor(
        [&](const ScreenFile& screen) { return screen.At(124, 22) == black && screen.At(132, 22) == gold; });
    EXPECT_TRUE(arms.shown) << "heart " << Hex(arms.screen.At(124, 22)) << ", beside it "
                            << Hex(arms.screen.At(132, 22));
    EXPECT_EQ(running_.Stop(), 0) << running_.Errors();
}

} // namespace
