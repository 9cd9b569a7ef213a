/** @file TutorialOnScreenTest.cpp The tutorial as a player meets it: the real program on the demo data, from the main menu by key to the tutorial page, a click on the first chapter, and its first text panel read back from the screen. */
#include "app/ProgramCopy.h"
#include "app/ProgramOnScreen.h"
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

/// The tutorial page's picture: squares of 64, light (224, 96, 40) where the squares'
/// numbers across and down add up to an even number, else dark (88, 48, 40).
bool ShowsTheTutorialPage(const ScreenFile& screen)
{
    return screen.At(5, 5) == Shown(224, 96, 40) && screen.At(69, 5) == Shown(88, 48, 40) &&
           screen.At(69, 69) == Shown(224, 96, 40);
}

TEST(TutorialOnScreenTest, TheFirstChapterOpensItsPanelOnHowToMoveTheMap)
{
    TempDataFolder dataFolder;
    TempDataFolder screenFolder;
    const ProgramCopy program(dataFolder);
    ProgramOnScreen running(program.Program(), screenFolder.Root());
    ASSERT_TRUE(running.WaitForTheMenu()) << running.Errors();

    // "t" strikes the main menu's fifth button, the tutorial.
    ScreenWait page;
    for (int tries = 0; tries < 5 && !page.shown; ++tries) {
        std::this_thread::sleep_for(ProgramOnScreen::kPageSettles);
        ASSERT_TRUE(running.Send("key t"));
        page = running.WaitFor(ShowsTheTutorialPage, ProgramOnScreen::kClickAnswers);
    }
    ASSERT_TRUE(page.shown) << running.Errors();

    // Chapter 1's button, 200 x 32, centred on column 400 from row 160.
    ASSERT_TRUE(running.ClickUntil(400, 160 + 16, [](const ScreenFile& screen) { return !ShowsTheTutorialPage(screen); }));
    ASSERT_TRUE(running.WaitForOutput("the first game frame is on screen")) << running.Errors();

    // The chapter's first part opens its panel at the tutorial's corner (8, 50): 384 wide
    // and ((20 + 52 + 14 + 36) rounded down to 16) + 16 = 128 high for its one-line title
    // and text. Each corner tile's outer two rows and columns are the frame's outline,
    // entry 60 of the frames' palette, parchment (214, 196, 160) darkened to
    // 0.2 + 0.8 x 60 / 255 of itself.
    const std::uint32_t outline = Shown(83, 76, 62);
    const ScreenWait panel = running.WaitFor([outline](const ScreenFile& screen) {
        return screen.At(9, 51) == outline && screen.At(8 + 384 - 2, 51) == outline &&
               screen.At(9, 50 + 128 - 2) == outline && screen.At(8 + 384 - 2, 50 + 128 - 2) == outline;
    });
    EXPECT_TRUE(panel.shown) << "the corners show " << Hex(panel.screen.At(9, 51)) << " "
                             << Hex(panel.screen.At(390, 51)) << " " << Hex(panel.screen.At(9, 176)) << " "
                             << Hex(panel.screen.At(390, 176));
    // Along the right and the bottom edge the outline ends where the panel does.
    for (const std::int32_t y : {100, 150}) {
        EXPECT_EQ(Hex(panel.screen.At(8 + 384 - 2, y)), Hex(outline)) << "the right edge at " << y;
        EXPECT_NE(Hex(panel.screen.At(8 + 384 + 1, y)), Hex(outline)) << "right of the panel at " << y;
    }
    for (const std::int32_t x : {200, 300}) {
        EXPECT_EQ(Hex(panel.screen.At(x, 50 + 128 - 2)), Hex(outline)) << "the bottom edge at " << x;
        EXPECT_NE(Hex(panel.screen.At(x, 50 + 128 + 1)), Hex(outline)) << "below the panel at " << x;
    }
    // The title in white in its 20 rows from 32 down, the text in (240, 220, 176) in its
    // 14 rows from 52 + 20 down, both within the 320 columns from 32 on.
    EXPECT_GT(PixelsIn(panel.screen, Shown(255, 255, 255), 8 + 32, 50 + 32, 8 + 352, 50 + 51), 0) << "the title";
    EXPECT_GT(PixelsIn(panel.screen, Shown(240, 220, 176), 8 + 32, 50 + 72, 8 + 352, 50 + 85), 0) << "the text";
    EXPECT_EQ(running.Stop(), 0) << running.Errors();
}

} // namespace
