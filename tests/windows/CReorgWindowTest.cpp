/** @file CReorgWindowTest.cpp Tests of the reorganisation window: the move a row click sends, the sides it rebuilds and the row kept on top, the emptied army tidied away only as the window is left, the armies it shows and the texts of its grids. */
#include "windows/CReorgWindow.h"

#include "ArmyWindowWorld.h"

#include "core/CTQStaticObject.h"
#include "events/DivisionEvents.h"
#include "military/CTQSelectedUnitList.h"
#include "support/MergeRecorder.h"
#include "widgets/CNewListBox.h"
#include "windows/CIWReorgSide.h"
#include "windows/CIWReorgSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Kept at namespace scope so that the lookup lambda in SetUp can return its address without
// capturing anything. It outlives the single tests, so SetUp and TearDown both clear it; otherwise
// merges recorded by one test would show up in the next.
MergeRecorder g_requests;

/// The player's armies A and B together in province 1, both selected, the window shown
/// and drawn once; the requests to the host recorded.
class ReorgWindowTest : public ArmyWindowWorld {
protected:
    // The base world is set up first, since the armies are made in it. A is made before B, but
    // which side an army takes comes from the order in which Show selects them.
    void SetUp() override
    {
        ArmyWindowWorld::SetUp();
        SetServerLookup([]() -> CTQStaticObject* { return &g_requests; });
        g_requests.merges.clear();
        a_army_ = &OwnArmy("Upper host");
        b_army_ = &OwnArmy("Lower host");
    }
    // The lookup is reset before the base world goes, so nothing done while the world is torn down
    // can reach the recorder.
    void TearDown() override
    {
        SetServerLookup(nullptr);
        g_requests.merges.clear();
        ArmyWindowWorld::TearDown();
    }

    CReorgWindow& Window() const { return WindowAt<CReorgWindow>(CTQPlayer::kReorgWindow); }
    // Selects the armies in the order given, which decides the sides: the first goes to the upper
    // side, the second to the lower. The selection is complete before the window is shown.
    void Show(std::initializer_list<CTQUnit*> armies)
    {
        for (CTQUnit* army : armies) {
            player_->SelectUnit(*army);
        }
        player_->ShowWindow(CTQPlayer::kReorgWindow, 1);
        Screen().Fill(kWindowPaper);
        Window().Draw(0);
    }
    /// The divisions of the side's rows, from its first row shown down.
    static std::vector<std::string> Shown(const CIWReorgSide& side)
    {
        // The list runs from the top row to the end of the side's list, so it also holds rows that
        // may lie below the visible part. Scrolled to D3, a side of seven gives D3 to D7.
        std::vector<std::string> names;
        // A side with no first visible row is read from its head; an empty side has neither, so
        // the loop is skipped and the result is empty.
        for (const auto* node = side.GetFirstVisible() != nullptr ? side.GetFirstVisible() : side.GetHead();
             node != nullptr; node = node->next) {
            // The cast is unchecked: it relies on a side's rows being CIWReorgSlot objects. A slot
            // may have no division, which is listed as "(gone)" instead of being dereferenced.
            const CDivision* division = static_cast<const CIWReorgSlot*>(node->data)->GetDivision();
            names.emplace_back(division != nullptr ? division->GetName() : "(gone)");
        }
        return names;
    }
    /// A click on the side's row shown at the place (0 the top one).
    void ClickRow(std::int32_t sideTop, int place)
    {
        // Rows are 32 lines high and the click falls 10 lines into one. Place 1 of the upper side
        // is therefore 196 + 32 + 10 = 238 below the window's top. The place counts from the top
        // row shown, not from the list's first division.
        Click(*player_, Window().GetX() + 60, Window().GetY() + sideTop + 32 * place + 10);
    }
    // Tops of the two sides' row lists, measured from the window's top.
    static constexpr std::int32_t kUpper = 196;
    static constexpr std::int32_t kLower = 416;

    CTQUnit* a_army_ = nullptr;
    CTQUnit* b_army_ = nullptr;
};

