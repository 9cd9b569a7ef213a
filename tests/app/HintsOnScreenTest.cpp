/** @file HintsOnScreenTest.cpp The hints window as a player meets it: the real program on the demo data with hints on, a real click, the screen read back. */
#include "app/ProgramCopy.h"
#include "app/ProgramOnScreen.h"
#include "core/ConfigBlock.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

namespace {

std::string Hex(std::uint32_t colour)
{
    std::ostringstream text;
    text << std::hex << "0x" << colour;
    return text.str();
}

/// The settings word as config.tq keeps it, most significant byte first.
std::uint32_t Word(const std::string& file, std::size_t word)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4 && 4 * word + i < file.size(); ++i) {
        value = value << 8 | static_cast<std::uint8_t>(file[4 * word + i]);
    }
    return value;
}

TEST(HintsOnScreenTest, ANewGameOpensTheHintsWindowAndAClickOnItsCloseButtonRemovesIt)
{
    TempDataFolder folder;
    const ProgramCopy program(folder, ProgramCopy::Hints::kOn);
    ProgramOnScreen running(program.Program(), folder.Root());
    ASSERT_TRUE(running.WaitForTheFirstFrame()) << running.Errors();

    // The window stands at (176, 60): its top-left frame tile begins there, and the tile's
    // outer two rows and columns are the frame's outline, entry 60 of the frames' palette,
    // parchment (214, 196, 160) darkened to 0.2 + 0.8 x 60 / 255 of itself.
    const std::uint32_t outline = Shown(83, 76, 62);
    const ScreenWait open = running.WaitFor([outline](const ScreenFile& screen) { return screen.At(177, 61) == outline; });
    EXPECT_TRUE(open.shown) << "the corner shows " << Hex(open.screen.At(177, 61));

    // The close button, 100 wide and 16 high from (176 + 348, 60 + 546); once it is gone
    // the capital's province window shows again under the window's top edge: its terrain
    // picture, one flat colour from the panel window's corner under the panel's top piece,
    // whose left end the hint window never covered.
    ASSERT_TRUE(running.MovePointer(176 + 348 + 50, 60 + 546 + 8));
    ASSERT_TRUE(running.Send("click 1"));
    constexpr std::int32_t windowY = ProgramOnScreen::kPanelTopHeight;
    const ScreenWait closed = running.WaitFor([outline](const ScreenFile& screen) {
        return screen.At(243, 60) != outline && screen.At(243, 60) == screen.At(0, windowY);
    });
    EXPECT_TRUE(closed.shown) << "the window's edge shows " << Hex(closed.screen.At(243, 60)) << ", the picture "
                              << Hex(closed.screen.At(0, windowY));

    // Closed with its box ticked, it keeps the hints on for the next game, which goes on
    // with hint 2.
    EXPECT_EQ(running.Stop(), 0) << running.Errors();
    const std::string settings = folder.Read("Brannoch Data Files/config.tq");
    ASSERT_EQ(settings.size(), kConfigBlockSize);
    EXPECT_EQ(Word(settings, 316), 1U);
    EXPECT_EQ(Word(settings, 317), 2U);
}

} // namespace
