/** @file GotoBoxOnScreenTest.cpp The search panel as a player meets it: the real program on the demo data, real keys, and the screen read back. */
#include "app/ProgramCopy.h"
#include "app/MiniMapView.h"
#include "app/ProgramOnScreen.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

/// The search panel, 600 x 64 from (1024 / 2 - 300, 768 / 2 - 32) = (212, 352): its rim
/// (184, 160, 112) two pixels wide round its field (48, 56, 72). Closed, neither shows at
/// those points: there the side panel's province window shows the province found.
constexpr std::int32_t kPanelLeft = 212;
constexpr std::int32_t kPanelTop = 352;
/// The prompt's line, from (512 - 290, 384 - 21) in a font 14 rows high, over the panel.
constexpr std::int32_t kPromptLeft = 222;
constexpr std::int32_t kPromptTop = 363;
constexpr std::int32_t kPromptBottom = 363 + 14 - 1;
constexpr std::int32_t kPanelRight = 212 + 600 - 1;

bool ShowsThePanel(const ScreenFile& screen)
{
    return screen.At(kPanelLeft, kPanelTop) == Shown(184, 160, 112) &&
           screen.At(kPanelLeft + 2, kPanelTop + 2) == Shown(48, 56, 72);
}

bool IsThePanelClosed(const ScreenFile& screen)
{
    return screen.At(kPanelLeft, kPanelTop) != Shown(184, 160, 112) &&
           screen.At(kPanelLeft + 2, kPanelTop + 2) != Shown(48, 56, 72);
}

/// The prompt's line of the screen.
std::vector<std::uint32_t> PromptLine(const ScreenFile& screen)
{
    std::vector<std::uint32_t> line;
    for (std::int32_t y = kPromptTop; y <= kPromptBottom; ++y) {
        for (std::int32_t x = kPromptLeft; x <= kPanelRight; ++x) {
            line.push_back(screen.At(x, y));
        }
    }
    return line;
}

/// The build's program on a copy of the demo data, hints shut, on a screen of its own, past its first frame,
/// the pointer over the map clear of its edges and of the search panel.
class GotoBoxOnScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(running_.WaitForTheFirstFrame()) << running_.Errors();
        ASSERT_TRUE(running_.MovePointer(600, 300));
    }
    void TearDown() override { EXPECT_EQ(running_.Stop(), 0) << running_.Errors(); }

    /// "?": the panel shows.
    ::testing::AssertionResult Open()
    {
        if (!running_.Send("key question")) {
            return ::testing::AssertionFailure() << "xdotool failed";
        }
        const ScreenWait wait = running_.WaitFor(ShowsThePanel);
        if (wait.shown) {
            opened_ = wait.screen;
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "no panel at (" << kPanelLeft << ", " << kPanelTop << ")";
    }
    /// The text typed and Return: the panel goes and the view frame comes to the place.
    ::testing::AssertionResult Search(const std::string& text, const Frame& expected)
    {
        if (!running_.Send("type --delay 30 '" + text + "'") || !running_.Send("key Return")) {
            return ::testing::AssertionFailure() << "xdotool failed";
        }
        const ScreenWait wait = running_.WaitFor([&expected](const ScreenFile& screen) {
            const std::optional<Frame> frame = ViewFrame(screen);
            return IsThePanelClosed(screen) && frame && Distance(*frame, expected) <= 2;
        });
        if (wait.shown) {
            found_ = *ViewFrame(wait.screen);
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "after \"" << text << "\" the panel is "
                                             << (IsThePanelClosed(wait.screen) ? "gone" : "still there")
                                             << ", the frame " << ViewFrame(wait.screen) << ", not near "
                                             << std::optional<Frame>(expected);
    }

    TempDataFolder screenFolder_;
    ProgramCopy program_{screenFolder_};
    ProgramOnScreen running_{program_.Program(), screenFolder_.Root()};
    ScreenFile opened_;
    Frame found_;
};

TEST_F(GotoBoxOnScreenTest, AProvincesNumberOrNameAndReturnMoveTheViewAndEscapeClosesThePanel)
{
    const ScreenWait start = running_.WaitFor([](const ScreenFile& screen) { return ViewFrame(screen).has_value(); });
    ASSERT_TRUE(start.shown) << "no view frame on the mini map";
    const Frame first = *ViewFrame(start.screen);
    const std::vector<Province> provinces = ReadLandProvinces();
    ASSERT_FALSE(provinces.empty());
    // A province far from where the game opens, and another far from that one.
    const Province far = FarthestFrom(provinces, first);
    const Province other = FarthestFrom(provinces, FrameOn(far));
    ASSERT_GT(Distance(FrameOn(far), first), 10);
    ASSERT_GT(Distance(FrameOn(other), FrameOn(far)), 10);

    ASSERT_TRUE(Open());
    ASSERT_TRUE(Search(std::to_string(far.id), FrameOn(far))) << far.name;
    const Frame byNumber = found_;

    ASSERT_TRUE(Open());
    ASSERT_TRUE(Search(std::to_string(other.id), FrameOn(other))) << other.name;

    // Its name in capitals brings the view back to the very same frame.
    std::string shouted = far.name;
    std::transform(shouted.begin(), shouted.end(), shouted.begin(), [](unsigned char c) { return std::toupper(c); });
    ASSERT_NE(shouted, far.name);
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Search(shouted, byNumber));
    EXPECT_EQ(found_, byNumber);

    // A name nothing bears: the panel stays, its prompt changes, the view stays.
    ASSERT_TRUE(Open());
    const std::vector<std::uint32_t> prompt = PromptLine(opened_);
    ASSERT_TRUE(running_.Send("type --delay 30 'Nowhere Land'"));
    ASSERT_TRUE(running_.Send("key Return"));
    const ScreenWait failed = running_.WaitFor(
        [&prompt](const ScreenFile& screen) { return ShowsThePanel(screen) && PromptLine(screen) != prompt; });
    EXPECT_TRUE(failed.shown) << "the panel did not stay with its failure prompt";
    EXPECT_EQ(ViewFrame(failed.screen), std::optional<Frame>(byNumber));

    // Escape closes it.
    ASSERT_TRUE(running_.Send("key Escape"));
    const ScreenWait closed = running_.WaitFor(IsThePanelClosed);
    EXPECT_TRUE(closed.shown) << "the panel is still there";
    EXPECT_EQ(ViewFrame(closed.screen), std::optional<Frame>(byNumber));
}

} // namespace
