/** @file CTQPlayerDisbandTest.cpp Tests of the disbanding the local player confirms: a whole army, one of several divisions, the last division. */
#include "PlayerWorld.h"

#include "events/EventTypes.h"
#include "events/UnitEvents.h"
#include "support/StandInVideo.h"
#include "widgets/CActionConfirmDialog.h"

#include <string>
#include <vector>

namespace {

/// The player's army in province 1, his capital "Ashford" in 2; the questions' texts.
class DisbandTest : public PlayerWorld {
protected:
    // The text file has to be on disk before the database loads it. The army comes last, once the
    // provinces have names and the player has his capital.
    void SetUp() override
    {
        PlayerWorld::SetUp();
        ASSERT_TRUE(video_.Ok());
        folder_.Write("config/text.csv", "CONFIRMDISBAND;Send home the men of %s?;;;;;;;;;;x\r\n"
                                         "CONFIRMDISBANDUNIT;Disband the army before %s?;;;;;;;;;;x\r\n");
        CreateTextDatabase()->LoadTextDatabase(0);
        GetProvince(2)->SetName("Ashford");
        GetProvince(3)->SetName("Brookmere");
        Owned(2, player_.get());
        player_->SetCapitalId(2);
        army_ = &Army(*player_, 1);
    }
    void TearDown() override
    {
        // The dialog is taken off the player while the player and his world are still up; the base
        // class clears those away afterwards.
        player_->ShowConfirmDialog(nullptr);
        PlayerWorld::TearDown();
    }

    /// The question on screen, agreed to.
    std::string Confirm(std::int32_t kind)
    {
        // The cast yields null both for no dialog and for one of another class, so a single check
        // covers the two cases.
        auto* dialog = dynamic_cast<CActionConfirmDialog*>(player_->GetConfirmDialog());
        EXPECT_NE(dialog, nullptr);
        if (dialog == nullptr) {
            return "";
        }
        EXPECT_EQ(dialog->GetCommand(), kind);
        // The text is read after the confirmation, so OnConfirm must leave the dialog alive: it
        // may close it, but not delete it.
        dialog->OnConfirm();
        return dialog->GetText();
    }
    /// The armies whose disbanding was asked of the host.
    static std::vector<CTQID> DisbandRequests()
    {
        std::vector<CTQID> units;
        // Events of other types that the disbanding queues are passed over, so an empty result
        // means no request, not an empty queue.
        for (const auto& event : TakeQueued()) {
            if (event->GetType() == CTQEVT_REQUEST_DISBAND_UNIT) {
                units.push_back(CTQUnitEvent(*event).Get(CTQUnitEventData::unit));
            }
        }
        return units;
    }

    StandInVideo video_{1024, 768};
    CTQUnit* army_ = nullptr;
};

TEST_F(DisbandTest, AWholeArmyLosesEveryDivisionAndIsDisbandedAndTheCountryWindowShows)
{
    AddDivision(*army_, TroopsOf(MILITIA, 100), 3);
    AddDivision(*army_, TroopsOf(MILITIA, 200), 3);
    player_->SelectUnit(*army_);
    player_->ConfirmDisband(0);
    // The army stands in province 1, yet the question carries the name of province 2, the capital.
    EXPECT_EQ(Confirm(0), "Disband the army before Ashford?");
    EXPECT_EQ(army_->GetDivisionCount(), 0U);
    EXPECT_EQ(DisbandRequests(), std::vector<CTQID>{army_->GetId()});
    EXPECT_EQ(player_->GetCurrentWindow(), 10U);
}

TEST_F(DisbandTest, OneOfSeveralDivisionsGoesAndTheArmysWindowShowsTheLastTakesTheArmyWithIt)
{
    CDivision& first = AddDivision(*army_, TroopsOf(MILITIA, 100), 3);
    CDivision& second = AddDivision(*army_, TroopsOf(MILITIA, 200), 3);

    // Nothing selected yet: the division's army is selected first.
    player_->SetSelectedDivision(&first);
    // The 1 asks for the selected division alone, the 0 of the other tests for the whole army;
    // Confirm checks that the dialog carries the same number.
    player_->ConfirmDisband(1);
    EXPECT_EQ(Confirm(1), "Send home the men of Brookmere?");
    EXPECT_EQ(army_->GetDivisionCount(), 1U);
    // A count of 1 would also fit the wrong division having gone; the head of the list proves that
    // the second one stayed.
    EXPECT_EQ(army_->GetHead()->data, &second);
    EXPECT_TRUE(DisbandRequests().empty());
    EXPECT_EQ(player_->GetCurrentWindow(), 6U);
    EXPECT_TRUE(player_->GetSelectedUnits().Contains(army_));
    EXPECT_EQ(player_->GetSelectedDivision(), nullptr) << "the division is gone";

    // The first disbanding cleared the selected division, so the second has to be selected anew
    // before it can be asked about.
    player_->SetSelectedDivision(&second);
    player_->ConfirmDisband(1);
    Confirm(1);
    EXPECT_EQ(army_->GetDivisionCount(), 0U);
    EXPECT_EQ(DisbandRequests(), std::vector<CTQID>{army_->GetId()});
    EXPECT_EQ(player_->GetCurrentWindow(), 10U);
}

TEST_F(DisbandTest, NothingSelectedNothingIsDisbanded)
{
    AddDivision(*army_, TroopsOf(MILITIA, 100), 3);
    player_->ConfirmDisband(0);
    // With no army selected the %s is filled with nothing, which leaves the space before the
    // question mark. The dialog still opens, and agreeing to it must change nothing.
    EXPECT_EQ(Confirm(0), "Disband the army before ?");
    player_->ConfirmDisband(1);
    Confirm(1);
    EXPECT_EQ(army_->GetDivisionCount(), 1U);
    EXPECT_TRUE(DisbandRequests().empty());
}

} // namespace
