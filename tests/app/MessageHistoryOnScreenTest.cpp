/** @file MessageHistoryOnScreenTest.cpp The history band as a player meets it: the real program beside a data folder of its own, a speed key that leaves a line in the band and in history.txt, and the key that hides the band. */
#include "app/ProgramCopy.h"
#include "app/ProgramOnScreen.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <sstream>
#include <string>

namespace {

/// The band with the demo fonts (14 rows each): 5 x 14 + 14 = 84 high, its grey top line
/// 16 rows above that from the bottom of the 768 rows, from column 244 on.
constexpr std::int32_t kBandLine = 768 - 84 - 16;
constexpr std::int32_t kBandLeft = 244;
/// The line list: five rows of the font from (252, 677), 740 wide.
constexpr std::int32_t kListLeft = 252;
constexpr std::int32_t kListTop = 677;
constexpr std::int32_t kListRight = 252 + 740 - 1;
constexpr std::int32_t kListBottom = 677 + 70 - 1;

std::string Hex(std::uint32_t colour)
{
    std::ostringstream text;
    text << std::hex << "0x" << colour;
    return text.str();
}

bool GreyLineAt(const ScreenFile& screen, std::int32_t y)
{
    const std::uint32_t grey = Shown(128, 128, 128);
    for (const std::int32_t x : {kBandLeft + 1, 300, 600, 900, 1022}) {
        if (screen.At(x, y) != grey) {
            return false;
        }
    }
    return true;
}

/// How many pixels of the lines' colour the line list shows.
std::int32_t TextPixels(const ScreenFile& screen)
{
    const std::uint32_t sand = Shown(240, 220, 176);
    std::int32_t count = 0;
    for (std::int32_t y = kListTop; y <= kListBottom; ++y) {
        for (std::int32_t x = kListLeft; x <= kListRight; ++x) {
            count += screen.At(x, y) == sand ? 1 : 0;
        }
    }
    return count;
}

/// The program beside a data folder of its own, hints off, at the default game speed.
class MessageHistoryOnScreenTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(running_.WaitForTheFirstFrame()) << running_.Errors(); }
    void TearDown() override { EXPECT_EQ(running_.Stop(), 0) << running_.Errors(); }
    std::string HistoryFile() const { return screenFolder_.Read("Brannoch Data Files/history.txt"); }

    TempDataFolder screenFolder_;
    ProgramCopy program_{screenFolder_};
    ProgramOnScreen running_{program_.Program(), screenFolder_.Root()};
};

TEST_F(MessageHistoryOnScreenTest, AFasterSpeedLeavesADatedLineAndTheButtonHidesTheBand)
{
    // The band's top line, one row high, and the button's normal frame below it (its first
    // two columns lie under the mini map, which reaches column 245 from row 670).
    const ScreenWait band = running_.WaitFor([](const ScreenFile& screen) { return GreyLineAt(screen, kBandLine); });
    ASSERT_TRUE(band.shown) << "row " << kBandLine << " shows " << Hex(band.screen.At(600, kBandLine));
    EXPECT_FALSE(GreyLineAt(band.screen, kBandLine - 1));
    EXPECT_FALSE(GreyLineAt(band.screen, kBandLine + 1));
    EXPECT_NE(band.screen.At(kBandLeft - 1, kBandLine), Shown(128, 128, 128));
    EXPECT_EQ(Hex(band.screen.At(kBandLeft + 3, kBandLine + 2)), Hex(Shown(160, 128, 72)));
    EXPECT_EQ(TextPixels(band.screen), 0);

    // "." with the pointer over the map: speed 3, whose text is the band's new line.
    ASSERT_TRUE(running_.MovePointer(600, 300));
    ASSERT_TRUE(running_.Send("key period"));
    const ScreenWait line = running_.WaitFor([](const ScreenFile& screen) { return TextPixels(screen) > 0; });
    EXPECT_TRUE(line.shown) << "no line in the band";
    const std::regex dated("[0-9]+-[0-9]{2}-[0-9]{2} : Game speed: 3\r\n");
    EXPECT_TRUE(std::regex_match(HistoryFile(), dated)) << HistoryFile();

    // "m" hides the band: no top line, no lines; the button, down, stands at the foot.
    ASSERT_TRUE(running_.Send("key m"));
    const ScreenWait hidden = running_.WaitFor([](const ScreenFile& screen) {
        return !GreyLineAt(screen, kBandLine) && TextPixels(screen) == 0;
    });
    EXPECT_TRUE(hidden.shown) << "row " << kBandLine << " shows " << Hex(hidden.screen.At(600, kBandLine));
    EXPECT_EQ(Hex(hidden.screen.At(kBandLeft + 3, 768 - 12 + 1)), Hex(Shown(112, 88, 48)));

    // And again shows it with its line.
    ASSERT_TRUE(running_.Send("key m"));
    const ScreenWait again = running_.WaitFor([](const ScreenFile& screen) {
        return GreyLineAt(screen, kBandLine) && TextPixels(screen) > 0;
    });
    EXPECT_TRUE(again.shown) << "row " << kBandLine << " shows " << Hex(again.screen.At(600, kBandLine));
}

} // namespace
