/** @file CTQAILifecycleTest.cpp Tests of a computer country's king: started, detached on annexation, released at the end of a game, and told of the armies that go. */
#include "ai/CTQAI.h"

#include "ai/CAIKing.h"
#include "ai/CFront.h"
#include "military/CTQUnit.h"

#include "ComputerMapWorld.h"

#include <gtest/gtest.h>

namespace {

using ComputerKingTest = ComputerMapWorld;

TEST_F(ComputerKingTest, TheKingWaitsInactiveUntilTheGameStartsIt)
{
    ASSERT_TRUE(ai_.HasAI());
    CAIKing* king = ai_.GetAIKing();
    EXPECT_FALSE(king->IsActive());
    EXPECT_EQ(ai_.ResetAI(), 0);
    EXPECT_TRUE(king->IsActive());
    EXPECT_EQ(ai_.GetWeakestEnemy(), &rulerB_) << "the enemies are chosen with the start";
}

TEST_F(ComputerKingTest, AnArmyThatGoesLeavesTheKingsCommand)
{
    ai_.ResetAI();
    CTQUnit& army = Army(ai_, 1, {100.0F});
    CTQUnit& other = Army(ai_, 1, {100.0F});
    ASSERT_TRUE(ai_.GetAIKing()->TakeUnit(&army));
    ASSERT_TRUE(ai_.GetAIKing()->TakeUnit(&other));
    ai_.DeleteUnit(army.GetId());
    EXPECT_FALSE(ai_.GetAIKing()->GetUnitList()->Contains(&army));
    EXPECT_TRUE(ai_.GetAIKing()->GetUnitList()->Contains(&other));
    EXPECT_FALSE(ai_.GetUnits().Contains(&army));
    TakeQueued();
}

TEST_F(ComputerKingTest, AnAnnexedCountryDetachesItsKingAndItsArmiesForgetHim)
{
    ai_.ResetAI();
    CTQUnit& army = Army(ai_, 1, {100.0F});
    ai_.GetAIKing()->TakeUnit(&army);
    ASSERT_NE(army.GetAIAgent(), nullptr);
    CAIKing* king = ai_.GetAIKing();
    const CTQID kingId = king->GetId();
    ai_.DetachAI();
    EXPECT_FALSE(ai_.HasAI());
    EXPECT_EQ(ai_.GetAIKing(), nullptr);
    EXPECT_EQ(army.GetAIAgent(), nullptr);
    EXPECT_TRUE(king->GetUnitList()->IsEmpty()) << "the annexation may delete the army before the king goes";
    // The king goes with its kill event; after that a deletion touches no agent.
    bool killed = false;
    for (const auto& event : TakeQueued()) {
        if (event->GetType() == CTQEVT_KILL && event->GetReceiver() == kingId) {
            killed = true;
            // What the router does with a kill addressed to an agent.
            delete king;
        } else if (event->GetType() == CTQEVT_KILL) {
            delete FindIdentity(event->GetReceiver()); // the king's ministers
        }
    }
    EXPECT_TRUE(killed);
    ai_.DeleteUnit(army.GetId());
    ai_.ResetAI();
    EXPECT_EQ(ai_.GetAIKing(), nullptr);
    TakeQueued();
}

// The annexation deletes the armies at once, while the king's fronts live on until his
// kill event: a front that still listed an army would think over freed memory.
TEST_F(ComputerKingTest, AnAnnexedCountrysFrontLetsGoOfItsArmiesWhenTheKingIsDetached)
{
    ai_.ResetAI();
    CTQUnit& army = Army(ai_, 1, {100.0F});
    CAIKing* king = ai_.GetAIKing();
    const CTQID kingId = king->GetId();
    CFront front(king);
    ASSERT_TRUE(front.TakeUnit(&army));
    ASSERT_EQ(army.GetAIAgent(), &front);
    ai_.DetachAI();
    EXPECT_EQ(army.GetAIAgent(), nullptr);
    EXPECT_FALSE(front.GetArmies().Contains(&army));
    for (const auto& event : TakeQueued()) {
        if (event->GetType() != CTQEVT_KILL || event->GetReceiver() == front.GetId()) {
            continue;
        }
        // What the router does with a kill addressed to an agent.
        if (event->GetReceiver() == kingId) {
            delete king;
        } else {
            delete FindIdentity(event->GetReceiver()); // the king's ministers
        }
    }
}

TEST_F(ComputerKingTest, TheEndOfTheGameReleasesTheKingAtOnceAndEveryArmysAgents)
{
    ai_.ResetAI();
    CTQUnit& army = Army(ai_, 1, {100.0F});
    ai_.GetAIKing()->TakeUnit(&army);
    army.GetAgents().AddTail(ai_.GetAIKing());
    ai_.ReleaseAI();
    EXPECT_FALSE(ai_.HasAI());
    EXPECT_EQ(army.GetAIAgent(), nullptr);
    EXPECT_TRUE(army.GetAgents().IsEmpty());
    EXPECT_TRUE(TakeQueued().empty()) << "no kill waits: it is gone already";
}

} // namespace
