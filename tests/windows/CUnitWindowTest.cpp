/** @file CUnitWindowTest.cpp Tests of the army window: what it draws, when it greys reorganise, the new army reorganising makes (on a client the host's), the window the selection leads to, the rows that follow the army and the texts of the troop grid. */
#include "windows/CUnitWindow.h"

#include "ArmyWindowWorld.h"

#include "core/GameState.h"
#include "core/WellKnownIds.h"
#include "events/EventPosting.h"
#include "events/MakeEvent.h"
#include "military/CTQCombat.h"
#include "military/CTQLandCombatant.h"
#include "military/CTQSelectedUnitList.h"
#include "widgets/CActionConfirmDialog.h"
#include "widgets/CNewListBox.h"
#include "widgets/CStateSelection.h"
#include "widgets/CTQGenericButton.h"
#include "windows/CIWDivisionSlot.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Drives the army window through the local player as a game would: Show() selects one army and
// opens the window, Move() and Click() feed it input, and the tests then read the player's current
// window, his selection and the events sent. Many changes to the world are followed by a mouse
// move before the check, because the window catches up with a changed selection, army or division
// when it handles input. The client tests switch the machine's role with BecomeClient() and play
// the host's answer with ArmyArrives(). Armies are owned by units_; army_, the player's list, the
// selection and the province hold plain pointers.
class UnitWindowTest : public ArmyWindowWorld {
protected:
    void SetUp() override
    {
        ArmyWindowWorld::SetUp();
        army_ = &OwnArmy("Host of the North");
    }

    // Looked up again on each call, so a test always speaks to the window the player holds under
    // that key.
    CUnitWindow& Window() const { return WindowAt<CUnitWindow>(CTQPlayer::kUnitWindow); }
    /// The army alone selected and its window shown.
    void Show(CTQUnit& army)
    {
        // The old selection has to go first: SelectUnit() adds to it, and a second army left there
        // would change what reorganise does.
        player_->GetSelectedUnits().DeselectAll();
        player_->SelectUnit(army);
        player_->ShowWindow(CTQPlayer::kUnitWindow, 1);
    }
    /// The names of the divisions the rows show, in order.
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> names;
        for (const CNewListBoxEntry* entry : Window().GetDivisionList()) {
            const CDivision* division = static_cast<const CIWDivisionSlot*>(entry)->GetDivision();
            // A row whose division no longer exists yields "(gone)", so a stale row fails the
            // comparison of names instead of reading a null pointer.
            names.emplace_back(division != nullptr ? division->GetName() : "(gone)");
        }
        return names;
    }
    /// A click on the middle of the reorganise button, where the window places it.
    void ClickReorganise()
    {
        CTQGenericButton& button = Window().GetReorganiseButton();
        // The window handles one plain input before the click, so the button is clicked in the
        // state that belongs to the army now selected. The click itself goes through the player,
        // not straight to the window.
        Move(Window(), 0, 0);
        Click(*player_, 136 + button.GetWidth() / 2, Window().GetY() + 560 + button.GetHeight() / 2);
    }

    /// This machine becomes a client of the session.
    static void BecomeClient()
    {
        // The role is asked through this query, so answering false is enough to make the window
        // send a request instead of raising the army itself.
        SetSessionHostQuery([] { return false; });
    }
    /// The host's creation of an army of the player's country reaches this machine.
    void ArmyArrives(CTQID id, std::int32_t province) const
    {
        using D = CTQBuildArmyEventData;
        // Only the province and the army's id are filled in, so the army arrives without a
        // division. Processing the event takes it over and deletes it, hence the release() below.
        auto created = MakeEvent<CTQBuildArmyEvent>(CTQEVT_CREATE_ARMY, player_->GetId());
        created->Set(D::value, province);
        created->Set(D::unit, id);
        created->SetOrigin(0);
        ProcessAndDeleteEvent(created.release());
    }
    /// The ids of the selected armies, in order.
    std::vector<CTQID> Selected() const
    {
        std::vector<CTQID> ids;
        for (const CTQUnit* army : player_->GetSelectedUnits()) {
            ids.push_back(army->GetId());
        }
        return ids;
    }

    CTQUnit* army_ = nullptr;
};

