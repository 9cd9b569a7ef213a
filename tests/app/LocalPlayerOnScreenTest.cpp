/** @file LocalPlayerOnScreenTest.cpp The local player's top bar and panel as he meets them: the real program on the demo data, real pointer clicks, and the screen read back. */
#include "app/ProgramCopy.h"
#include "app/ProgramOnScreen.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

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

/// The pause text's line: centred on the middle of the map right of the panel's 244
/// pixels, (244 + 1024) / 2 = 634, from y 40, one line of the bold font of 12 (the
/// text of "PAUSE" in the demo is about 160 pixels wide).
constexpr std::int32_t kPauseTextLeft = 634 - 100;
constexpr std::int32_t kPauseTextRight = 634 + 100;
constexpr std::int32_t kPauseTextTop = 40;
constexpr std::int32_t kPauseTextBottom = 40 + 16;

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

/// A point of the map or of the screen.
struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

/// The centre points of the demo's provinces, by id, from its "db\province.csv".
std::map<std::int32_t, Point> ReadCentrePoints()
{
    std::ifstream in(std::filesystem::path(BRANNOCH_DEMO_DATA) / "db/province.csv");
    const auto cells = [](const std::string& line) {
        std::vector<std::string> row;
        std::stringstream text(line);
        for (std::string cell; std::getline(text, cell, ';');) {
            row.push_back(cell);
        }
        return row;
    };
    std::string line;
    std::getline(in, line);
    const std::vector<std::string> header = cells(line);
    const auto column = [&header](const char* name) {
        return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) - header.begin());
    };
    const std::size_t id = column("Id");
    const std::size_t x = column("Centre x");
    const std::size_t y = column("Centre y");
    std::map<std::int32_t, Point> points;
    while (std::getline(in, line)) {
        const std::vector<std::string> row = cells(line);
        if (row.size() > std::max({id, x, y})) {
            points[std::atoi(row[id].c_str())] = {std::atoi(row[x].c_str()), std::atoi(row[y].c_str())};
        }
    }
    return points;
}

/// The screen point of a map point while the view stands as the game opens it, centred on
/// the capital's box of "map\boundbox.tbl" (four little-endian i32 a province: left, top,
/// right, bottom): the view, 832 x 768 right of column 192, keeps its centre 416 and 384
/// map pixels inside the map's 0..9471 x 0..6015, and its corner on the 32-pixel tiles.
Point OnScreen(Point map, std::int32_t capital)
{
    std::ifstream in(std::filesystem::path(BRANNOCH_DEMO_DATA) / "map/boundbox.tbl", std::ios::binary);
    in.seekg(static_cast<std::streamoff>(capital) * 16);
    std::int32_t box[4] = {};
    for (std::int32_t& side : box) {
        unsigned char bytes[4] = {};
        in.read(reinterpret_cast<char*>(bytes), 4);
        side = static_cast<std::int32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24);
    }
    const std::int32_t centreX = std::clamp(box[0] + (box[2] - box[0]) / 2, 416, 9471 - 416);
    const std::int32_t centreY = std::clamp(box[1] + (box[3] - box[1]) / 2, 384, 6015 - 384);
    return {map.x - ((centreX - 416) & -32) + 192, map.y - ((centreY - 384) & -32)};
}

/// Pixels of the colour within 16 pixels of the point, on each side of it: left, right,
/// above and below, each with a gap of two pixels about the point.
struct Sides {
    std::int32_t left = 0;
    std::int32_t right = 0;
    std::int32_t above = 0;
    std::int32_t below = 0;
};
Sides AroundPoint(const ScreenFile& screen, std::uint32_t colour, Point at)
{
    Sides sides;
    for (std::int32_t dy = -16; dy <= 16; ++dy) {
        for (std::int32_t dx = -16; dx <= 16; ++dx) {
            if (screen.At(at.x + dx, at.y + dy) != colour) {
                continue;
            }
            sides.left += dx < -2 ? 1 : 0;
            sides.right += dx > 2 ? 1 : 0;
            sides.above += dy < -2 ? 1 : 0;
            sides.below += dy > 2 ? 1 : 0;
        }
    }
    return sides;
}

std::int32_t Total(const Sides& sides)
{
    return sides.left + sides.right + sides.above + sides.below;
}

