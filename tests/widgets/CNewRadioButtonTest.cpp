/** @file CNewRadioButtonTest.cpp Tests of the radio groups: the chosen id kept down through the frames, the choice moved by a click, unknown ids, drawing at the offsets and the lighted options. */
#include "widgets/CNewRadioButton.h"

#include "drawing/CImage.h"
#include "support/ButtonFixture.h"
#include "widgets/CTQMenuBtn.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr TestColour kFrameColours[4] = {{200, 40, 40}, {40, 200, 40}, {40, 40, 200}, {200, 200, 40}};

/// A group at (20, 10) of three options 8 x 8, side by side 10 apart: ids 1, 2 and 2.
class RadioTest : public ButtonFixture {
protected:
    void SetUp() override
    {
        ButtonFixture::SetUp();
        folder_.Write("gfx/interface/option.bmp",
                      ColumnsBitmap(32, 8, [](std::int32_t x) { return kFrameColours[x / 8]; }));
    }
    void Build(bool lighted)
    {
        for (std::int32_t n = 0; n < 3; ++n) {
            CTQMenuBtn* option = group_.AddButton("gfx\\interface\\option.bmp", n == 0 ? 1 : 2, lighted);
            option->SetOffset(10 * n, 0);
            options_.push_back(option);
        }
        group_.SetOrigin(20, 10);
        group_.SetSurface(&picture_);
        group_.Draw(&picture_);
    }
    /// The frame's tick, the pointer well off the group and the left button free.
    int FrameTick(std::int32_t x = 60, std::int32_t y = 40)
    {
        GetInputState().current = CPoint{x, y};
        GetInputState().leftButtonDown = false;
        CTQBtn::ClearHighlightClaim();
        auto tick = MakeEvent<CTQGenericEvent>(CTQEVT_TIMER_TICK_LOOP, kSystemId);
        return group_.HandleEvent(tick.get());
    }
    int ClickOn(std::int32_t n)
    {
        const std::int32_t x = 22 + 10 * n;
        const int answer = group_.HandleEvent(Input(CTQEVT_MOUSELBDOWN, x, 12).get());
        group_.HandleEvent(Input(CTQEVT_MOUSELBUP, x, 12).get());
        return answer;
    }
    std::vector<bool> Down() const
    {
        std::vector<bool> down;
        for (CTQMenuBtn* option : options_) {
            down.push_back(option->IsDown());
        }
        return down;
    }

    CImage picture_{64, 48, 16, 1};
    CNewRadioButton group_;
    std::vector<CTQMenuBtn*> options_; ///< the group's
};

TEST_F(RadioTest, OptionsOfTheChosenIdAreDownTogetherAndStayDownThroughTheFrames)
{
    Build(false);
    group_.Select(2);
    EXPECT_EQ(Down(), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(FrameTick(), 0); // the push buttons pop up, the group puts them down again
    EXPECT_EQ(Down(), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(options_[1]->GetFrame(), 2);
    EXPECT_EQ(group_.GetSelected(), 2);
}

TEST_F(RadioTest, AnIdNoOptionHasPutsEveryOptionUpForGood)
{
    Build(false);
    group_.Select(1);
    group_.Select(9);
    EXPECT_EQ(Down(), (std::vector<bool>{false, false, false}));
    FrameTick();
    EXPECT_EQ(Down(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(group_.GetSelected(), 9);
}

TEST_F(RadioTest, AClickOnTheChosenOptionKeepsItAndOnAnotherMovesTheChoice)
{
    Build(false);
    group_.Select(1);
    EXPECT_EQ(ClickOn(0), 3);
    FrameTick(22, 12);
    EXPECT_EQ(group_.GetSelected(), 1);
    EXPECT_EQ(Down(), (std::vector<bool>{true, false, false}));

    EXPECT_EQ(ClickOn(1), 3);
    EXPECT_EQ(group_.GetSelected(), 2);
    // The later option of the new id is compared with the new choice at once.
    EXPECT_EQ(Down(), (std::vector<bool>{false, true, true}));
    FrameTick();
    EXPECT_EQ(Down(), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(group_.HandleEvent(Input(CTQEVT_MOUSELBDOWN, 60, 40).get()), 0);
}

TEST_F(RadioTest, OptionsAreDrawnAtTheirOffsetsAndTakeInputOnTheScreen)
{
    Build(false);
    group_.Select(2);
    picture_.Fill(0);
    group_.Draw(&picture_);
    EXPECT_EQ(PixelAt(picture_, 0, 0), kFrameColours[0].Packed());
    EXPECT_EQ(PixelAt(picture_, 10, 7), kFrameColours[2].Packed());
    EXPECT_EQ(PixelAt(picture_, 20, 10), 0);
    EXPECT_EQ(options_[2]->GetX(), 40);
    EXPECT_EQ(options_[2]->GetY(), 10);
}

TEST_F(RadioTest, ALightedOptionShowsVariantTwoPressedOrUnderThePointerAndOneDisabled)
{
    Build(true);
    EXPECT_EQ(options_[0]->GetFrameCount(), 1);
    group_.Select(1);
    EXPECT_EQ(options_[0]->GetPaletteTable(), 2);
    EXPECT_EQ(options_[1]->GetPaletteTable(), 0);
    FrameTick(32, 12);
    EXPECT_EQ(options_[0]->GetPaletteTable(), 2);
    EXPECT_EQ(options_[1]->GetPaletteTable(), 2);
    EXPECT_EQ(options_[2]->GetPaletteTable(), 0);
    options_[2]->Disable();
    EXPECT_EQ(options_[2]->GetPaletteTable(), 1);
    EXPECT_EQ(options_[2]->GetFrame(), 0);
}

} // namespace
