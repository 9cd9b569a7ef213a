/** @file CTutorialWindowTest.cpp Tests of the tutorial's text panel: its size and layout by its texts' lines, and a click that leaves it open. */
#include "windows/CTutorialWindow.h"

#include "widgets/MessageBoxFixture.h"

#include "widgets/CInterface.h"
#include "widgets/CNewListBox.h"

#include <string>

namespace {

using namespace message_box_test;

/// A text of n lines.
std::string Lines(int n)
{
    std::string text = "Lesson";
    for (int i = 1; i < n; ++i) {
        text += "\nmore";
    }
    return text;
}

using CTutorialWindowTest = MessageBoxFixture;

// The header's lines are 20 pixels high in the large font, the body's 14: the window is
// 384 wide and ((header + 52 + body + 36) rounded down to 16) + 16 high.
TEST_F(CTutorialWindowTest, TheWindowIsAsHighAsItsHeaderAndBodyNeedBelowTheTitlesPlace)
{
    const struct {
        int headerLines;
        int bodyLines;
        std::int32_t height;
    } cases[] = {
        {1, 1, 128}, // 20 + 52 + 14 + 36 = 122
        {2, 1, 144}, // 40 + 52 + 14 + 36 = 142
        {1, 3, 160}, // 20 + 52 + 42 + 36 = 150
        {3, 5, 224}, // 60 + 52 + 70 + 36 = 218
    };
    for (const auto& c : cases) {
        const std::string header = Lines(c.headerLines);
        const std::string body = Lines(c.bodyLines);
        CTutorialWindow window(header.c_str(), body.c_str());
        window.Build();
        EXPECT_EQ(window.GetWidth(), 384);
        // The window's own height, not the part column's of an interface window.
        EXPECT_EQ(window.CWindow::GetHeight(), c.height) << c.headerLines << " " << c.bodyLines;
        // Both areas 320 wide, centred: the header at 32, the body 52 below its end.
        EXPECT_EQ(window.GetArea(1).GetCount(), static_cast<std::size_t>(c.headerLines));
        EXPECT_EQ(window.GetArea(1).GetX(), 32);
        EXPECT_EQ(window.GetArea(1).GetY(), 32);
        EXPECT_EQ(window.GetArea(2).GetCount(), static_cast<std::size_t>(c.bodyLines));
        EXPECT_EQ(window.GetArea(2).GetX(), 32);
        EXPECT_EQ(window.GetArea(2).GetY(), 52 + 20 * c.headerLines);
        for (std::int32_t area = 0; area < CNiceMsgBoxBase::kAreaCount; ++area) {
            EXPECT_EQ(window.GetArea(area).GetWidth(), 320) << area;
            EXPECT_EQ(window.GetArea(area).GetSurface(), window.GetSurface()) << area;
        }
        EXPECT_EQ(window.GetArea(1).GetFont()->GetLineHeight(), kLargeHeight);
        EXPECT_EQ(window.GetArea(2).GetFont()->GetLineHeight(), kLineHeight);
    }
}

TEST_F(CTutorialWindowTest, AClickOnTheWindowLeavesItOpenOnTheInterfaceAndItsTextsAreNotItsOwn)
{
    const std::string header = "Lesson";
    const std::string body = "Scroll the map";
    auto* window = new CTutorialWindow(header.c_str(), body.c_str());
    window->Build();
    EXPECT_TRUE(GetInterface()->GetWindows().Contains(window));
    EXPECT_EQ(window->GetHeader(), header.c_str());
    EXPECT_EQ(window->GetBody(), body.c_str());
    for (const CPoint at : {CPoint{10, 10}, CPoint{192, 64}, CPoint{380, 120}}) {
        EXPECT_NE(Click(*window, window->GetX() + at.x, window->GetY() + at.y), 1) << at.x << " " << at.y;
        EXPECT_TRUE(GetInterface()->GetWindows().Contains(window)) << at.x << " " << at.y;
    }
    delete window;
    EXPECT_FALSE(GetInterface()->GetWindows().Contains(window)) << "it leaves the interface as it goes";
    EXPECT_EQ(header, "Lesson");
}

} // namespace
