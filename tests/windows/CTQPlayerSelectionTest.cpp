/** @file CTQPlayerSelectionTest.cpp Tests of the local player's selection: clicks on armies, the stack they cycle through, Shift, the box, and what he may command. */
#include "PlayerWorld.h"

#include "core/ControllerTable.h"
#include "core/FullControlSwitch.h"
#include "events/ClockEvents.h"
#include "events/CTQInputEvent.h"
#include "events/EventTypes.h"
#include "events/MakeEvent.h"
#include "graphics/CSpriteWorld.h"
#include "military/CTQCombat.h"
#include "military/CTQLandCombatant.h"

#include <memory>
#include <vector>

namespace {

class SelectionTest : public PlayerWorld {
protected:
    void SetUp() override
    {
        PlayerWorld::SetUp();
        SetCountryController(kPlayerSlot, kLocalPlayerController);
    }
    void TearDown() override
    {
        SetFullControl(false);
        ResetCountryControl();
        PlayerWorld::TearDown();
    }

    std::vector<CTQUnit*> Selected() const
    {
        std::vector<CTQUnit*> units;
        for (CTQUnit* unit : player_->GetSelectedUnits()) {
            units.push_back(unit);
        }
        return units;
    }
    static std::vector<CTQUnit*> InProvince(std::int32_t id)
    {
        std::vector<CTQUnit*> units;
        for (CTQUnit* unit : GetProvince(id)->GetUnits()) {
            units.push_back(unit);
        }
        return units;
    }

