/** @file CAIGarrisonMinisterTest.cpp Tests of the garrison minister: its start and think, the armies it takes and hands back, and the army it offers for a province. */
#include "ai/CAIGarrisonMinister.h"

#include "CAIGarrisonWorld.h"
#include "data/DebugLog.h"
#include "events/SystemReceivers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// A garrison minister of country a's king; the capital is province 6, and provinces lie
/// 1.005 hundred map pixels apart for each step of their id.
class GarrisonTest : public GarrisonWorld {
protected:
    void SetUp() override
    {
        GarrisonWorld::SetUp();
        a_.SetCapitalId(6);
    }

    /// An army of the owner in the province, commanded by the minister.
    CTQUnit& Garrisoned(CTQCountry* owner, std::uint32_t province)
    {
        CTQUnit& unit = Listed(owner, province);
        garrison_->TakeUnit(&unit);
        return unit;
    }
};

TEST_F(GarrisonTest, ItIsADefendPlanOfPriority100ThatThinksEveryFourToSixDays)
{
    CAIGarrisonMinister fresh(king_.get());
    fresh.Attach(king_.get());
    SeedNextDraw(3, 2);
    fresh.Start();
    EXPECT_EQ(fresh.GetPriority(), 100.0F);
    EXPECT_EQ(std::string(fresh.GetName()), "_CAI_PLAN_DEFEND_");
    ASSERT_EQ(Waiting(CTQEVT_AI_TICK).size(), 1U);
    EXPECT_EQ(Waiting(CTQEVT_AI_TICK)[0]->GetDate(), DaysAfter(today_, 3));
    ClearQueued();

    GetSystemReceivers().debugFlag = [] { return true; };
    SeedNextDraw(3, 0);
    fresh.Think(0);
    GetSystemReceivers().debugFlag = nullptr;
    EXPECT_EQ(Waiting(CTQEVT_AI_TICK)[0]->GetDate(), DaysAfter(today_, 4));
    CloseSaveDebug();
    EXPECT_EQ(folder_.Read("savedebug.txt"), " - ai_garrison\n");
    ClearQueued();
}

TEST_F(GarrisonTest, TheNearestIdleArmyIsOfferedForeignersAndTheCapitalsGuardCountingFurther)
{
    // Province 5 asks.
    CTQUnit& near = Garrisoned(&a_, 7);
    CTQUnit& foreign = Garrisoned(&c_, 4);
    EXPECT_EQ(garrison_->FindNearestArmy(5), &near) << "2.01 beats 1.005 + 20";
    garrison_->DropUnit(&near);
    EXPECT_EQ(garrison_->FindNearestArmy(5), &foreign);
    garrison_->DropUnit(&foreign);

    // The capital's guard is offered only while a second army stands there, and counts 10 further.
    CTQUnit& guard = Garrisoned(&a_, 6);
    EXPECT_EQ(garrison_->FindNearestArmy(5), nullptr);
    CTQUnit& visitor = Listed(&b_, 6);
    EXPECT_EQ(garrison_->FindNearestArmy(5), &guard);
    CTQUnit& other = Garrisoned(&a_, 9);
    EXPECT_EQ(garrison_->FindNearestArmy(5), &other) << "4.02 beats 1.005 + 10";
    garrison_->DropUnit(&other);
    Order(visitor, 4);
    ASSERT_TRUE(visitor.IsMoving());
    EXPECT_EQ(garrison_->FindNearestArmy(5), nullptr) << "a marching army does not stand guard";

    // Marching armies and armies in an occupied province are never offered.
    garrison_->DropUnit(&guard);
    CTQUnit& marching = Garrisoned(&a_, 8);
    Order(marching, 10);
    EXPECT_EQ(garrison_->FindNearestArmy(5), nullptr);
    CTQUnit& besieged = Garrisoned(&a_, 3);
    GetProvince(3)->SetOccupied(0.5F);
    EXPECT_EQ(garrison_->FindNearestArmy(5), nullptr);
    GetProvince(3)->SetOccupied(0.0F);
    EXPECT_EQ(garrison_->FindNearestArmy(5), &besieged);
}

TEST_F(GarrisonTest, ItTakesAnArmyOnceAndHandsItsArmiesBackToTheKing)
{
    king_->Start();
    ClearQueued();
    CTQUnit& home = Garrisoned(&a_, 6);
    CTQUnit& away = Garrisoned(&a_, 9);
    EXPECT_TRUE(garrison_->TakeUnit(&away));
    EXPECT_EQ(garrison_->GetArmies().GetCount(), 2U) << "an army it commands is listed once";
    EXPECT_EQ(garrison_->GetArmies().GetHead()->data, &away) << "it is not moved to the head again";
    // Taken in the order they came, the latest first.
    garrison_->ReleaseArmies(true);
    EXPECT_EQ(home.GetAIAgent(), garrison_.get()) << "the capital keeps its garrison";
    EXPECT_EQ(away.GetAIAgent(), king_.get());
    garrison_->ReleaseArmies(false);
    EXPECT_EQ(home.GetAIAgent(), king_.get());
    EXPECT_TRUE(garrison_->GetArmies().IsEmpty());
    ClearQueued();
}

} // namespace