/// The build's program on a copy of the demo data, hints off, on a screen of its own, past its first frame.
class LocalPlayerOnScreenTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(running_.WaitForTheFirstFrame()) << running_.Errors(); }
    void TearDown() override { EXPECT_EQ(running_.Stop(), 0) << running_.Errors(); }

    /// A click on the pause button, and the date grey: the clock stands, so that nothing on
    /// the map moves and no message box opens over it until the next click.
    ::testing::AssertionResult ClickPause()
    {
        if (!running_.MovePointer(kPauseX, kPauseY) || !running_.Send("click 1")) {
            return ::testing::AssertionFailure() << "xdotool failed";
        }
        const std::uint32_t stopped = Shown(192, 192, 192);
        if (!running_.WaitFor([&](const ScreenFile& screen) { return DatePixels(screen, stopped) > 0; }).shown) {
            return ::testing::AssertionFailure() << "the clock did not stop";
        }
        return ::testing::AssertionSuccess();
    }
    /// A click of the button at the point, then the pointer off the map onto the panel,
    /// where it shows no tooltip and covers nothing of the map.
    bool ClickAt(Point at, int button)
    {
        return running_.MovePointer(at.x, at.y) && running_.Send("click " + std::to_string(button)) &&
               running_.MovePointer(100, 400);
    }

    TempDataFolder screenFolder_;
    ProgramCopy program_{screenFolder_};
    ProgramOnScreen running_{program_.Program(), screenFolder_.Root()};
};

TEST_F(LocalPlayerOnScreenTest, TheDateIsWarmWhileTheClockRunsAndGreyWithThePauseTextOnceThePauseButtonIsClicked)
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

    // The text of "PAUSE" in white over the map, which showed none of it while the clock ran.
    const std::uint32_t white = Shown(255, 255, 255);
    EXPECT_EQ(PixelsIn(warm.screen, white, kPauseTextLeft, kPauseTextTop, kPauseTextRight, kPauseTextBottom), 0);
    const ScreenWait text = running_.WaitFor([&](const ScreenFile& screen) {
        return PixelsIn(screen, white, kPauseTextLeft, kPauseTextTop, kPauseTextRight, kPauseTextBottom) > 0;
    });
    EXPECT_TRUE(text.shown) << "no pause text from (" << kPauseTextLeft << ", " << kPauseTextTop << ")";
}

/// The demo's first nation holds province 125, its capital, where its one army there
/// stands, and 126 beside it by land; 128 is its vassal's, whose ruler is of the duchy of
/// id 1008.
constexpr std::int32_t kCapital = 125;
constexpr std::int32_t kNeighbour = 126;
constexpr std::int32_t kForeign = 128;

TEST_F(LocalPlayerOnScreenTest, AClickOnTheOwnArmyRingsItAndARightClickOnTheNeighbouringProvinceMarksTheOrderThere)
{
    ASSERT_TRUE(ClickPause());
    const std::map<std::int32_t, Point> centres = ReadCentrePoints();
    // An army's figure stands at its province's centre point; the game opens the view on
    // the capital with the military view on, in which armies are shown and clicked.
    const Point army = OnScreen(centres.at(kCapital), kCapital);
    const Point target = OnScreen(centres.at(kNeighbour), kCapital);
    // "select_new.bmp": a ring of (240, 224, 64) about its frame's centre, drawn under a
    // selected army's figure at its point.
    const std::uint32_t ring = Shown(240, 224, 64);
    EXPECT_EQ(Total(AroundPoint(running_.Screen(), ring, army)), 0) << "a ring before any army is selected";

    // A click on the figure's body, above its point.
    ASSERT_TRUE(ClickAt({army.x, army.y - 10}, 1));
    const ScreenWait ringed = running_.WaitFor([&](const ScreenFile& screen) {
        const Sides sides = AroundPoint(screen, ring, army);
        return sides.left > 0 && sides.right > 0 && sides.below > 0;
    });
    const Sides sides = AroundPoint(ringed.screen, ring, army);
    EXPECT_TRUE(ringed.shown) << "ring pixels about (" << army.x << ", " << army.y << "): " << sides.left << " left, "
                              << sides.right << " right, " << sides.below << " below";

    // "moveorderanim.bmp" in the colour of "moveorder.bmp", (64, 224, 96): a ring of 48 x 24
    // closing in on the order's point over its run.
    const std::uint32_t mark = Shown(64, 224, 96);
    ASSERT_TRUE(ClickAt(target, 3));
    const ScreenWait ordered = running_.WaitFor([&](const ScreenFile& screen) {
        return PixelsIn(screen, mark, target.x - 24, target.y - 12, target.x - 1, target.y + 11) > 0 &&
               PixelsIn(screen, mark, target.x, target.y - 12, target.x + 23, target.y + 11) > 0;
    });
    // Where it goes afterwards is not waited for: while the clock runs, the message boxes
    // of the game's news may open over the neighbour before the army arrives.
    EXPECT_TRUE(ordered.shown) << "no order's mark about (" << target.x << ", " << target.y << ")";

}