    /// The mouse at the point and a left button event of the type there, through the handler.
    int Mouse(std::uint32_t type, std::int32_t x, std::int32_t y)
    {
        GetInputState().current = {x, y};
        auto event = MakeEvent<CTQInputEvent>(type, player_->GetId());
        event->Set(CTQInputEventData::x, x);
        event->Set(CTQInputEventData::y, y);
        return player_->HandleEvent(event.get());
    }
    /// A click on the map at the point as the handler has it classified and taken.
    int Click(std::int32_t x, std::int32_t y)
    {
        player_->ClassifyMapClick(x, y);
        return player_->OnUnitClick(x, y);
    }
};

TEST_F(SelectionTest, ThePlayerCommandsHisOwnArmiesAndUnderFullControlEveryArmy)
{
    CTQUnit& own = Army(*player_, 1);
    CTQUnit& foreign = Army(b_, 1);
    EXPECT_TRUE(player_->OwnsUnit(own));
    EXPECT_FALSE(player_->OwnsUnit(foreign));
    SetFullControl(true);
    EXPECT_TRUE(player_->OwnsUnit(foreign));
}

TEST_F(SelectionTest, AnArmySelectedRestartsTheThreeMarksAtTheirSecondFrameWhichTheAnimationTicksDriveWithTheStatusBars)
{
    const auto frames = [this] {
        std::vector<std::int32_t> shown;
        for (std::size_t mark = 0; mark < CTQPlayer::kSelectionMarkCount; ++mark) {
            shown.push_back(player_->GetSelectionMark(mark).GetFrame());
        }
        shown.push_back(player_->GetStatusBarSelect().GetFrame());
        return shown;
    };
    const auto ticks = [this](std::int32_t count) {
        CTQAnimTickEvent tick;
        tick.SetType(CTQEVT_TICK_ANIMATIONS);
        tick.Set(CTQAnimTickEventData::ticks, count);
        player_->HandleEvent(&tick);
    };
    // The selection's marks: frame 0 until an army is selected, then from frame 1 a frame
    // every 3 ticks; the status bar's mark, of 9 frames, a frame every 15 in its own round.
    const std::int32_t status = player_->GetStatusBarSelect().GetFrame();
    EXPECT_EQ(frames(), (std::vector<std::int32_t>{0, 0, 0, status}));
    player_->SelectUnit(Army(*player_, 1));
    EXPECT_EQ(frames(), (std::vector<std::int32_t>{1, 1, 1, status}));
    ticks(2);
    EXPECT_EQ(frames(), (std::vector<std::int32_t>{1, 1, 1, status}));
    ticks(1);
    EXPECT_EQ(frames(), (std::vector<std::int32_t>{2, 2, 2, status}));
    ticks(12);
    EXPECT_EQ(frames(), (std::vector<std::int32_t>{6, 6, 6, (status + 1) % 9}));
}

TEST_F(SelectionTest, ClicksOnTheSelectedArmysStackCycleItsOwnArmiesAndLeaveTheStackInOrder)
{
    CTQUnit& first = Army(*player_, 1);
    CTQUnit& foreign = Army(b_, 1);
    CTQUnit& second = Army(*player_, 1);
    CTQUnit& third = Army(*player_, 1);
    // The stack as the map shows it, the player's armies at its head.
    const std::vector<CTQUnit*> stack = InProvince(1);
    ASSERT_EQ(stack, (std::vector<CTQUnit*>{&third, &second, &first, &foreign}));
    PlaceBar(third, 500, 300);

    ASSERT_EQ(Click(500, 300), 3);
    EXPECT_EQ(Selected(), std::vector<CTQUnit*>{&third});
    EXPECT_EQ(PlayedSounds(), std::vector<int>{35});
    EXPECT_EQ(player_->GetCurrentWindow(), 6U);
    // The next own army down the stack each time, round to the top again, wherever in
    // the stack the click lands; the foreign one never.
    PlaceBar(third, 0, 0);
    PlaceBar(second, 500, 300);
    for (CTQUnit* next : {&second, &first, &third, &second}) {
        EXPECT_EQ(Click(500, 300), 3);
        EXPECT_EQ(Selected(), std::vector<CTQUnit*>{next});
        EXPECT_EQ(InProvince(1), stack) << "the stack's order is the same on every machine";
    }
    EXPECT_FALSE(foreign.IsSelected());
}

TEST_F(SelectionTest, WithShiftAClickDeselectsASelectedArmyAndARefusedOneChangesNothing)
{
    CTQUnit& mine = Army(*player_, 1);
    CTQUnit& other = Army(*player_, 2);
    CTQUnit& foreign = Army(b_, 3);
    player_->SelectUnit(mine);
    player_->SelectUnit(other);
    GetInputState().shiftHeld = true;
    EXPECT_EQ(player_->OnUnitClick(400, 300), 3) << "no army found yet";
    EXPECT_EQ(Selected(), (std::vector<CTQUnit*>{&mine, &other}));

    // A press on the map arms a box; the click on an army disarms it.
    PlaceBar(other, 400, 300);
    Mouse(CTQEVT_MOUSELBDOWN, 400, 300);
    ASSERT_TRUE(player_->IsDragging());
    EXPECT_EQ(Click(400, 300), 3);
    EXPECT_FALSE(player_->IsDragging());
    EXPECT_EQ(Selected(), std::vector<CTQUnit*>{&mine});
    EXPECT_EQ(player_->GetCurrentWindow(), 6U);

    // The foreign army stands where the player sees it: a click finds it, the selection
    // refuses it, and the click is taken all the same.
    GetProvince(3)->SetVisible(1);
    PlaceBar(foreign, 600, 300);
    EXPECT_EQ(player_->ClassifyMapClick(600, 300), 4);
    EXPECT_EQ(player_->OnUnitClick(600, 300), 3);
    EXPECT_EQ(Selected(), std::vector<CTQUnit*>{&mine});

    // A click on an army not yet selected adds it.
    PlaceBar(other, 400, 300);
    EXPECT_EQ(Click(400, 300), 3);
    EXPECT_EQ(Selected(), (std::vector<CTQUnit*>{&mine, &other}));
    EXPECT_EQ(player_->GetCurrentWindow(), 7U);
}

TEST_F(SelectionTest, AShiftBoxAddsWhatItMeetsOnceAndABoxWithoutShiftStartsAfresh)
{
    CTQUnit& before = Army(*player_, 1);
    CTQUnit& inside = Army(*player_, 2);
    CTQUnit& outside = Army(*player_, 3);
    CTQUnit& foreign = Army(b_, 2);
    PlaceBar(before, 420, 320);
    PlaceBar(inside, 460, 360);
    PlaceBar(outside, 700, 600);
    PlaceBar(foreign, 440, 340);
    player_->SelectUnit(before);

    // Dragged from the lower right to the upper left: the box is put in order.
    GetInputState().shiftHeld = true;
    Mouse(CTQEVT_MOUSELBDOWN, 500, 400);
    EXPECT_TRUE(player_->IsDragging());
    Mouse(CTQEVT_MOUSELBUP, 400, 300);
    EXPECT_EQ(Selected(), (std::vector<CTQUnit*>{&before, &inside}));
    EXPECT_FALSE(player_->IsDragging());
    EXPECT_EQ(PlayedSounds(), std::vector<int>{35});
    EXPECT_EQ(player_->GetCurrentWindow(), 7U);

    GetInputState().shiftHeld = false;
    Mouse(CTQEVT_MOUSELBDOWN, 450, 350);
    Mouse(CTQEVT_MOUSELBUP, 480, 380);
    EXPECT_EQ(Selected(), std::vector<CTQUnit*>{&inside});
    EXPECT_EQ(player_->GetCurrentWindow(), 6U);
    EXPECT_FALSE(outside.IsSelected());
}

TEST_F(SelectionTest, ADeselectedArmyLeavesTheSelectionAndTheWindowFollows)
{
    CTQUnit& first = Army(*player_, 1);
    CTQUnit& second = Army(*player_, 2);
    player_->SelectUnit(first);
    player_->SelectUnit(second);
    player_->DeselectUnit(second);
    EXPECT_EQ(Selected(), std::vector<CTQUnit*>{&first});
    EXPECT_EQ(player_->GetCurrentWindow(), 6U);
    EXPECT_FALSE(second.IsSelected());
    player_->DeselectUnit(first);
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(player_->GetCurrentWindow(), 0U);
}

TEST_F(SelectionTest, AnArmyInBattleShowsTheBattleWhileBothSidesStandAndThenLeavesTheWindowBe)
{
    CTQUnit& own = Army(*player_, 1);
    CTQUnit& foe = Army(b_, 1);
    CTQCombat combat(*GetProvince(1), NewDynamicId(), std::make_unique<CTQLandCombatant>(true),
                     std::make_unique<CTQLandCombatant>(false));
    combat.JoinAttackers(&own);
    combat.JoinDefenders(&foe);
    player_->SelectUnit(own);
    player_->ShowWindowForSelection(1);
    EXPECT_EQ(player_->GetCurrentWindow(), 4U);

    // The foe has left the field, the battle is not over yet: the army's window, which
    // keeps the selection, stays.
    player_->ShowWindow(6, 1);
    combat.GetDefender().GetUnits().RemoveAll();
    player_->ShowWindowForSelection(1);
    EXPECT_EQ(player_->GetCurrentWindow(), 6U);
    combat.GetAttacker().GetUnits().RemoveAll();
    own.LeaveCombat(combat.GetId());
    foe.LeaveCombat(combat.GetId());
}

} // namespace
