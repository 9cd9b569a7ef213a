/** @file InterfaceOnScreenTest.cpp The interface as a player meets it: the real program on the demo data, real pointer and keys, and the screen read back. */
#include "app/ProgramCopy.h"
#include "app/ProgramOnScreen.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

namespace {

/// A rectangle of screen pixels, edges included.
struct Box {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = -1;
    std::int32_t bottom = -1;
    std::int32_t Width() const { return right - left + 1; }
    std::int32_t Height() const { return bottom - top + 1; }
};

std::ostream& operator<<(std::ostream& out, const std::optional<Box>& box)
{
    if (!box) {
        return out << "no frame";
    }
    return out << box->Width() << " x " << box->Height() << " from (" << box->left << ", " << box->top << ")";
}

std::string Hex(std::uint32_t colour)
{
    std::ostringstream text;
    text << std::hex << "0x" << colour;
    return text.str();
}

/// The mini map's place: its 154 x 98 picture from (92, 670); the interface buttons stand
/// from column 216, so the view's frame is looked for left of them.
constexpr std::int32_t kMiniMapLeft = 92;
constexpr std::int32_t kMiniMapTop = 670;
constexpr std::int32_t kMiniMapRight = 215;
constexpr std::int32_t kMiniMapBottom = 670 + 98 - 1;

/// The white frame of the map view on the mini map: the box of its white pixels, when
/// they are its outline and nothing else.
std::optional<Box> ViewFrame(const ScreenFile& screen)
{
    const std::uint32_t white = Shown(255, 255, 255);
    Box box{kMiniMapRight + 1, kMiniMapBottom + 1, -1, -1};
    std::int32_t count = 0;
    for (std::int32_t y = kMiniMapTop; y <= kMiniMapBottom; ++y) {
        for (std::int32_t x = kMiniMapLeft; x <= kMiniMapRight; ++x) {
            if (screen.At(x, y) == white) {
                ++count;
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
            }
        }
    }
    if (count == 0 || count != 2 * box.Width() + 2 * box.Height() - 4) {
        return std::nullopt;
    }
    return box;
}

/// The view frame's size at a zoom shift: the map view, 832 x 768 right of column 192,
/// at the mini map's scales 154 / 9461 and 98 / 6012 has the half sizes trunc(6.77) and
/// trunc(6.26), shifted left by the zoom, on both sides of the centre pixel.
constexpr std::int32_t FrameSide(std::int32_t zoom)
{
    return 2 * (6 << zoom) + 1;
}

/// The build's program on a copy of the demo data, hints off, on a screen of its own, past its first frame.
class InterfaceOnScreenTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(running_.WaitForTheFirstFrame()) << running_.Errors(); }
    void TearDown() override { EXPECT_EQ(running_.Stop(), 0) << running_.Errors(); }

    /// Waits for the view frame to take the size; false, with what was seen, when it never did.
    ::testing::AssertionResult FrameBecomes(std::int32_t side)
    {
        const ScreenWait wait = running_.WaitFor([side](const ScreenFile& screen) {
            const std::optional<Box> frame = ViewFrame(screen);
            return frame && frame->Width() == side && frame->Height() == side;
        });
        if (wait.shown) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "the view frame is " << ViewFrame(wait.screen) << ", not " << side
                                             << " x " << side;
    }

    TempDataFolder screenFolder_;
    ProgramCopy program_{screenFolder_};
    ProgramOnScreen running_{program_.Program(), screenFolder_.Root()};
};

