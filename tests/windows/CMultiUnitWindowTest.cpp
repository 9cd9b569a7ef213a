/** @file CMultiUnitWindowTest.cpp Tests of the window of several armies: when it leaves, what a click on a row keeps selected, where the merge button stands and whether it takes clicks, what a merge leaves selected on the host and on a client, and the empty armies tidied away as it is left. */
#include "windows/CMultiUnitWindow.h"

#include "ArmyWindowWorld.h"

#include "core/CTQStaticObject.h"
#include "military/CTQSelectedUnitList.h"
#include "support/MergeRecorder.h"
#include "widgets/CNewListBox.h"
#include "widgets/CTQGenericButton.h"
#include "widgets/InterfaceButtonTable.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Shared by all the tests here, as the server lookup is a lambda without captures and can only
// reach a global. Its list is therefore emptied both before and after each test.
MergeRecorder g_requests;

class MultiUnitWindowTest : public ArmyWindowWorld {
protected:
    void SetUp() override
    {
        ArmyWindowWorld::SetUp();
        // Merge requests end in the recorder, which notes them as pairs of the army merged and the
        // army that takes it. A test that needs real merges has to take this lookup away first.
        SetServerLookup([]() -> CTQStaticObject* { return &g_requests; });
        g_requests.merges.clear();
    }
    void TearDown() override
    {
        // The lookup is undone before the base is torn down, so nothing in the teardown or in a
        // later test reaches the recorder.
        SetServerLookup(nullptr);
        g_requests.merges.clear();
        ArmyWindowWorld::TearDown();
    }

    CMultiUnitWindow& Window() const { return WindowAt<CMultiUnitWindow>(CTQPlayer::kUnitsWindow); }
    /// An army of the player's in the province with that many divisions.
    CTQUnit& Host(const char* name, int divisions, std::uint32_t province = 1)
    {
        // With no divisions asked the army stays empty, which is the kind tidied away on leaving
        // the window. Each division brings 100 militia, so the troop sums follow from the division
        // counts.
        CTQUnit& army = OwnArmy(name, province);
        for (int k = 0; k < divisions; ++k) {
            Division(army, "Levy", TroopsOf(MILITIA, 100));
        }
        return army;
    }
    // Adds to the selection without clearing it, in the order given. The armies are selected
    // before the window is shown, since the window leaves when only one is selected. The screen is
    // filled with one colour first so that the drawn texts stand on a known ground.
    void Show(std::initializer_list<CTQUnit*> armies)
    {
        for (CTQUnit* army : armies) {
            player_->SelectUnit(*army);
        }
        player_->ShowWindow(CTQPlayer::kUnitsWindow, 1);
        Screen().Fill(kWindowPaper);
        Window().Draw(0);
    }
    // The armies in the order they were selected, which is also the order of the rows.
    std::vector<CTQUnit*> Selection() const
    {
        std::vector<CTQUnit*> armies;
        for (CTQUnit* army : player_->GetSelectedUnits()) {
            armies.push_back(army);
        }
        return armies;
    }
    CTQInterfaceBaseBtn& Merge() const { return *GetInterfaceButton(player_->GetButtonTable(), BUTTON_MERGE); }
    /// A click on the row at the place (0 the top one), Shift held or not.
    void ClickRow(int place, bool shift)
    {
        GetInputState().shiftHeld = shift;
        // The rows start 156 below the window's top and are 40 high, and the click lands 10 into
        // the row. Place 1 gives 156 + 40 + 10 = 206. Shift is released afterwards so that later
        // clicks are plain again.
        Click(*player_, 60, Window().GetY() + 156 + 40 * place + 10);
        GetInputState().shiftHeld = false;
    }
    /// The ids of the armies whose disbands were asked, in order; the queue emptied.
    static std::vector<CTQID> Disbanded()
    {
        std::vector<CTQID> ids;
        // Taking the queue drops events of other types too, so a test can't look for those after
        // this call.
        for (const auto& event : TakeQueued()) {
            if (event->GetType() == CTQEVT_REQUEST_DISBAND_UNIT) {
                ids.push_back(CTQUnitEvent(*event).Get(CTQUnitEventData::unit));
            }
        }
        return ids;
    }
};

TEST_F(MultiUnitWindowTest, WithOneArmyLeftSelectedTheWindowLeavesAtItsNextEvent)
{
    CTQUnit& first = Host("First", 1);
    CTQUnit& second = Host("Second", 1);
    Show({&first, &second});
    EXPECT_EQ(player_->GetCurrentWindow(), CTQPlayer::kUnitsWindow);
    // The army is taken out behind the window's back. The window notices only when the next event
    // reaches it, and a mouse move is enough.
    player_->GetSelectedUnits().RemoveUnit(&second);
    EXPECT_EQ(Move(Window(), 0, 0), 0);
    EXPECT_EQ(player_->GetCurrentWindow(), CTQPlayer::kUnitWindow);
}

