/** @file CActionTest.cpp Tests of the actions' base and the simple actions: where the icon, the plate and a simple action's lines are drawn from the window's origin, and what the base has to say. */
#include "windows/CAction.h"

#include "drawing/CImage.h"
#include "drawing/CVideo.h"
#include "support/ButtonFixture.h"
#include "widgets/CNewListBox.h"
#include "windows/CSimpleAction.h"

#include "windows/ActionWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

constexpr TestColour kIcon = {248, 0, 0};
constexpr TestColour kPlate = {0, 0, 248};

class ActionTest : public ActionWorld {
protected:
    void SetUp() override
    {
        // Before the player's window loads the common plate too.
        folder_.Write("gfx/interface/test_icon.bmp", FlatBitmap(8, 8, kIcon));
        folder_.Write("gfx/interface/action_plate.bmp", FlatBitmap(16, 4, kPlate));
        ActionWorld::SetUp();
        CVideo::GetDrawingImage()->Fill(0);
    }
    static std::uint16_t At(std::int32_t x, std::int32_t y) { return PixelAt(*CVideo::GetDrawingImage(), x, y); }
};

TEST_F(ActionTest, TheBaseDrawsItsIconAndPlateFromTheOriginAndOffersNothing)
{
    CAction action("Name", "gfx\\interface\\test_icon.bmp", "gfx\\interface\\action_plate.bmp");
    action.Draw(20, 30, CVideo::GetDrawingImage());
    EXPECT_EQ(At(28, 66), kIcon.Packed());
    EXPECT_EQ(At(35, 73), kIcon.Packed());
    EXPECT_EQ(At(27, 66), 0);
    EXPECT_EQ(At(28, 65), 0);
    EXPECT_EQ(At(20, 378), kPlate.Packed());
    EXPECT_EQ(At(35, 381), kPlate.Packed());
    EXPECT_EQ(At(20, 377), 0);
    EXPECT_STREQ(action.GetName(), "Name");
    EXPECT_FALSE(action.IsAvailable());
    EXPECT_TRUE(action.CanPerform());
    EXPECT_EQ(action.HandleInput(nullptr), 0);
    EXPECT_EQ(action.GetTooltip(0, 0), nullptr);
    EXPECT_EQ(action.GetCostText(0, 0), nullptr);
    EXPECT_EQ(action.GetDropDownText(0, 0), nullptr);
    EXPECT_EQ(action.GetSealTooltip(), nullptr);
    EXPECT_EQ(action.GetSealDropDownText(), nullptr);
}

/// A simple action whose own line follows its description.
class DetailedAction : public CSimpleAction {
public:
    DetailedAction() : CSimpleAction("Name", "gfx\\interface\\test_icon.bmp", "DD") {}
    void AddDetailLines(CNewListBox& box) override { box.AddText("EEE"); }
};

TEST_F(ActionTest, ASimpleActionWritesItsDescriptionAndThenItsOwnLinesInWhiteBelowThePlatesTop)
{
    DetailedAction action;
    action.Draw(20, 30, CVideo::GetDrawingImage());
    const std::uint16_t white = CVideo::MakeColor(255, 255, 255);
    // The icon and the common plate as the base draws them.
    EXPECT_EQ(At(28, 66), kIcon.Packed());
    EXPECT_EQ(At(20, 378), kPlate.Packed());
    // The box at (x + 12, y + 330): "DD" on the first line, "EEE" on the next, in the
    // list font's blocks 4 wide and 12 high.
    EXPECT_EQ(At(32, 360), white);
    EXPECT_EQ(At(32, 360 + kFontLineHeight), white);
    EXPECT_EQ(At(31, 360), 0);
}

} // namespace