TEST_F(UnitWindowTest, ReorganiseIsGreyForAnArmyOfOneDivisionOrOfNoProvinceAndTakesNoClickThen)
{
    // Both conditions must hold for a live button: at least two divisions and a province other
    // than 0. The second case has the divisions but no province, the first the province but only
    // one division.
    const struct {
        int divisions;
        std::uint32_t province;
        bool grey;
    } cases[] = {{1, 1, true}, {2, 0, true}, {2, 1, false}, {3, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.divisions) + " divisions in province " + std::to_string(c.province));
        // A new army for each case, so divisions do not add up from one case to the next.
        CTQUnit& army = OwnArmy("Host");
        for (int k = 0; k < c.divisions; ++k) {
            Division(army, "Levy", TroopsOf(MILITIA, 100));
        }
        army.SetInProvince(c.province);
        Show(army);
        Move(Window(), 0, 0);
        EXPECT_EQ(Window().GetReorganiseButton().IsDisabled(), c.grey);
        // A click on the grey button must neither change the window nor send an event.
        if (c.grey) {
            ClickReorganise();
            EXPECT_EQ(player_->GetCurrentWindow(), CTQPlayer::kUnitWindow);
            EXPECT_TRUE(SentTypes().empty());
        }
    }
}

TEST_F(UnitWindowTest, ReorganisingALoneArmyRaisesAnEmptyOneBesideItSelectsBothAndShowsTheReorganisation)
{
    Division(*army_, "First", TroopsOf(MILITIA, 100));
    Division(*army_, "Second", TroopsOf(ARCHERS, 50));
    Show(*army_);
    ClickReorganise();

    ASSERT_EQ(SentTypes(), std::vector<std::uint32_t>{100U}) << "\"_CTQEVT_CREATE_ARMY_\", processed here and sent";
    // The sent event is copied into its typed form so that its fields can be read by name.
    const CTQBuildArmyEvent created(*Sent().front());
    using D = CTQBuildArmyEventData;
    EXPECT_EQ(created.Get(D::value), 1) << "the army's province";
    EXPECT_EQ(created.Get(D::today), today_) << "created today";
    EXPECT_EQ(created.Get(D::first), CTQID{});
    EXPECT_EQ(created.Get(D::third), CTQID{});
    EXPECT_NE(created.Get(D::second), CTQID{});
    // The id the event carries must be that of the second selected army, which ties the creation
    // sent to the army raised here.
    const CTQID raised = created.Get(D::unit);

    CTQSelectedUnitList& selection = player_->GetSelectedUnits();
    // Asserted, not expected: the checks below follow the head's next node, which is there only
    // with two entries.
    ASSERT_EQ(selection.GetCount(), 2U);
    EXPECT_EQ(selection.GetHead()->data, army_) << "the shown army first";
    EXPECT_EQ(selection.GetHead()->next->data->GetId(), raised);
    EXPECT_EQ(selection.GetHead()->next->data->GetProvinceId(), 1U);
    EXPECT_EQ(selection.GetHead()->next->data->GetDivisionCount(), 0U);
    EXPECT_EQ(player_->GetCurrentWindow(), CTQPlayer::kReorgWindow);
}