TEST_F(MultiUnitWindowTest, AShiftClickOnARowLeavesItsArmyOutAndAPlainClickKeepsOnlyIt)
{
    CTQUnit& first = Host("First", 1);
    CTQUnit& second = Host("Second", 1);
    CTQUnit& third = Host("Third", 1);
    Show({&first, &second, &third});
    ClickRow(1, true);
    EXPECT_EQ(Selection(), (std::vector<CTQUnit*>{&first, &third}));
    EXPECT_EQ(player_->GetCurrentWindow(), CTQPlayer::kUnitsWindow);

    // Selecting it again puts it at the end, so the rows now read First, Third, Second, and the
    // click on place 2 below hits Second.
    player_->SelectUnit(second);
    player_->ShowWindow(CTQPlayer::kUnitsWindow, 1);
    Window().Draw(0);
    ClickRow(2, false);
    EXPECT_EQ(Selection(), std::vector<CTQUnit*>{&second});
    EXPECT_EQ(player_->GetCurrentWindow(), CTQPlayer::kUnitWindow);
}

TEST_F(MultiUnitWindowTest, TheMergeButtonStandsBelowReorganiseWhileTheArmiesStandTogetherAndTakesClicksWhileTheyMayMerge)
{
    const struct {
        const char* name;
        std::uint32_t secondProvince;
        bool moving;
        bool placed;
        bool enabled;
    } cases[] = {
        {"together", 1, false, true, true},
        {"one marching", 1, true, true, false},
        {"apart", 2, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The armies of the earlier case still exist and Show only adds, so without this the
        // window would hold four armies in the second case.
        player_->GetSelectedUnits().DeselectAll();
        CTQUnit& first = Host("First", 1);
        CTQUnit& second = Host("Second", 1, c.secondProvince);
        if (c.moving) {
            // One province in the path is enough to make the army march: it still stands with the
            // other, so the button keeps its place, but it can't merge yet.
            second.GetPath().AddTail(2);
        }
        Show({&first, &second});
        Move(Window(), 0, 0);
        if (c.placed) {
            EXPECT_EQ(Merge().GetX(), 136);
            EXPECT_EQ(Merge().GetY(), Window().GetY() + 584);
            EXPECT_EQ(Merge().IsDisabled(), !c.enabled);
        } else {
            // The place off the screen where the button waits. It belongs to the player's button
            // table and not to the window, so it has to be moved away rather than hidden with the
            // window.
            EXPECT_EQ(Merge().GetX(), -1000);
            EXPECT_EQ(Merge().GetY(), -1000);
        }
        EXPECT_EQ(Window().GetReorganiseButton().IsDisabled(), !c.enabled);
        second.GetPath().RemoveAll();
    }
    player_->ShowWindow(CTQPlayer::kPlainWindow, 1);
    EXPECT_EQ(Merge().GetX(), -1000) << "the button leaves with the window";
}

TEST_F(MultiUnitWindowTest, AfterAMergeTheHostKeepsTheArmyThatTookTheOthersAndAClientTheLastOneStillThere)
{
    // The host: the merges run at once.
    SetServerLookup(nullptr);
    // The real server takes the place of the recorder, whose lookup was removed just before;
    // otherwise the merges would only be noted and no army would change.
    CreateServer();
    CTQUnit& first = Host("First", 1);
    CTQUnit& second = Host("Second", 2);
    CTQUnit& third = Host("Third", 1);
    Show({&first, &second, &third});
    EXPECT_EQ(Window().OnButton(BUTTON_MERGE), 0);
    DeleteServer();
    EXPECT_TRUE(second.IsBeingDeleted());
    EXPECT_TRUE(third.IsBeingDeleted());
    // The country frees the armies it disbanded.
    for (auto& unit : units_) {
        // The country deletes the armies it disbands, while the fixture still holds them in owning
        // pointers. Releasing them without deleting prevents a second free at teardown.
        if (unit.get() == &second || unit.get() == &third) {
            static_cast<void>(unit.release());
        }
    }
    // 1 + 2 + 1 divisions.
    EXPECT_EQ(first.GetDivisionCount(), 4U) << "all merged into the first";
    EXPECT_EQ(Selection(), std::vector<CTQUnit*>{&first});
    EXPECT_EQ(player_->GetCurrentWindow(), CTQPlayer::kUnitWindow);
}

TEST_F(MultiUnitWindowTest, AfterAMergeAClientWhoseRequestsOnlyTravelKeepsTheLastSelectedArmy)
{
    // With the session not hosted here, the requests are sent away and the armies stay as they are
    // on this side.
    SetSessionHostQuery([] { return false; });
    CTQUnit& first = Host("First", 1);
    CTQUnit& second = Host("Second", 2);
    CTQUnit& third = Host("Third", 1);
    Show({&first, &second, &third});
    Window().OnButton(BUTTON_MERGE);
    // Three armies need two merges, so two messages go out.
    EXPECT_EQ(SentTypes(), (std::vector<std::uint32_t>{70U, 70U})) << "\"_CTQEVT_REQUEST_MERGE_\" to the host";
    EXPECT_EQ(Selection(), std::vector<CTQUnit*>{&third});
    EXPECT_EQ(player_->GetCurrentWindow(), CTQPlayer::kUnitWindow) << "the window follows the one army";
}

TEST_F(MultiUnitWindowTest, MergingIsRefusedForArmiesThatMayNotMerge)
{
    CTQUnit& first = Host("First", 1);
    // The second army stands in province 2, so the two can't merge: no request may go out and the
    // selection has to stay whole.
    CTQUnit& second = Host("Second", 1, 2);
    Show({&first, &second});
    Window().OnButton(BUTTON_MERGE);
    EXPECT_TRUE(g_requests.merges.empty());
    EXPECT_EQ(Selection(), (std::vector<CTQUnit*>{&first, &second}));
}

TEST_F(MultiUnitWindowTest, LeavingTheWindowDisbandsEmptyArmiesAloneAndMergesAnEmptyOneIntoTheFirstLargest)
{
    CTQUnit& empty1 = Host("Empty", 0);
    CTQUnit& empty2 = Host("Empty too", 0);
    Show({&empty1, &empty2});
    // Drops what the setup queued, so that only the disbands asked on leaving are read below.
    TakeQueued();
    player_->ShowWindow(CTQPlayer::kPlainWindow, 1);
    // Neither army has a division, so there is none to take the other and both are disbanded, in
    // selection order.
    EXPECT_EQ(Disbanded(), (std::vector<CTQID>{empty1.GetId(), empty2.GetId()}));
    EXPECT_TRUE(g_requests.merges.empty());

    // The player's own armies stand first in their province's list, the latest first:
    // "Big too" is the first of the two of three divisions there.
    CTQUnit& empty = Host("Empty", 0, 3);
    CTQUnit& big1 = Host("Big", 3, 3);
    CTQUnit& big2 = Host("Big too", 3, 3);
    // Guards the premise of the tie. Both large armies have three divisions, and Big was selected
    // before Big too, so a choice by selection order would give the other army.
    ASSERT_EQ(GetProvince(3)->GetFirstUnit(), &big2);
    Show({&empty, &big1, &big2});
    player_->ShowWindow(CTQPlayer::kPlainWindow, 1);
    // The pair reads: the empty army is merged into Big too. It needs no disband of its own.
    EXPECT_EQ(g_requests.merges, (std::vector<std::pair<CTQID, CTQID>>{{empty.GetId(), big2.GetId()}}));
    EXPECT_TRUE(Disbanded().empty());
}

TEST_F(MultiUnitWindowTest, TheRowsShowEachArmyAndTellItsTroopsAndTheWindowTheirSum)
{
    CTQUnit& first = Host("First", 1);
    CTQUnit& second = Host("Second", 2);
    // Named before the window is shown, because the row's text is drawn inside Show.
    GetProvince(1)->SetName("Ashford");
    Show({&first, &second});
    const std::int32_t y = Window().GetY();
    EXPECT_EQ(At(20, y + 156), kRowFrames[0].Packed()) << "one division: the division's row background";
    // The second row starts one row height lower, at 156 + 40 = 196.
    EXPECT_EQ(At(20, y + 196), kArmyRowFrames[0].Packed()) << "two: the army's";
    // One division and two divisions of 100 men each make 300.
    ExpectWhiteText(Window(), kArmyFontName, "300", 32, y + 100, TextAlign::kLeft, 32, 40);
    ExpectWhiteText(Window(), kArmyBoldFontName, "Second", 60, y + 196 + 6, TextAlign::kLeft, 60, 100);
    ExpectWhiteText(Window(), kArmyFontName, "2", 200, y + 196 + 24, TextAlign::kRight, 160, 40);
    ExpectWhiteText(Window(), kArmyFontName, "(Ashford)", 78, y + 196 + 20, TextAlign::kLeft, 78, 100);
    const char* tooltip = Window().GetTooltip(60, y + 196 + 10);
    // Stops the test on null, since building a string from a null pointer is undefined.
    ASSERT_NE(tooltip, nullptr);
    // Every kind of troops gets a line, those at zero too. The militia of the fixture are told as
    // "Levy", 2 x 100 men.
    EXPECT_EQ(std::string(tooltip), "Knights: 0\nRiders: 0\nMounted bowmen: 0\nPikemen: 0\nMen-at-arms: 0\nBowmen: 0\nLevy: 200\n");
}

} // namespace
