/** @file CInterfaceWindowTest.cpp Tests of the message box with part buttons: the parts' order and ids, a disabled part, the heights and the tooltip. */
#include "widgets/CInterfaceWindow.h"

#include "MessageBoxFixture.h"

#include "widgets/CTQBtn.h"

#include <string>
#include <vector>

namespace {

using namespace message_box_test;

/// Parts 20 x 12, drawn in a 4-frame strip of 80 x 12.
constexpr std::int32_t kPartWidth = 20;
constexpr std::int32_t kPartHeight = 12;

/// Records the hooks' calls; part 2 is disabled, part 1 has a tooltip.
class RecordingParts : public CInterfaceWindow {
public:
    RecordingParts() : CInterfaceWindow(77, -1) {}

    int PreHandleEvent(CTQEvent*) override
    {
        calls.push_back("pre");
        return preAnswer;
    }
    void BeforeDraw() override { calls.push_back("before draw"); }
    int OnButton(std::int32_t id) override
    {
        calls.push_back("button " + std::to_string(id));
        return 3;
    }
    bool IsPartDisabled(std::int32_t id) override { return id == 2; }
    const char* GetOptionText(std::int32_t id) override { return id == 1 ? "first option" : nullptr; }

    /// A part with the id at the place on the box.
    CTQBtn* Part(std::int32_t id, std::int32_t x, std::int32_t y)
    {
        auto* part = new CTQBtn(kPartWidth * CTQBtn::kFrames, kPartHeight, 16);
        part->SetId(id);
        part->SetPosition(x, y);
        AddPart(part);
        return part;
    }

    std::vector<std::string> calls;
    int preAnswer = 0;
};

using CInterfaceWindowTest = MessageBoxFixture;

TEST_F(CInterfaceWindowTest, APartClickedCallsOnButtonWithItsIdButADisabledPartShowsItsFourthFrameAndNever)
{
    RecordingParts window;
    window.Build();
    window.Part(1, 20, 30);
    CTQBtn* disabled = window.Part(2, 60, 30);
    const std::int32_t x = window.GetX();
    const std::int32_t y = window.GetY();

    EXPECT_EQ(Click(window, x + 65, y + 35), 3) << "the disabled part swallows the click";
    EXPECT_TRUE(disabled->IsDisabled());
    EXPECT_EQ(disabled->GetFrame(), 3);
    EXPECT_EQ(window.calls, (std::vector<std::string>{"pre", "pre"}));

    window.calls.clear();
    EXPECT_EQ(Click(window, x + 25, y + 35), 3);
    EXPECT_EQ(window.calls, (std::vector<std::string>{"pre", "pre", "button 1"}));
    EXPECT_TRUE(window.GetParts().front()->IsWholeBox());
    EXPECT_EQ(window.GetOwner(), 77);

    window.calls.clear();
    window.preAnswer = 5;
    EXPECT_EQ(Click(window, x + 25, y + 35), 5) << "what the subclass takes first no part sees";
    EXPECT_EQ(window.calls, (std::vector<std::string>{"pre", "pre"}));
}

TEST_F(CInterfaceWindowTest, ThePartsDrawOnTheBoxBeforeItsHookAndTheirHeightsAddUp)
{
    RecordingParts window;
    window.Build();
    EXPECT_EQ(window.GetPartsHeight(), 0);
    EXPECT_EQ(window.GetHeight(), 120);
    window.Part(1, 20, 30);
    window.Part(2, 20, 50);
    EXPECT_EQ(window.GetPartsHeight(), 2 * (kPartHeight + 4));
    EXPECT_EQ(window.GetHeight(), 2 * (kPartHeight + 4) + 120);
    window.Draw(0);
    EXPECT_EQ(window.calls, std::vector<std::string>{"before draw"});
    for (const auto& part : window.GetParts()) {
        EXPECT_EQ(part->GetSurface(), window.GetSurface());
    }
}

TEST_F(CInterfaceWindowTest, TheTooltipIsTheOptionTextOfTheFirstPartUnderThePoint)
{
    RecordingParts window;
    window.Build();
    window.Part(1, 20, 30);
    window.Part(2, 60, 30);
    const std::int32_t x = window.GetX();
    const std::int32_t y = window.GetY();
    // The hover asks after the frame's drawing, which placed the parts on the box's
    // picture: the point is the screen's all the same.
    window.Draw(0);
    EXPECT_STREQ(window.GetTooltip(CPoint{x + 25, y + 35}), "first option");
    EXPECT_EQ(window.GetTooltip(CPoint{x + 65, y + 35}), nullptr) << "the part's own: none";
    EXPECT_STREQ(window.GetTooltip(CPoint{x + 5, y + 5}), "") << "no part there";
}

} // namespace