TEST_F(UnitWindowTest, OnAClientReorganisingAsksTheHostForTheArmyAndSelectsItOnceItArrivesBesideTheShownOne)
{
    BecomeClient();
    Division(*army_, "First", TroopsOf(MILITIA, 100));
    Division(*army_, "Second", TroopsOf(ARCHERS, 50));
    // Empty and made before the request, in province 2. It is moved beside the shown army later,
    // to show that being empty and in the right province is not enough.
    CTQUnit& elsewhere = OwnArmy("Elsewhere", 2);
    Show(*army_);
    ClickReorganise();

    ASSERT_EQ(SentTypes(), std::vector<std::uint32_t>{60U}) << "\"_CTQEVT_REQUEST_SPLIT_ARMY_\" only, no creation";
    const CTQUnitEvent request(*Sent().front());
    EXPECT_EQ(request.GetReceiver(), (CTQID{2, 1})) << "the host's requests";
    EXPECT_EQ(request.Get(CTQUnitEventData::unit), army_->GetId());
    EXPECT_TRUE(request.Get(CTQUnitEventData::flag));
    EXPECT_EQ(player_->GetUnits().GetCount(), 2U) << "no army made here";
    EXPECT_EQ(Selected(), std::vector<CTQID>{army_->GetId()});
    EXPECT_EQ(player_->GetCurrentWindow(), CTQPlayer::kUnitWindow) << "waiting for the host";

    // While it waits the window takes its input as ever.
    CTQGenericButton& disband = Window().GetDisbandButton();
    Click(*player_, 136 + disband.GetWidth() / 2, Window().GetY() + 580 + disband.GetHeight() / 2);
    EXPECT_NE(player_->GetConfirmDialog(), nullptr) << "disband still asks";
    player_->ShowConfirmDialog(nullptr);

    // What is not the host's answer is passed over: an empty army elsewhere, one the
    // country had already, and an army that came with a division.
    const CTQID kind{army_->GetId().type, 0};
    // New and empty, but in province 2 while the army being split stands in province 1, so it is
    // not taken for the answer.
    ArmyArrives(CTQID{kind.type, 9001}, 2);
    Move(Window(), 0, 0);
    EXPECT_EQ(player_->GetCurrentWindow(), CTQPlayer::kUnitWindow) << "an empty army in another province";
    // Now an empty army stands in the right province, but the player had it before he asked. The
    // levy below fails the other way: it is new, but has a division.
    elsewhere.SetInProvince(1);
    CTQUnit& levy = OwnArmy("Levy");
    Division(levy, "Raised", TroopsOf(MILITIA, 10));
    Move(Window(), 0, 0);
    EXPECT_EQ(player_->GetCurrentWindow(), CTQPlayer::kUnitWindow) << "an army of before, and one with a division";

    // This one meets every condition at once: unknown when the request was sent, empty, and in
    // province 1. The next input therefore selects it and moves on to the reorganisation.
    const CTQID hosts{kind.type, 9002};
    ArmyArrives(hosts, 1);
    Move(Window(), 0, 0);
    EXPECT_EQ(Selected(), (std::vector<CTQID>{army_->GetId(), hosts})) << "the shown army, then the host's";
    EXPECT_EQ(player_->GetCurrentWindow(), CTQPlayer::kReorgWindow);
    EXPECT_EQ(SentTypes(), std::vector<std::uint32_t>{60U}) << "nothing more sent";
    const std::vector<CStateSelection*> trail = player_->GetStateSelections();
    // Guards the calls of back() below, which need a trail that is not empty.
    ASSERT_FALSE(trail.empty());
    EXPECT_EQ(trail.back()->GetMapMode(), CTQPlayer::kUnitWindow) << "back leads to the army's window";
    EXPECT_EQ(trail.back()->GetSelection(), army_->GetId());

    // Answered, the wait is over: a later empty army beside it is no split of the player's.
    Show(*army_);
    // Army 9003 would pass the same conditions as 9002; it is left alone only because no request
    // is waiting any more.
    ArmyArrives(CTQID{kind.type, 9003}, 1);
    Move(Window(), 0, 0);
    EXPECT_EQ(player_->GetCurrentWindow(), CTQPlayer::kUnitWindow);
    EXPECT_EQ(Selected(), std::vector<CTQID>{army_->GetId()});
}