// Follows one click through its results: the event sent, the division's new army, both rebuilt
// sides and the tooltip of the row in its new place. The moved division joins the end of the other
// side, after Cedar.
TEST_F(ReorgWindowTest, ARowClickSendsItsDivisionToTheOtherArmyAndBothSidesShowTheArmiesAnew)
{
    CDivision& first = Division(*a_army_, "Ash", TroopsOf(MILITIA, 100));
    Division(*a_army_, "Beech", TroopsOf(MILITIA, 100));
    Division(*b_army_, "Cedar", TroopsOf(MILITIA, 100));
    Show({a_army_, b_army_});
    EXPECT_EQ(Shown(Window().GetUpperSide()), (std::vector<std::string>{"Ash", "Beech"}));
    EXPECT_EQ(Shown(Window().GetLowerSide()), std::vector<std::string>{"Cedar"});

    ClickRow(kUpper, 0);
    // Fatal on a mismatch, because the next line dereferences the first event sent.
    ASSERT_EQ(SentTypes(), std::vector<std::uint32_t>{105U}) << "\"_CTQEVT_ADD_DIVISION_\", processed here and sent";
    const CTQAddDivisionEvent move(*Sent().front());
    EXPECT_EQ(move.Get(CTQAddDivisionEventData::unit), b_army_->GetId());
    EXPECT_EQ(move.Get(CTQAddDivisionEventData::division), first.GetId());
    EXPECT_EQ(first.GetUnit(), b_army_);
    EXPECT_EQ(Shown(Window().GetUpperSide()), std::vector<std::string>{"Beech"});
    EXPECT_EQ(Shown(Window().GetLowerSide()), (std::vector<std::string>{"Cedar", "Ash"}));
    Window().Draw(0);
    // 42 is 32 + 10, the second row of the lower side. That is Ash, now in B, so its tooltip names
    // A as the army a click would send it to.
    EXPECT_EQ(std::string(Window().GetLowerSide().GetTooltip(Window().GetX() + 60, Window().GetY() + kLower + 42)),
              "Send to Upper host") << "a row names the army it sends to";
}

TEST_F(ReorgWindowTest, AMoveAnswers2ADivisionThatWentLeavesItsSideAtTheNextEventAndOneArmyLeftLeavesTheWindow)
{
    Division(*a_army_, "Ash", TroopsOf(MILITIA, 100));
    CDivision& beech = Division(*a_army_, "Beech", TroopsOf(MILITIA, 100));
    Division(*b_army_, "Cedar", TroopsOf(MILITIA, 100));
    Show({a_army_, b_army_});
    // The input state is set to the same point as the two button events. They are sent by hand
    // instead of through ClickRow because the answer to the button's release is what is checked.
    GetInputState().current = CPoint{Window().GetX() + 60, Window().GetY() + kUpper + 10};
    SendInput(Window(), CTQEVT_MOUSELBDOWN, Window().GetX() + 60, Window().GetY() + kUpper + 10);
    EXPECT_EQ(SendInput(Window(), CTQEVT_MOUSELBUP, Window().GetX() + 60, Window().GetY() + kUpper + 10), 2)
        << "a division was moved";

    // The army must let go of the division before it is deleted, or it would keep a dangling
    // pointer. The window is not told; its row for Beech is still there until the next event.
    a_army_->Remove(&beech);
    delete &beech;
    // A move at the corner clicks nothing and serves as the event at which the sides are compared
    // with their armies. Ash had already gone to B, so losing Beech leaves the upper side empty.
    Move(Window(), 0, 0);
    EXPECT_TRUE(Shown(Window().GetUpperSide()).empty()) << "destroyed";
    EXPECT_EQ(Shown(Window().GetLowerSide()), (std::vector<std::string>{"Cedar", "Ash"}));

    // Dropping B from the selection changes nothing by itself. The next input finds one army left
    // and switches windows, yet still answers 0, since no division was moved.
    player_->GetSelectedUnits().RemoveUnit(b_army_);
    EXPECT_EQ(Move(Window(), 0, 0), 0);
    EXPECT_EQ(player_->GetCurrentWindow(), CTQPlayer::kUnitWindow) << "one army left: its window";
}

// Two scrolls put D3 on top. The two clicks then cover both outcomes of a rebuild: the top
// division is still in the army, or it is the one that went.
TEST_F(ReorgWindowTest, AScrolledSideKeepsItsTopDivisionWhileItStaysAndShowsItsFirstRowsOnceItWent)
{
    for (const char* name : {"D1", "D2", "D3", "D4", "D5", "D6", "D7"}) {
        Division(*a_army_, name, TroopsOf(MILITIA, 100));
    }
    Division(*b_army_, "E1", TroopsOf(MILITIA, 100));
    Show({a_army_, b_army_});
    CIWReorgSide& upper = Window().GetUpperSide();
    upper.ScrollDown();
    upper.ScrollDown();
    ASSERT_EQ(Shown(upper).front(), "D3");

    // With D3 on top, place 1 is D4.
    ClickRow(kUpper, 1);
    EXPECT_EQ(Shown(upper), (std::vector<std::string>{"D3", "D5", "D6", "D7"})) << "D4 went, D3 stays on top";
    // Place 0 is D3 itself. With its top division gone, the side starts again from the head of its
    // list, so D1 and D2 come back into view.
    ClickRow(kUpper, 0);
    EXPECT_EQ(Shown(upper), (std::vector<std::string>{"D1", "D2", "D5", "D6", "D7"})) << "the top one went";
    EXPECT_EQ(Shown(Window().GetLowerSide()), (std::vector<std::string>{"E1", "D4", "D3"}));
}