TEST_F(InterfaceOnScreenTest, TheFirstFrameShowsThePanelAndTheCursorPictureFollowsThePointer)
{
    // The panel's three flat pieces from the top left: top.bmp (200, 160, 96) down to the
    // information windows' row y0, middle.bmp (128, 104, 72) 368 rows, bottom.bmp (168,
    // 136, 80) below. The capital's province window stands on the lower two from row y0:
    // below its levy bar, column 50 between its first two banners is bare, and so is
    // column 0 left of its lower half.
    constexpr std::int32_t y0 = ProgramOnScreen::kPanelTopHeight;
    struct PanelSpot {
        std::int32_t x;
        std::int32_t y;
        std::uint32_t colour;
    };
    const PanelSpot panel[] = {
        {0, 0, Shown(200, 160, 96)},         {1, 1, Shown(200, 160, 96)},
        {243, y0 - 1, Shown(200, 160, 96)},  {50, y0 + 270, Shown(128, 104, 72)},
        {50, y0 + 367, Shown(128, 104, 72)}, {50, y0 + 368, Shown(168, 136, 80)},
        {0, 767, Shown(168, 136, 80)},
    };
    // The server may show the frame a moment after the program said it presented it.
    const ScreenWait first = running_.WaitFor([&panel](const ScreenFile& screen) {
        return std::all_of(std::begin(panel), std::end(panel),
                           [&screen](const PanelSpot& spot) { return screen.At(spot.x, spot.y) == spot.colour; });
    });
    for (const PanelSpot& spot : panel) {
        EXPECT_EQ(Hex(first.screen.At(spot.x, spot.y)), Hex(spot.colour)) << "at (" << spot.x << ", " << spot.y << ")";
    }

    // The active arrow, tip at the pointer: its outline (40, 30, 20) around a fill of
    // (215, 170, 40) in the head and the stem; pure green around it is the colour key.
    struct Spot {
        std::int32_t dx;
        std::int32_t dy;
        std::uint32_t colour;
    };
    const Spot arrow[] = {
        {0, 0, Shown(40, 30, 20)},
        {3, 10, Shown(215, 170, 40)},
        {9, 22, Shown(215, 170, 40)},
    };
    const auto shows = [&arrow](const ScreenFile& screen, std::int32_t x, std::int32_t y) {
        for (const Spot& spot : arrow) {
            if (screen.At(x + spot.dx, y + spot.dy) != spot.colour) {
                return false;
            }
        }
        return true;
    };
    struct Place {
        std::int32_t x;
        std::int32_t y;
    };
    const Place places[] = {{500, 400}, {700, 300}};
    for (const Place& place : places) {
        ASSERT_TRUE(running_.MovePointer(place.x, place.y));
        const ScreenWait wait = running_.WaitFor([&](const ScreenFile& screen) {
            return shows(screen, place.x, place.y) && screen.At(place.x + 20, place.y + 2) != Shown(0, 255, 0);
        });
        EXPECT_TRUE(wait.shown) << "at (" << place.x << ", " << place.y << "): the tip shows "
                                << Hex(wait.screen.At(place.x, place.y)) << ", the head "
                                << Hex(wait.screen.At(place.x + 3, place.y + 10)) << ", beside it "
                                << Hex(wait.screen.At(place.x + 20, place.y + 2));
    }
    // The screen under the first place was given back when the arrow left it.
    EXPECT_FALSE(shows(running_.Screen(), 500, 400));
}

TEST_F(InterfaceOnScreenTest, TheZoomButtonsLightUnderThePointerAndZoomTheMapByClickAndByKey)
{
    // The zoom-out button, 28 x 28 from (216, 742) (cut by the screen's bottom row 767):
    // its four frames side by side are (56, 64, 144), lit (200, 184, 80), pressed, grey.
    const auto zoomOutCorners = [](std::uint32_t colour) {
        return [colour](const ScreenFile& screen) {
            return screen.At(216, 742) == colour && screen.At(243, 742) == colour && screen.At(216, 767) == colour;
        };
    };
    const ScreenWait dark = running_.WaitFor(zoomOutCorners(Shown(56, 64, 144)));
    EXPECT_TRUE(dark.shown) << "its corner shows " << Hex(dark.screen.At(216, 742));
    EXPECT_TRUE(FrameBecomes(FrameSide(0)));

    // The pointer inside the button, clear of its corners, lights it.
    ASSERT_TRUE(running_.MovePointer(230, 750));
    const ScreenWait lit = running_.WaitFor(zoomOutCorners(Shown(200, 184, 80)));
    EXPECT_TRUE(lit.shown) << "its corner shows " << Hex(lit.screen.At(216, 742));
    // Its click zooms out; the pointer is taken off onto the map before the frame is
    // measured, and the button goes dark again.
    ASSERT_TRUE(running_.Send("click 1"));
    ASSERT_TRUE(running_.MovePointer(600, 300));
    EXPECT_TRUE(FrameBecomes(FrameSide(1)));
    const ScreenWait darkAgain = running_.WaitFor(zoomOutCorners(Shown(56, 64, 144)));
    EXPECT_TRUE(darkAgain.shown) << "its corner shows " << Hex(darkAgain.screen.At(216, 742));
    // The zoom-in button, from (216, 662), undoes it.
    ASSERT_TRUE(running_.MovePointer(230, 675));
    ASSERT_TRUE(running_.Send("click 1"));
    ASSERT_TRUE(running_.MovePointer(600, 300));
    EXPECT_TRUE(FrameBecomes(FrameSide(0)));
    // Their shortcuts, "-" and "+", with the pointer over the map.
    ASSERT_TRUE(running_.Send("key minus"));
    EXPECT_TRUE(FrameBecomes(FrameSide(1)));
    ASSERT_TRUE(running_.Send("key plus"));
    EXPECT_TRUE(FrameBecomes(FrameSide(0)));
}

} // namespace
