/** @file CDivisionWindowTest.cpp Tests of the division window: entered from the army window's row, the way back to the army, the disbanding it asks about and the leaving once the division went, its troop rows and their texts, and the window without a division. */
#include "windows/CDivisionWindow.h"

#include "ArmyWindowWorld.h"

#include "military/CTQSelectedUnitList.h"
#include "widgets/CActionConfirmDialog.h"
#include "widgets/CTQGenericButton.h"
#include "windows/CUnitWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// The player's army of two divisions in province 1, its window shown, and the window of
/// its second division opened by a click on that division's row.
class DivisionWindowTest : public ArmyWindowWorld {
protected:
    // Leaves each test with Birch's window open, reached through the army window as a player would
    // reach it. The first test asserts that the click really got there, and the others build on
    // it.
    void SetUp() override
    {
        ArmyWindowWorld::SetUp();
        army_ = &OwnArmy("Host of the North");
        Division(*army_, "Alder", TroopsOf(MILITIA, 100));
        // Birch is added second, so its row comes after Alder's. A click that hit the wrong row
        // would open a window headed "Alder". Its 40 men are all of one troop type, which the row
        // test counts on.
        division_ = &Division(*army_, "Birch", TroopsOf(ARCHERS_CAV, 40));
        player_->SelectUnit(*army_);
        player_->ShowWindow(CTQPlayer::kUnitWindow, 1);
        Screen().Fill(kWindowPaper);
        player_->GetWindow(CTQPlayer::kUnitWindow)->Draw(0);
        // The rows' position follows the window's own y: the click lands 206 pixels below its top,
        // ten pixels into the row expected at 196.
        Click(*player_, 60, player_->GetWindow(CTQPlayer::kUnitWindow)->GetY() + 196 + 10);
    }
    void TearDown() override
    {
        // A question still open is dropped before the base class takes down the world.
        player_->ShowConfirmDialog(nullptr);
        ArmyWindowWorld::TearDown();
    }

    CDivisionWindow& Window() const { return WindowAt<CDivisionWindow>(CTQPlayer::kDivisionWindow); }
    // Paints and draws the division window, then clicks the middle of the button. The button's
    // position is used as a screen position, without adding the window's.
    void ClickButton(CTQGenericButton& button)
    {
        Screen().Fill(kWindowPaper);
        Window().Draw(0);
        Click(*player_, button.GetX() + button.GetWidth() / 2, button.GetY() + button.GetHeight() / 2);
    }
    // Copies the selected armies into a vector, in selection order, so that a test can compare the
    // whole selection with ==.
    std::vector<CTQUnit*> Selection() const
    {
        std::vector<CTQUnit*> armies;
        for (CTQUnit* army : player_->GetSelectedUnits()) {
            armies.push_back(army);
        }
        return armies;
    }

    CTQUnit* army_ = nullptr;
    CDivision* division_ = nullptr;
};

TEST_F(DivisionWindowTest, ADivisionsRowOpensItsWindowAndBackReturnsToItsArmyOrKeepsAnotherArmySelected)
{
    ASSERT_EQ(player_->GetCurrentWindow(), CTQPlayer::kDivisionWindow);
    EXPECT_EQ(Window().GetDivision(), division_);
    EXPECT_EQ(std::string(player_->GetHeaderText()), "Birch");
    EXPECT_TRUE(Selection().empty()) << "the division window keeps no selection";
    ClickButton(Window().GetBackButton());
    EXPECT_EQ(player_->GetCurrentWindow(), CTQPlayer::kUnitWindow);
    EXPECT_EQ(Selection(), std::vector<CTQUnit*>{army_}) << "nothing selected: the division's army";

    // The second half starts from the army window, where the first click on the button led. The
    // division is therefore chosen by hand and its window shown again.
    CTQUnit& other = OwnArmy("Other");
    Division(other, "Cedar", TroopsOf(MILITIA, 100));
    player_->SetSelectedDivision(division_);
    player_->ShowWindow(CTQPlayer::kDivisionWindow, 0);
    // Selected after the window is shown: the division window was seen above to have an empty
    // selection, so the army has to be selected while it is already open.
    player_->SelectUnit(other);
    ClickButton(Window().GetBackButton());
    EXPECT_EQ(player_->GetCurrentWindow(), CTQPlayer::kUnitWindow);
    EXPECT_EQ(Selection(), std::vector<CTQUnit*>{&other}) << "another army selected stays so";
}