TEST_F(UnitWindowTest, AClientsWaitForTheHostsArmyEndsWhenThePlayerTurnsAwayFromTheArmy)
{
    BecomeClient();
    struct Case {
        const char* name;
        std::function<void(CTQUnit& other)> turnAway;
        std::uint32_t window; ///< where the next input leads, as ever
    };
    // Three ways of no longer having the army alone selected: replaced, joined by another, or
    // dropped. Each must end the wait for good, even though the army is selected again afterwards.
    const Case cases[] = {
        {"another army selected", [this](CTQUnit& other) { Show(other); }, CTQPlayer::kUnitWindow},
        {"a second army selected too", [this](CTQUnit& other) { player_->SelectUnit(other); }, CTQPlayer::kUnitWindow},
        {"nothing selected", [this](CTQUnit&) { player_->GetSelectedUnits().DeselectAll(); }, CTQPlayer::kPlainWindow},
    };
    std::int32_t number = 9100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTQUnit& other = OwnArmy("Other");
        Division(other, "Third", TroopsOf(MILITIA, 100));
        Division(*army_, "First", TroopsOf(MILITIA, 100));
        // The divisions add up over the cases, so army_ has 2, 4 and then 6 of them; that is
        // always more than one, and the button stays live.
        Division(*army_, "Second", TroopsOf(MILITIA, 100));
        Show(*army_);
        ClickReorganise();
        c.turnAway(other);
        // This input must come before Show() restores the selection, so that the window meets the
        // changed selection while it waits. Without it the turning away could pass unnoticed.
        Move(Window(), 0, 0);
        EXPECT_EQ(player_->GetCurrentWindow(), c.window);
        // Back to the army alone before the host's army comes.
        Show(*army_);
        // The number is raised before use, giving 9101, 9102 and 9103, so each late army is new to
        // the country. It is also empty and in province 1, so only the ended wait keeps it from
        // being selected.
        ArmyArrives(CTQID{army_->GetId().type, ++number}, 1);
        Move(Window(), 0, 0);
        EXPECT_EQ(Selected(), std::vector<CTQID>{army_->GetId()}) << "the late army is not selected";
        EXPECT_EQ(player_->GetCurrentWindow(), CTQPlayer::kUnitWindow);
    }
}

TEST_F(UnitWindowTest, AClientsWaitEndsWithoutHarmWhenTheArmySplitGoes)
{
    BecomeClient();
    Division(*army_, "First", TroopsOf(MILITIA, 100));
    Division(*army_, "Second", TroopsOf(MILITIA, 100));
    CTQUnit& other = OwnArmy("Other");
    Division(other, "Third", TroopsOf(MILITIA, 100));
    Show(*army_);
    ClickReorganise();
    // Disbanded on every machine before the host's answer: another army is shown.
    player_->GetSelectedUnits().DeselectAll();
    player_->SelectUnit(other);
    for (auto& unit : units_) {
        if (unit.get() == army_) {
            // The player's list and the province let go of the army before its owner frees it;
            // otherwise both would keep a dangling pointer.
            player_->GetUnits().Remove(army_);
            GetProvince(1)->RemoveUnit(army_);
            unit.reset();
        }
    }
    // Cleared only after the loop, which compares against it to find the army.
    army_ = nullptr;
    EXPECT_EQ(Move(Window(), 0, 0), 0);
    // The late answer is empty and in province 1, where the split army stood. With that army gone,
    // the window must keep showing the other one.
    ArmyArrives(CTQID{other.GetId().type, 9200}, 1);
    Move(Window(), 0, 0);
    EXPECT_EQ(Selected(), std::vector<CTQID>{other.GetId()});
    EXPECT_EQ(player_->GetCurrentWindow(), CTQPlayer::kUnitWindow);
}

TEST_F(UnitWindowTest, ReorganisingWithTwoArmiesSelectedShowsTheReorganisationAtOnce)
{
    Division(*army_, "First", TroopsOf(MILITIA, 100));
    Division(*army_, "Second", TroopsOf(MILITIA, 100));
    CTQUnit& other = OwnArmy("Other");
    Division(other, "Third", TroopsOf(MILITIA, 100));
    Show(*army_);
    // Two selected while this window is shown: the next event would leave it, so the
    // selection grows only as the button is clicked.
    Move(Window(), 0, 0);
    player_->SelectUnit(other);
    CTQGenericButton& button = Window().GetReorganiseButton();
    // ClickReorganise() would not do here: it sends a mouse move first, which would be an input
    // with both armies already selected. This click is handed straight to the window.
    Click(Window(), 136 + button.GetWidth() / 2, Window().GetY() + 560 + button.GetHeight() / 2);
    EXPECT_TRUE(SentTypes().empty()) << "no army raised";
    EXPECT_EQ(player_->GetSelectedUnits().GetCount(), 2U);
    EXPECT_EQ(player_->GetCurrentWindow(), CTQPlayer::kReorgWindow);
}

