/** @file CAIArchitectTest.cpp Tests of the architect: when it is free to build, and the sub-agents it gives up for its country's pairs. */
#include "ai/CAIArchitect.h"

#include "KingWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace {

class ArchitectTest : public KingWorld {
protected:
    void SetUp() override
    {
        KingWorld::SetUp();
        architect_ = std::make_unique<CAIArchitect>(&a_, king_.get());
        architect_->Attach(king_.get());
        architect_->Start();
    }
    void TearDown() override
    {
        architect_.reset();
        KingWorld::TearDown();
    }

    /// A sub-agent of the architect.
    NotingAgent& Peon(const std::string& name)
    {
        NotingAgent& peon = Agent(name, false, architect_.get());
        architect_->AddPeon(&peon);
        return peon;
    }

    std::unique_ptr<CAIArchitect> architect_;
};

TEST_F(ArchitectTest, ItIsFreeToBuildAtPeaceAndThinksOnlyWhenAsked)
{
    EXPECT_TRUE(architect_->IsActive());
    architect_->Think(0);
    architect_->OnCountryPairEvent(&a_, &b_);
    EXPECT_TRUE(Waiting(CTQEVT_AI_TICK).empty()) << "it schedules no think of its own";
    EXPECT_TRUE(architect_->CanBuild());
    a_.SetAtWar(true);
    EXPECT_FALSE(architect_->CanBuild());
    a_.SetAtWar(false);
    // Without a sub-agent a pair of its country changes nothing.
    architect_->OnCountryPairEvent2(&a_, &b_);
    EXPECT_TRUE(architect_->GetPeons().IsEmpty());
    EXPECT_TRUE(architect_->CanBuild());
}

TEST_F(ArchitectTest, ASubAgentKeepsItFromBuildingUntilAPairOfItsCountryCancelsThemAll)
{
    NotingAgent& first = Peon("first");
    NotingAgent& second = Peon("second");
    EXPECT_FALSE(architect_->CanBuild());

    architect_->OnCountryPairEvent2(&b_, &c_);
    EXPECT_EQ(architect_->GetPeons().GetCount(), 2U) << "another pair leaves them";

    architect_->OnCountryPairEvent2(&b_, &a_);
    EXPECT_TRUE(architect_->GetPeons().IsEmpty());
    EXPECT_TRUE(first.IsCanceled());
    EXPECT_TRUE(second.IsCanceled());
    EXPECT_TRUE(architect_->CanBuild());
    const std::vector<std::int32_t> kills = QueuedKills();
    EXPECT_NE(std::find(kills.begin(), kills.end(), first.GetId().number), kills.end());
    EXPECT_NE(std::find(kills.begin(), kills.end(), second.GetId().number), kills.end());

    // A sub-agent that finishes is let go as well.
    NotingAgent& third = Peon("third");
    third.Finish();
    EXPECT_TRUE(architect_->GetPeons().IsEmpty());
    ClearQueued();
}

} // namespace