TEST_F(DivisionWindowTest, DisbandingAsksAboutTheDivisionAndTheWindowLeavesAtTheNextEventOnceItWent)
{
    ClickButton(Window().GetDisbandButton());
    const auto* dialog = dynamic_cast<CActionConfirmDialog*>(player_->GetConfirmDialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetCommand(), 1) << "the question about the chosen division";
    EXPECT_EQ(player_->GetCurrentWindow(), CTQPlayer::kDivisionWindow) << "asking leaves nothing";
    player_->ShowConfirmDialog(nullptr);

    // The army lets go of the division before it is deleted, so its list keeps no dangling
    // pointer. From here on division_ is dangling too and must not be dereferenced.
    army_->Remove(division_);
    delete division_;
    // This is the first troop row, which has a tooltip while the division exists. The window must
    // find out by itself that the division went, as nothing here tells it.
    EXPECT_EQ(Window().GetTooltip(24, Window().GetY() + 258), nullptr);
    // A mere mouse move is enough of an event. Until it arrives the division window is still the
    // current one, which is why Window() can be used up to here.
    Move(Window(), 0, 0);
    EXPECT_EQ(player_->GetCurrentWindow(), CTQPlayer::kPlainWindow);
}

TEST_F(DivisionWindowTest, EachTroopRowShowsItsTypesIconTextAndMenAndTheIconsTellTheirTypes)
{
    const std::int32_t y = Window().GetY();
    Screen().Fill(kWindowPaper);
    Window().Draw(0);
    // Row k at y + 258 + 36k: the icon of the k-th file, knights, cavalry, archer, horse
    // archer, infantry, pikemen, militia, for troop type k.
    const char* names[7] = {"Knights", "Riders", "Mounted bowmen", "Pikemen", "Men-at-arms", "Bowmen", "Levy"};
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(names[k]);
        // The seven rows run from y + 258 for k = 0 to y + 474 for k = 6. The probe eight pixels
        // in from the corner lies inside the icon.
        const std::int32_t top = y + 258 + 36 * k;
        EXPECT_EQ(At(24 + 8, top + 8), kTroopIcons[k].Packed());
        const char* tooltip = Window().GetTooltip(24 + 8, top + 8);
        ASSERT_NE(tooltip, nullptr);
        EXPECT_EQ(std::string(tooltip), names[k]);
    }
    // Row 2, as 2 * 36 = 72: the row of the one troop type that has men in this division.
    const std::int32_t archerCavalry = y + 258 + 72;
    ExpectWhiteText(Window(), kArmyFontName, "Mounted bowmen", 44, archerCavalry + 2, TextAlign::kLeft, 44, 80);
    ExpectWhiteText(Window(), kArmyBoldFontName, "40", 188, archerCavalry, TextAlign::kLeft, 188, 40);
    // With all the men in one type, the same 40 is expected in the troop row and here, higher up
    // in the window.
    ExpectWhiteText(Window(), kArmyBoldFontName, "40", 32, y + 100, TextAlign::kLeft, 32, 40);
    // The y here is a plain 179, not counted from the window's top as in the checks around it.
    ExpectWhiteText(Window(), kArmyFontName, "Culture", 92, 179, TextAlign::kLeft, 92, 50);
    const char* dropDown = Window().GetDropDownText(24 + 8, y + 258 + 8);
    ASSERT_NE(dropDown, nullptr);
    EXPECT_EQ(std::string(dropDown), "Knights in full");
}

TEST_F(DivisionWindowTest, WithoutAChosenDivisionTheWindowDrawsNothingAndLeavesAtTheNextEvent)
{
    // The division is cleared before the window is shown again, so that the window is entered
    // without one rather than losing it while open.
    player_->SetSelectedDivision(nullptr);
    player_->ShowWindow(CTQPlayer::kDivisionWindow, 1);
    Screen().Fill(kWindowPaper);
    Window().Draw(0);
    // Every pixel of the 244 by 700 region must still be paper, so one stray pixel drawn by the
    // window fails the test.
    EXPECT_EQ(ScreenRegion(0, 0, 244, 700), std::vector<std::uint16_t>(244 * 700, kWindowPaper));
    EXPECT_EQ(Window().GetTooltip(30, Window().GetY() + 260), nullptr);
    EXPECT_EQ(Window().GetDropDownText(30, Window().GetY() + 260), nullptr);
    Move(Window(), 0, 0);
    EXPECT_EQ(player_->GetCurrentWindow(), CTQPlayer::kPlainWindow);
}

} // namespace