TEST_F(ReorgWindowTest, AnArmyEmptiedStaysUntilTheWindowIsLeftAndThenJoinsTheLargestThereOrIsDisbanded)
{
    Division(*a_army_, "Ash", TroopsOf(MILITIA, 100));
    Division(*b_army_, "Cedar", TroopsOf(MILITIA, 100));
    Show({a_army_, b_army_});
    // Cedar goes up to A, which leaves B without divisions.
    ClickRow(kLower, 0);
    EXPECT_EQ(b_army_->GetDivisionCount(), 0U);
    EXPECT_TRUE(Shown(Window().GetLowerSide()).empty());
    EXPECT_EQ(player_->GetCurrentWindow(), CTQPlayer::kReorgWindow);
    EXPECT_TRUE(g_requests.merges.empty()) << "nothing tidied while the window is shown";

    player_->ShowWindow(CTQPlayer::kPlainWindow, 1);
    // The pair holds the emptied army first and the army it joins second.
    EXPECT_EQ(g_requests.merges, (std::vector<std::pair<CTQID, CTQID>>{{b_army_->GetId(), a_army_->GetId()}}));
}

TEST_F(ReorgWindowTest, AnEmptiedArmyWithNoOtherThereIsDisbandedAsTheWindowIsLeft)
{
    // The move needs both armies in one place: A is emptied, then B leaves for province 2
    // before the window is left.
    Division(*a_army_, "Ash", TroopsOf(MILITIA, 100));
    Division(*b_army_, "Cedar", TroopsOf(MILITIA, 100));
    Show({a_army_, b_army_});
    // Ash goes down to B, so this time the upper army is the emptied one.
    ClickRow(kUpper, 0);
    // The province's list and the army's own province number are separate records, so both are
    // changed to keep them in agreement.
    GetProvince(1)->RemoveUnit(b_army_);
    b_army_->SetInProvince(2);
    // Discards what is queued so far, so the disband requests gathered below come from leaving the
    // window.
    TakeQueued();
    player_->ShowWindow(CTQPlayer::kPlainWindow, 1);
    EXPECT_TRUE(g_requests.merges.empty());
    std::vector<CTQID> disbanded;
    for (const auto& event : TakeQueued()) {
        // Other events may be queued too; just the disband requests are kept, and the list must
        // then hold A's id exactly once.
        if (event->GetType() == CTQEVT_REQUEST_DISBAND_UNIT) {
            disbanded.push_back(CTQUnitEvent(*event).Get(CTQUnitEventData::unit));
        }
    }
    EXPECT_EQ(disbanded, std::vector<CTQID>{a_army_->GetId()});
}

TEST_F(ReorgWindowTest, OfThreeSelectedArmiesTheFirstTwoAreShownAndTheirGridsNameTheTroopTypes)
{
    Division(*a_army_, "Ash", TroopsOf(MILITIA, 100));
    Division(*b_army_, "Cedar", TroopsOf(MILITIA, 100));
    CTQUnit& third = OwnArmy("Third host");
    Division(third, "Elm", TroopsOf(MILITIA, 100));
    Show({a_army_, b_army_, &third});
    EXPECT_EQ(Window().GetUpperSide().GetUnit(), a_army_);
    EXPECT_EQ(Window().GetLowerSide().GetUnit(), b_army_);
    // The names: A's at (x + 18, y + 12), B's ending at x + w - 16.
    const std::int32_t x = Window().GetX();
    const std::int32_t y = Window().GetY();
    // Each name is looked for in its own half of the 244 wide window: A's in the first 122
    // columns, B's in the rest, ending at x + 228.
    ExpectWhiteText(Window(), kArmyBoldFontName, "Upper host", x + 18, y + 12, TextAlign::kLeft, x, 122);
    ExpectWhiteText(Window(), kArmyBoldFontName, "Lower host", x + 244 - 16, y + 12, TextAlign::kRight, x + 122, 122);

    // A side's grid: its cells from (sx, sy - 74), rows of 20 lines.
    const struct {
        std::int32_t side;
        std::int32_t dx;
        std::int32_t dy;
        const char* text;
    } cases[] = {
        {kUpper, 100, -74, "Knights"}, {kUpper, 100, -53, "Riders"}, {kUpper, 170, -14, "Levy"},
        {kLower, 100, -74, "Knights"}, {kLower, 116, -13, "Pikemen"}, {kLower, 184, -34, "Bowmen"},
    };
    // Rows start at -74, -54, -34 and -14 from the side's top, so -53 is the second line of the
    // second row and -34 the first line of the third. Each army holds a single troop type, yet
    // several types are named: the texts belong to the cells, not to the troops present.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.side) + ": " + std::to_string(c.dx) + ", " + std::to_string(c.dy));
        const char* tooltip = Window().GetTooltip(x + c.dx, y + c.side + c.dy);
        const char* dropDown = Window().GetDropDownText(x + c.dx, y + c.side + c.dy);
        // Both pointers are checked fatally first, because building a std::string from null is
        // undefined.
        ASSERT_NE(tooltip, nullptr);
        ASSERT_NE(dropDown, nullptr);
        EXPECT_EQ(std::string(tooltip), c.text);
        EXPECT_EQ(std::string(dropDown), c.text) << "the drop-down names the type too";
    }
}

} // namespace
