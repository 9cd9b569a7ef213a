/** @file CSendForceWindowTest.cpp Tests of the send-force window: the armies it lists, the row a click chooses without touching the selection, the line of the chosen army, when OK takes clicks, and the way back. */
#include "windows/CSendForceWindow.h"

#include "ArmyWindowWorld.h"

#include "military/CTQSelectedUnitList.h"
#include "widgets/CNewListBox.h"
#include "widgets/CTQCancelButton.h"
#include "widgets/CTQOKButton.h"
#include "windows/CIWUnitSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// The court window shown, then the send-force window with country b as the target.
class SendForceWindowTest : public ArmyWindowWorld {
protected:
    // The order matters: country b is set as the viewed country before the send-force window is
    // shown, which is how the window comes by its target. The court window is shown first because
    // OK and Cancel are expected to lead back to it.
    void Open()
    {
        player_->SetViewedCountry(&b_);
        player_->ShowWindow(CTQPlayer::kCourtWindow, 1);
        player_->ShowWindow(CTQPlayer::kSendForceWindow, 0);
        Screen().Fill(kWindowPaper);
        Window().Draw(0);
    }
    CSendForceWindow& Window() const { return WindowAt<CSendForceWindow>(CTQPlayer::kSendForceWindow); }
    // Reads the armies from the window's own rows, top to bottom, so a comparison checks order as
    // well as content. The static_cast relies on each entry being a CIWUnitSlot.
    std::vector<CTQUnit*> Listed() const
    {
        std::vector<CTQUnit*> armies;
        for (const CNewListBoxEntry* entry : Window().GetArmyList()) {
            armies.push_back(static_cast<const CIWUnitSlot*>(entry)->GetUnit());
        }
        return armies;
    }
    template <class Button>
    void ClickButton(Button& button)
    {
        Click(*player_, button.GetX() + button.GetWidth() / 2, button.GetY() + button.GetHeight() / 2);
    }
    /// A click on the list's row at the place (0 the top one).
    void ClickRow(int place) { Click(*player_, Window().GetX() + 30, Window().GetY() + 52 + 40 * place + 10); }
};

TEST_F(SendForceWindowTest, WithoutAnArmyOfHisOwnTheListIsEmptyOKTakesNoClickAndCancelGoesBack)
{
    Open();
    EXPECT_EQ(Window().GetTarget(), 3U);
    EXPECT_TRUE(Listed().empty());
    // A mouse move comes before each look at the OK button in these tests, since its state is
    // expected to follow a change only after the window has handled one.
    Move(Window(), 0, 0);
    EXPECT_TRUE(Window().GetOKButton().IsDisabled());
    ClickButton(Window().GetOKButton());
    EXPECT_EQ(player_->GetCurrentWindow(), CTQPlayer::kSendForceWindow);
    ClickButton(Window().GetCancelButton());
    EXPECT_EQ(player_->GetCurrentWindow(), CTQPlayer::kCourtWindow);
}

TEST_F(SendForceWindowTest, OnlyHisOwnArmiesAreListedEvenWhenHisListHoldsAnother)
{
    CTQUnit& own = OwnArmy("Own host");
    CTQUnit& foreign = MakeUnit(&b_, 1);
    // Puts b's army into the player's own list by hand, so only a check of the army's owner can
    // keep it out of the rows.
    player_->GetUnits().AddTail(&foreign);
    CTQUnit& second = OwnArmy("Second host", 2);
    Open();
    EXPECT_EQ(Listed(), (std::vector<CTQUnit*>{&own, &second}));
    // Undoes the AddTail above, so the fixture is torn down with the list as it would be without
    // the test.
    player_->GetUnits().Remove(&foreign);
}

TEST_F(SendForceWindowTest, ARowClickChoosesItsArmyForTheLineAndOKWithoutTouchingTheSelection)
{
    CTQUnit& own = OwnArmy("Own host");
    Division(own, "Levy", TroopsOf(MILITIA, 100));
    CTQUnit& second = OwnArmy("Second host");
    Division(second, "Levy", TroopsOf(MILITIA, 100));
    Open();
    // The first army is selected while the second row is clicked; a click that wrote to the
    // selection would therefore show in the checks below.
    player_->GetSelectedUnits().Append(&own);
    const std::int32_t centre = Window().GetX() + 244 / 2;
    const std::int32_t line = Window().GetY() + 385;
    ExpectWhiteText(Window(), kArmyFontName, "", centre, line, TextAlign::kCentre, 0, 244);
    Move(Window(), 0, 0);
    EXPECT_TRUE(Window().GetOKButton().IsDisabled()) << "no row chosen";

    ClickRow(1);
    // Place 1 is clicked 52 + 40 + 10 = 102 pixels below the window's top, which must hit the
    // entry after the head.
    EXPECT_EQ(Window().GetArmyList().GetClickedEntry(), Window().GetArmyList().GetHead()->next->data);
    EXPECT_EQ(player_->GetSelectedUnits().GetCount(), 1U);
    EXPECT_EQ(player_->GetSelectedUnits().GetHead()->data, &own) << "the selection as it was";
    EXPECT_EQ(player_->GetCurrentWindow(), CTQPlayer::kSendForceWindow);
    ExpectWhiteText(Window(), kArmyFontName, "Send Second host?", centre, line, TextAlign::kCentre, 0, 244);

    Move(Window(), 0, 0);
    EXPECT_FALSE(Window().GetOKButton().IsDisabled());
    ClickButton(Window().GetOKButton());
    EXPECT_EQ(player_->GetCurrentWindow(), CTQPlayer::kCourtWindow) << "sending leaves nothing but the way back";
}

TEST_F(SendForceWindowTest, OKTakesNoClickWithoutATargetCountryOrOnceTheChosenArmyWent)
{
    CTQUnit& own = OwnArmy("Own host");
    Open();
    ClickRow(0);
    // Empties the target's slot while the row stays chosen, so the missing country alone must
    // disable OK. Putting b back enables it again without a new click.
    SetCountryAt(3, nullptr);
    Move(Window(), 0, 0);
    EXPECT_TRUE(Window().GetOKButton().IsDisabled()) << "no country at the target's slot";
    SetCountryAt(3, &b_);
    Move(Window(), 0, 0);
    EXPECT_FALSE(Window().GetOKButton().IsDisabled());

    // The army leaves the player's list and its province before it is destroyed, so neither is
    // left with a dangling pointer. Its place in units_ is only reset, not erased, which keeps the
    // loop's iteration valid.
    player_->GetUnits().Remove(&own);
    for (auto& unit : units_) {
        if (unit.get() == &own) {
            GetProvince(1)->RemoveUnit(&own);
            unit.reset();
        }
    }
    Move(Window(), 0, 0);
    EXPECT_TRUE(Listed().empty()) << "the row of an army gone is dropped";
    EXPECT_TRUE(Window().GetOKButton().IsDisabled());
}

} // namespace