TEST_F(LocalPlayerOnScreenTest, AClickOnAForeignProvinceShowsItsOwnersArmsAtTheTopOfThePanel)
{
    ASSERT_TRUE(ClickPause());
    // The arms of a country's slot in the demo: a field of colour slot % 5 (3: sable), an
    // ordinary of metal slot / 5 % 2 (0: or, 1: argent), the ordinary slot / 20 % 7 (0: a
    // cross, 1: a saltire), on a shield 128 pixels square whose heart is at (64, 58), the
    // cross's arms 23 wide, the saltire's 27. The first nation's slot 1263 bears a cross or
    // on sable, its vassal's 1008 a saltire argent on sable. Drawn from (108, 8) at a
    // quarter, each screen pixel the picture's every fourth: (124, 22) shows (64, 56) by
    // the heart, and 8 pixels right of it (96, 56) the cross's arm, or, or the saltire's
    // field, sable.
    const Point heart = {108 + 64 / 4, 8 + 56 / 4};
    const Point beside = {heart.x + 8, heart.y};
    const std::uint32_t gold = Shown(225, 185, 60);
    const std::uint32_t silver = Shown(235, 235, 230);
    const std::uint32_t black = Shown(28, 25, 25);
    const ScreenFile own = running_.Screen();
    EXPECT_EQ(Hex(own.At(heart.x, heart.y)), Hex(gold)) << "the own arms' heart";
    EXPECT_EQ(Hex(own.At(beside.x, beside.y)), Hex(gold)) << "the own arms' cross";

    const std::map<std::int32_t, Point> centres = ReadCentrePoints();
    ASSERT_TRUE(ClickAt(OnScreen(centres.at(kForeign), kCapital), 1));
    const ScreenWait shown = running_.WaitFor([&](const ScreenFile& screen) {
        return screen.At(heart.x, heart.y) == silver && screen.At(beside.x, beside.y) == black;
    });
    EXPECT_TRUE(shown.shown) << "at the heart " << Hex(shown.screen.At(heart.x, heart.y)) << ", beside it "
                             << Hex(shown.screen.At(beside.x, beside.y));
}

TEST_F(LocalPlayerOnScreenTest, AClickOnTheOwnArmyOfTwoDivisionsShowsItsWindowAndARowThatDivisionsWindow)
{
    ASSERT_TRUE(ClickPause());
    const std::map<std::int32_t, Point> centres = ReadCentrePoints();
    // The first nation's army at home is of two divisions.
    const Point army = OnScreen(centres.at(kCapital), kCapital);
    ASSERT_TRUE(ClickAt({army.x, army.y - 10}, 1));
    // The army window stands just below the panel's top piece, at (0, y0): its
    // background, "unit_bground.bmp" of (88, 112, 64), from (0, y0 + 22); the rows of its
    // divisions, each "unit_regbg.bmp" whose first frame is (200, 184, 136), 40 apart from
    // (20, y0 + 156).
    constexpr std::int32_t y0 = ProgramOnScreen::kPanelTopHeight;
    constexpr std::int32_t firstRow = y0 + 156 + 15;
    constexpr std::int32_t secondRow = firstRow + 40;
    const std::uint32_t background = Shown(88, 112, 64);
    const std::uint32_t row = Shown(200, 184, 136);
    const ScreenWait unit = running_.WaitFor([&](const ScreenFile& screen) {
        return screen.At(236, y0 + 100) == background && screen.At(120, firstRow) == row &&
               screen.At(120, secondRow) == row && screen.At(120, secondRow + 40) != row;
    });
    EXPECT_TRUE(unit.shown) << "at (236, y0 + 100) " << Hex(unit.screen.At(236, y0 + 100)) << ", the rows "
                            << Hex(unit.screen.At(120, firstRow)) << " and " << Hex(unit.screen.At(120, secondRow));

    // A click on the second row: the division window, its lower panel "unit_panel2.bmp" of
    // (120, 96, 64) from (20, y0 + 252), the troop icons down from (24, y0 + 258), the
    // first "unit_icon_knights.bmp" of (160, 32, 48), the third "unit_icon_archer.bmp" of
    // (32, 48, 160).
    ASSERT_TRUE(ClickAt({120, secondRow}, 1));
    const std::uint32_t panel = Shown(120, 96, 64);
    const std::uint32_t knights = Shown(160, 32, 48);
    const std::uint32_t archer = Shown(32, 48, 160);
    constexpr std::int32_t icons = y0 + 258 + 8;
    const ScreenWait division = running_.WaitFor([&](const ScreenFile& screen) {
        return screen.At(200, y0 + 260) == panel && screen.At(32, icons) == knights && screen.At(32, icons + 72) == archer;
    });
    EXPECT_TRUE(division.shown) << "at (200, y0 + 260) " << Hex(division.screen.At(200, y0 + 260)) << ", the icons "
                                << Hex(division.screen.At(32, icons)) << " and " << Hex(division.screen.At(32, icons + 72));
}

} // namespace
