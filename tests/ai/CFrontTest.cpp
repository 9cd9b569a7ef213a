/** @file CFrontTest.cpp Tests of fronts: their think, the assessment of strengths and targets, army balancing, panic, the capital guard, their records and their life. */
#include "ai/CFront.h"

#include "FrontWorld.h"
#include "SeedNextDraw.h"
#include "data/DebugLog.h"
#include "events/SystemReceivers.h"
#include "world/AreaBuild.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using FrontTest = FrontWorld;

// Takes the date by value, so the caller's date stays put while the copy moves on by the given
// number of days.
CDate Tomorrow(CDate date, int days = 1)
{
    date.AddDays(days);
    return date;
}

TEST_F(FrontTest, AFrontWithoutProvincesOnlyAsksForItsNextThinkInADayWhileItMayFaceAHumanElseInOneOrTwo)
{
    CFront empty(ourKing_.get());
    empty.Attach(ourKing_.get());
    empty.Start();
    // Start may have queued a think of its own. With the scheduler emptied here, the ticks found
    // below are those that Think asked for.
    GetScheduler()->Clear();
    struct Case {
        bool assessed; ///< the assessment clears the flag of a human enemy
        int draw;      ///< rand() % 2
        int days;
    };
    // The order of the cases matters: one front serves all three, and Assess, once called, has
    // cleared the flag of a human enemy. The unassessed case comes first and draws a 1, which
    // would mean two days later on, yet gets one day.
    for (const Case c : {Case{false, 1, 1}, Case{true, 0, 1}, Case{true, 1, 2}}) {
        if (c.assessed) {
            empty.Assess();
        }
        SeedNextDraw(2, c.draw);
        empty.Think(0);
        EXPECT_EQ(TicksOf(empty), std::vector<CDate>{Tomorrow(today_, c.days)}) << c.assessed << " " << c.draw;
        // An empty front returns before the think proper, so the count of thinks stays at 0
        // however often it is called.
        EXPECT_EQ(empty.GetThinkCount(), 0);
        EXPECT_FALSE(empty.IsBusy());
    }
}

TEST_F(FrontTest, TheAssessmentWeighsEachProvinceAndMakesOneTargetPerHostileNeighbour)
{
    CTQUnit& in3 = FrontHost(3, 3);
    CTQUnit& in4 = FrontHost(4, 1);
    CTQUnit& in5 = FrontHost(5, 2);
    CTQUnit& at2 = Host(enemy_, 2, 2);
    CTQUnit& at6 = Host(enemy_, 6, 4);
    Host(enemy_, 4, 1); // inside the front: counted, but no target
    front_->Assess();

    std::vector<std::int32_t> targets;
    for (const CFrontProvince* target : front_->GetTargets()) {
        targets.push_back(target->provinceId);
    }
    EXPECT_EQ(targets, (std::vector<std::int32_t>{2, 6}));
    // The army of one division in province 4 enters this count, 7 in all, although its province is
    // no target and its strength is missing from the hostile strength below.
    EXPECT_EQ(front_->GetHostileDivisions(), 2 + 4 + 1);
    // In a target's record the word own refers to the province recorded: its ownArmies are the
    // enemy's armies standing there.
    EXPECT_TRUE(Target(2).ownArmies.Contains(&at2));
    EXPECT_TRUE(Target(6).ownArmies.Contains(&at6));
    // Strength is booked to the front province that the enemy borders: 2 weighs on 3 and 6 on 5.
    // Province 4 lies between the two and borders no hostile province, so it stays at 0.
    EXPECT_FLOAT_EQ(front_->FindProvince(3)->hostileStrength, at2.GetStrength());
    EXPECT_FLOAT_EQ(front_->FindProvince(4)->hostileStrength, 0.0F);
    EXPECT_FLOAT_EQ(front_->FindProvince(5)->hostileStrength, at6.GetStrength());
    EXPECT_FLOAT_EQ(front_->GetHostileStrength(), at2.GetStrength() + at6.GetStrength());
    EXPECT_FLOAT_EQ(front_->GetOwnStrength(), in3.GetStrength() + in4.GetStrength() + in5.GetStrength());
    EXPECT_TRUE(front_->FindProvince(4)->ownArmies.Contains(&in4));
    // The enemy is a computer: nothing says a human faces the front.
    EXPECT_FALSE(front_->FacesHuman());
    // Changing the country alone does not reach the front. The flag is worked out by the
    // assessment, which therefore has to run again.
    enemy_.computer = false;
    front_->Assess();
    EXPECT_TRUE(front_->FacesHuman());
}