TEST_F(UnitWindowTest, DisbandAsksAboutTheSelectedArmyAndLeavesItAsItIs)
{
    Division(*army_, "First", TroopsOf(MILITIA, 100));
    Show(*army_);
    CTQGenericButton& button = Window().GetDisbandButton();
    Move(Window(), 0, 0);
    // The disband button is placed 20 pixels below reorganise, at 580 instead of 560 from the
    // window's top.
    Click(*player_, 136 + button.GetWidth() / 2, Window().GetY() + 580 + button.GetHeight() / 2);
    const auto* dialog = dynamic_cast<CActionConfirmDialog*>(player_->GetConfirmDialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetCommand(), 0) << "the question about the selected army";
    // Asking changes nothing yet: the army keeps its one division and the window stays.
    EXPECT_EQ(army_->GetDivisionCount(), 1U);
    EXPECT_EQ(player_->GetCurrentWindow(), CTQPlayer::kUnitWindow);
    player_->ShowConfirmDialog(nullptr);
}

TEST_F(UnitWindowTest, TheSelectionLeadsTheWindowAtTheNextInput)
{
    Division(*army_, "First", TroopsOf(MILITIA, 100));
    CTQUnit& foe = Army(b_, 1);
    Division(foe, "Foe", TroopsOf(MILITIA, 100));
    Show(*army_);
    EXPECT_EQ(player_->GetCurrentWindow(), CTQPlayer::kUnitWindow);
    // The battle is set up by hand in the armies' province. The armies join after the window is
    // shown, so only the next input can lead to the battle window.
    auto combat = std::make_unique<CTQCombat>(*GetProvince(1), NewDynamicId(), std::make_unique<CTQLandCombatant>(true),
                                              std::make_unique<CTQLandCombatant>(false));
    combat->JoinAttackers(army_);
    combat->JoinDefenders(&foe);
    EXPECT_EQ(Move(Window(), 0, 0), 0);
    EXPECT_EQ(player_->GetCurrentWindow(), CTQPlayer::kBattleWindow) << "an army in combat: the battle";
    for (CTQUnit* army : {army_, &foe}) {
        // The armies outlive the battle, so they leave it and both sides' lists are emptied before
        // it is destroyed. No army is then left pointing to a battle that is gone.
        army->LeaveCombat(combat->GetId());
    }
    combat->GetAttacker().GetUnits().RemoveAll();
    combat->GetDefender().GetUnits().RemoveAll();
    combat.reset();

    // The battle window is current by now, so the army's window is shown again before the
    // selection is emptied.
    Show(*army_);
    player_->GetSelectedUnits().DeselectAll();
    EXPECT_EQ(Move(Window(), 0, 0), 0);
    EXPECT_EQ(player_->GetCurrentWindow(), CTQPlayer::kPlainWindow) << "nothing selected";
}

TEST_F(UnitWindowTest, ADivisionThatLeftTheArmyOrWentIsNoLongerARowAtTheNextInput)
{
    Division(*army_, "First", TroopsOf(MILITIA, 100));
    CDivision& second = Division(*army_, "Second", TroopsOf(MILITIA, 100));
    CDivision& third = Division(*army_, "Third", TroopsOf(MILITIA, 100));
    Show(*army_);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"First", "Second", "Third"}));

    CTQUnit& other = OwnArmy("Other");
    // Moving a division takes three steps: out of the old army's list, into the new one's, and its
    // own link to its army changed. Together they keep the lists and the link in agreement.
    army_->Remove(&second);
    other.AddTail(&second);
    second.SetUnit(&other);
    Move(Window(), 0, 0);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"First", "Third"})) << "moved to another army";

    // Taken out of the army before it is deleted, or the army's list would keep a dangling
    // pointer.
    army_->Remove(&third);
    delete &third;
    Move(Window(), 0, 0);
    EXPECT_EQ(Rows(), std::vector<std::string>{"First"}) << "destroyed";
}

