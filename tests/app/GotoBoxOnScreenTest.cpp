/** @file GotoBoxOnScreenTest.cpp The search panel as a player meets it: the real program on the demo data, real keys, and the screen read back. */
#include "app/ProgramCopy.h"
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

/// The mini map's picture, 154 x 98 from (92, 670); the interface buttons stand from
/// column 216, so the view's frame is looked for left of them.
constexpr std::int32_t kMiniMapLeft = 92;
constexpr std::int32_t kMiniMapTop = 670;
constexpr std::int32_t kMiniMapRight = 215;
constexpr std::int32_t kMiniMapBottom = 670 + 98 - 1;
/// The frame's half side at zoom 0: the view 832 x 768 at the scales 154 / 9461 and
/// 98 / 6012, halved, 6.77 and 6.26, cut to whole pixels.
constexpr std::int32_t kFrameHalf = 6;

struct Frame {
    std::int32_t left = 0;
    std::int32_t top = 0;
    bool operator==(const Frame&) const = default;
};

std::ostream& operator<<(std::ostream& out, const std::optional<Frame>& frame)
{
    return frame ? out << "from (" << frame->left << ", " << frame->top << ")" : out << "no frame";
}

/// The white frame of the map view on the mini map, when its white pixels are a square
/// outline of the zoom 0 side and nothing else.
std::optional<Frame> ViewFrame(const ScreenFile& screen)
{
    const std::uint32_t white = Shown(255, 255, 255);
    std::int32_t left = kMiniMapRight + 1;
    std::int32_t top = kMiniMapBottom + 1;
    std::int32_t right = -1;
    std::int32_t bottom = -1;
    std::int32_t count = 0;
    for (std::int32_t y = kMiniMapTop; y <= kMiniMapBottom; ++y) {
        for (std::int32_t x = kMiniMapLeft; x <= kMiniMapRight; ++x) {
            if (screen.At(x, y) == white) {
                ++count;
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
        }
    }
    const std::int32_t side = 2 * kFrameHalf + 1;
    if (right - left + 1 != side || bottom - top + 1 != side || count != 4 * side - 4) {
        return std::nullopt;
    }
    return Frame{left, top};
}

/// A province of the demo world as its list gives it: number, name and map point.
struct Province {
    std::int32_t id = 0;
    std::string name;
    std::int32_t x = 0;
    std::int32_t y = 0;
};

std::string Folded(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

/// The land provinces of the demo data's "db\province.csv" whose names no other province
/// shares in any letter case.
std::vector<Province> ReadLandProvinces()
{
    std::ifstream in(std::string(BRANNOCH_DEMO_DATA) + "/db/province.csv");
    std::string line;
    std::getline(in, line);
    std::map<std::string, std::size_t> column;
    std::stringstream header(line);
    for (std::string cell; std::getline(header, cell, ';');) {
        column.emplace(cell, column.size());
    }
    std::vector<Province> land;
    std::map<std::string, int> names;
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::stringstream row(line);
        for (std::string cell; std::getline(row, cell, ';');) {
            cells.push_back(cell);
        }
        if (cells.size() < column.size()) {
            continue;
        }
        ++names[Folded(cells[column["Name"]])];
        if (cells[column["Kind"]] == "land") {
            land.push_back({std::atoi(cells[column["Id"]].c_str()), cells[column["Name"]],
                            std::atoi(cells[column["Centre x"]].c_str()), std::atoi(cells[column["Centre y"]].c_str())});
        }
    }
    std::erase_if(land, [&names](const Province& p) { return names[Folded(p.name)] != 1 || p.id == 0; });
    return land;
}

/// Where the frame stands once the view is centred on the province: the view's centre is
/// held 416 and 384 map pixels inside the map's 0..9471 x 0..6015, and the frame's
/// centre is that centre at the mini map's scales from its corner.
Frame FrameOn(const Province& province)
{
    const std::int32_t cx = std::clamp(province.x, 416, 9471 - 416);
    const std::int32_t cy = std::clamp(province.y, 384, 6015 - 384);
    const auto mx = static_cast<std::int32_t>(154.0F / 9461.0F * static_cast<float>(cx)) + kMiniMapLeft;
    const auto my = static_cast<std::int32_t>(98.0F / 6012.0F * static_cast<float>(cy)) + kMiniMapTop;
    return {mx - kFrameHalf, my - kFrameHalf};
}

bool FrameFits(const Frame& frame)
{
    return frame.left + 2 * kFrameHalf <= kMiniMapRight && frame.top + 2 * kFrameHalf <= kMiniMapBottom;
}

std::int32_t Distance(const Frame& a, const Frame& b)
{
    return std::abs(a.left - b.left) + std::abs(a.top - b.top);
}

/// The province whose frame lies farthest from the given one, whole on the mini map.
Province FarthestFrom(const std::vector<Province>& provinces, const Frame& from)
{
    Province best;
    std::int32_t bestDistance = -1;
    for (const Province& province : provinces) {
        const Frame frame = FrameOn(province);
        if (FrameFits(frame) && Distance(frame, from) > bestDistance) {
            best = province;
            bestDistance = Distance(frame, from);
        }
    }
    return best;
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