TEST_F(FrontTest, AnArmyThatMustCrossARiverStrikesWithSixTenthsOfItsStrength)
{
    // The third argument puts a river on the link between 11 and 12; the link between 11 and 13
    // has none.
    Link(11, 12, 1);
    Link(11, 13);
    CTQUnit& acrossRiver = Host(enemy_, 12, 1);
    CTQUnit& overLand = Host(enemy_, 13, 1);
    CTQUnit& arrived = Host(enemy_, 12, 1);
    // This army already stands in 11 but keeps 12 as the province it came from, so the river still
    // counts against it. The assertion below guards that precondition, without which the last term
    // of the sum would test nothing.
    arrived.Arrive(11);
    arrived.SetInProvince(11);
    ASSERT_EQ(arrived.GetPreviousProvince(), 12U);
    CFrontProvince record(11);
    for (CTQUnit* army : {&acrossRiver, &overLand, &arrived}) {
        record.engagedArmies.AddTail(army);
    }
    // One strength serves for all three armies, since each is a single division of the same enemy.
    // The sum comes to 2.2 times s.
    const float s = overLand.GetStrength();
    EXPECT_FLOAT_EQ(record.GetHostileStrength(), 0.6F * s + s + 0.6F * s);
}

TEST_F(FrontTest, IdleArmiesAreSplitSoThatEveryProvinceCanHoldOne)
{
    struct Case {
        const char* name;
        std::int32_t divisions; ///< of the army in 3
        bool fillOthers;        ///< a one-division army in 4 and in 5 as well
        std::vector<std::uint32_t> in3;
    };
    // With 4 and 5 held, the six divisions in 3 split into 5 and 1. With 4 and 5 empty, the two
    // divisions split into 1 and 1, which is as far as they go although three provinces want an
    // army.
    const std::vector<Case> cases = {
        {"six divisions, armies enough", 6, true, {5, 1}},
        {"two divisions, too few armies", 2, false, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already set up one world before the body runs, so each case tears down
        // the current one first. The last world is left to the framework.
        TearDown();
        SetUp();
        FrontHost(3, c.divisions);
        if (c.fillOthers) {
            FrontHost(4, 1);
            FrontHost(5, 1);
        }
        front_->Assess();
        EXPECT_EQ(DivisionsIn(3), c.in3);
    }
}

TEST_F(FrontTest, APanicFromTheFifthThinkAsksTheKingForAQuarterOfTheFrontsDivisionsOnceItLasts)
{
    // Fifteen enemy divisions face the front; the king's hand-out draws on six spare
    // one-division armies in 4, in the front's land area.
    struct Case {
        const char* name;
        bool human;                 ///< the enemy is played by a human
        std::vector<std::int32_t> own; ///< the front's armies in 3, 4 and 5
        bool twoMoreProvinces;      ///< the front holds 7 and 8 as well
        int thinks;
        std::uint32_t handedOut;
        bool noted;
    };
    // The front's 4 + 3 + 3 divisions make 10, a quarter is 2.5, and rounding gives 3 spare armies
    // of one division. Without divisions the front asks for one a province: 3, 4, 5, 7 and 8 make
    // 5.
    const std::vector<Case> cases = {
        {"four thinks", false, {4, 3, 3}, false, 4, 0, false},
        {"the fifth notes it", false, {4, 3, 3}, false, 5, 0, true},
        {"the sixth asks round(2.5)", false, {4, 3, 3}, false, 6, 3, false},
        {"a human enemy: the fifth asks", true, {4, 3, 3}, false, 5, 3, false},
        {"no divisions: one a province", false, {}, true, 6, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        enemy_.computer = !c.human;
        us_.SetCapitalId(4);
        if (c.twoMoreProvinces) {
            for (const std::int32_t id : {7, 8}) {
                Owned(id, &us_);
                front_->AddProvince(*GetProvince(id));
            }
        }
        for (std::size_t i = 0; i < c.own.size(); ++i) {
            FrontHost(static_cast<std::uint32_t>(3 + i), c.own[i]);
        }
        for (const std::uint32_t at : {2U, 2U, 6U}) {
            Host(enemy_, at, 5, 1000.0F);
        }
        std::vector<CTQUnit*> spares;
        // Host, unlike FrontHost, leaves the army outside the front's command, so a spare whose
        // agent is the front afterwards must have been handed out by the king.
        for (int i = 0; i < 6; ++i) {
            spares.push_back(&Host(us_, 4, 1));
        }
        BuildAreas();
        front_->Start();
        for (int think = 0; think < c.thinks; ++think) {
            front_->Think(0);
        }
        std::uint32_t handed = 0;
        for (const CTQUnit* spare : spares) {
            handed += spare->GetAIAgent() == front_.get() ? 1U : 0U;
        }
        EXPECT_EQ(handed, c.handedOut);
        // The note bridges two thinks: against a computer the fifth sets it, and the sixth asks
        // the king and leaves it cleared. Against a human the fifth asks at once and no note
        // remains.
        EXPECT_EQ(front_->IsPanicNoted(), c.noted);
        DeleteAllAreas();
    }
}

TEST_F(FrontTest, TheCapitalIsGuardedByOneArmyAtATime)
{
    us_.SetCapitalId(4);
    CTQUnit& east = FrontHost(5, 1);
    CTQUnit& west = FrontHost(3, 1);
    front_->Assess();
    // The second assessment runs while the first guard is still on its way to 4. It must count
    // that army as the guard and leave the other where it is, so exactly one of the two moves.
    front_->Assess();
    EXPECT_NE(west.IsMoving(), east.IsMoving());
    const CTQUnit& guard = west.IsMoving() ? west : east;
    EXPECT_EQ(guard.GetDestinationId(), 4U);
}

TEST_F(FrontTest, TheFrontSparesAnArmyFromOutsideItsProvincesFirstThenTheStrongestOfTwoStandingTogether)
{
    struct Case {
        const char* name;
        std::vector<std::int32_t> in4; ///< divisions of the armies in 4, ours unless foreign
        std::int32_t foreignIn4;       ///< divisions of an ally's army in 4 under the front, 0 for none
        bool outside;                  ///< an army of ours in 8, outside the front
        std::int32_t picked;           ///< the divisions of the army picked; 0 for none
        bool pickedOutside;
    };
    // Strength decides only among equals: an ally's single division goes before our three, and the
    // single division in 8 goes before the three in 4. An army alone in its province is kept,
    // since releasing it would leave the province empty.
    const std::vector<Case> cases = {
        {"alone in its province", {3}, 0, false, 0, false},
        {"the stronger of two", {1, 3}, 0, false, 3, false},
        {"an ally's before ours", {3}, 1, false, 1, false},
        {"outside the front first", {1, 3}, 0, true, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        for (const std::int32_t divisions : c.in4) {
            FrontHost(4, divisions);
        }
        if (c.foreignIn4 > 0) {
            front_->TakeUnit(&Host(c_, 4, c.foreignIn4));
        }
        if (c.outside) {
            FrontHost(8, 1);
        }
        const CTQUnit* picked = front_->PickArmyToRelease();
        ASSERT_EQ(picked != nullptr, c.picked != 0);
        if (picked != nullptr) {
            EXPECT_EQ(static_cast<std::int32_t>(picked->GetDivisionCount()), c.picked);
            EXPECT_EQ(picked->GetProvinceId() == 8U, c.pickedOutside);
        }
    }
}

TEST_F(FrontTest, EachThinkWritesItsLineToTheDebugFileWhenTheDebugFlagIsSet)
{
    GetSystemReceivers().debugFlag = [] { return true; };
    front_->Think(0);
    // The receivers are shared by the whole program, so the flag is taken back here. The second
    // think then shows that nothing is written without it, as the file holds a single line.
    GetSystemReceivers().debugFlag = nullptr;
    front_->Think(0);
    // The file is closed before it is read, so that the written line is sure to be in it.
    CloseSaveDebug();
    EXPECT_EQ(folder_.Read("savedebug.txt"), " - ai_front\n");
}

TEST_F(FrontTest, AThinkNamesEachArmyAfterItsCommanderAndTheNameOutlastsHim)
{
    // A save names an army that has lost its commander by the name it last had: the
    // front's think is one of the moments that name is taken.
    rulerUs_.SetName("Odo");
    CTQUnit& army = FrontHost(4, 1);
    // A known name to start from: finding "Odo" at the end proves that the think renamed the army.
    army.SetName("unnamed");
    army.GetHead()->data->SetCommander(&rulerUs_);
    front_->Start();
    front_->Think(0);
    army.GetHead()->data->SetCommander(nullptr);
    EXPECT_NE(std::string(army.GetName()).find("Odo"), std::string::npos) << army.GetName();
}

TEST_F(FrontTest, TheProvinceNamesOfALongFrontAreJoinedInTheirOrder)
{
    std::string expected;
    // Fifteen names of 17 or 18 characters and their separators run to 280 characters, before the
    // three provinces the front already holds are added.
    for (std::int32_t id = 6; id <= 20; ++id) {
        GetProvince(id)->SetName(("Province number " + std::to_string(id)).c_str());
        front_->AddProvince(*GetProvince(id));
    }
    // The expected text follows the front's own order of records, so by itself it would accept any
    // order. The search for 6 directly before 7 below ties that order to the one in which the
    // provinces were added.
    for (const CFrontProvince* record : *front_) {
        expected += (expected.empty() ? "" : "-") + std::string(GetProvince(record->provinceId)->GetName());
    }
    const std::string names = front_->GetProvinceNames();
    EXPECT_EQ(names, expected);
    EXPECT_NE(names.find("Province number 6-Province number 7-"), std::string::npos);
}

TEST_F(FrontTest, JoiningTakesTheOtherFrontsProvincesAndArmiesAndStoppingFreesThem)
{
    CFront other(ourKing_.get());
    other.Attach(ourKing_.get());
    other.Start();
    other.AddProvince(*GetProvince(7));
    CTQUnit& army = Host(us_, 7, 1);
    other.TakeUnit(&army);
    front_->Join(&other);
    EXPECT_EQ(GetProvince(7)->GetFront(), front_.get());
    EXPECT_NE(front_->FindProvince(7), nullptr);
    EXPECT_TRUE(other.IsEmpty());
    EXPECT_TRUE(other.IsCanceled());
    EXPECT_EQ(army.GetAIAgent(), front_.get());
    EXPECT_TRUE(front_->GetArmies().Contains(&army));

    // Stopping has to free province 7 as well, which came from the other front, and not just the
    // three the fixture gave this one.
    front_->Stop();
    EXPECT_TRUE(front_->IsEmpty());
    for (const std::int32_t id : {3, 4, 5, 7}) {
        EXPECT_EQ(GetProvince(id)->GetFront(), nullptr) << id;
    }
    EXPECT_FALSE(front_->IsActive());
}

} // namespace