TEST_F(UnitWindowTest, TheTroopGridNamesTheTypeOfTheRowAboveEachTwentiethLine)
{
    Division(*army_, "First", TroopsOf(MILITIA, 100));
    Show(*army_);
    const std::int32_t grid = Window().GetY() + 456;
    // The line under the pointer is (y - 1) / 20, counted from the grid's top: 20 gives 19 / 20 =
    // 0, still the knights, 21 gives 1, the riders, and 80 gives 79 / 20 = 3, the pikemen. The x
    // chooses the column: 82 to 116 lie in the left one, 170 in the right one, and 140 in the gap
    // between them has no text.
    const struct {
        std::int32_t x;
        std::int32_t y;
        const char* tooltip;
        const char* dropDown;
    } cases[] = {
        {100, grid + 0, "Knights", "Knights in full"},
        {100, grid + 20, "Knights", "Knights in full"},
        {100, grid + 21, "Riders", "Riders in full"},
        {82, grid + 41, "Mounted bowmen", "Mounted bowmen in full"},
        {116, grid + 80, "Pikemen", "Pikemen in full"},
        {170, grid + 60, "Levy", "Levy in full"},
        {140, grid + 10, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y - grid));
        const char* tooltip = Window().GetTooltip(c.x, c.y);
        const char* dropDown = Window().GetDropDownText(c.x, c.y);
        // A null text is turned into "(none)" on both sides, since a std::string must not be built
        // from a null pointer.
        EXPECT_EQ(tooltip != nullptr ? std::string(tooltip) : "(none)", c.tooltip != nullptr ? c.tooltip : "(none)");
        EXPECT_EQ(dropDown != nullptr ? std::string(dropDown) : "(none)", c.dropDown != nullptr ? c.dropDown : "(none)");
    }
}

TEST_F(UnitWindowTest, TheWindowShowsTheArmysNameMenAndRowsAndNothingOnceTheArmyWent)
{
    Division(*army_, "Alder", TroopsOf(MILITIA, 120));
    Division(*army_, "Birch", TroopsOf(ARCHERS, 35));
    Show(*army_);
    const std::int32_t y = Window().GetY();
    // The screen is filled with one known colour first, so whatever the window leaves undrawn can
    // be told from what it paints.
    Screen().Fill(kWindowPaper);
    Window().Draw(0);
    EXPECT_EQ(At(243, y + 22), kBackground.Packed()) << "the background from (0, y + 22)";
    EXPECT_EQ(At(20, y + 156), kRowFrames[0].Packed()) << "the first row's background";
    EXPECT_EQ(At(20, y + 196), kRowFrames[0].Packed()) << "the second row 40 below";
    // The men of all divisions together: 120 + 35 = 155.
    ExpectWhiteText(Window(), kArmyFontName, "155", 32, y + 100, TextAlign::kLeft, 32, 40);
    ExpectWhiteText(Window(), kArmyBoldFontName, "Host of the North", 20, y + 128, TextAlign::kLeft, 20, 200);
    ExpectWhiteText(Window(), kArmyBoldFontName, "Birch", 60, y + 196 + 6, TextAlign::kLeft, 60, 100);
    ExpectWhiteText(Window(), kArmyFontName, "35", 86, y + 196 + 20, TextAlign::kCentre, 70, 40);
    // The militia's 120 men alone. The text starts 44 pixels below the grid's top at y + 456, in
    // the right column's third line, where the tooltip test finds "Levy".
    ExpectWhiteText(Window(), kArmyFontName, "120", 184, y + 500, TextAlign::kLeft, 184, 40);

    // The army is destroyed without any input before the next draw, so drawing itself has to cope
    // with an army that is gone.
    player_->GetSelectedUnits().DeselectAll();
    army_->SetName("Gone");
    for (auto& unit : units_) {
        if (unit.get() == army_) {
            player_->GetUnits().Remove(army_);
            GetProvince(1)->RemoveUnit(army_);
            unit.reset();
        }
    }
    Screen().Fill(kWindowPaper);
    Window().Draw(0);
    // Every pixel of the 244 x 600 area keeps the fill colour, so not even the background is
    // drawn.
    EXPECT_EQ(ScreenRegion(0, y, 244, 600), std::vector<std::uint16_t>(244 * 600, kWindowPaper));
    // This point is 4 pixels into the grid's first line, where the knights' text appears while an
    // army is shown.
    EXPECT_EQ(Window().GetTooltip(100, y + 460), nullptr);
}

} // namespace
