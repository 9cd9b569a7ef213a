/** @file CTQAIPeaceTest.cpp Tests of a computer country's answer to peace: a war that never got under way ends in a draw, a war fought is weighed by its score and strengths, and the road of such a draw through a running game. */
#include "ai/AINotices.h"
#include "ai/CAIStats.h"
#include "ai/CTQAI.h"

#include "core/CSimpleScore.h"
#include "core/TagTable.h"
#include "countries/AvailableStrength.h"
#include "countries/CSueForPeaceRequest.h"
#include "countries/CountryClasses.h"
#include "countries/CountryTable.h"
#include "countries/GlobalWarList.h"
#include "events/CScheduler.h"
#include "game/CTQGame.h"
#include "game/HeadlessSteps.h"
#include "military/CBattleResult.h"
#include "military/CPeaceOffer.h"
#include "military/CWar.h"
#include "realm/CAttributeTuple.h"
#include "realm/CCharacter.h"

#include "ComputerWorld.h"
#include "support/AISubscribers.h"
#include "support/DemoGameFiles.h"
#include "support/GameWorld.h"
#include "support/SmallComputerGame.h"
#include "support/TestWars.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

/// The sender (5) attacks the computer country (6); the sender's ruler has 10000 gold,
/// so a total victory would bring the computer 20 points (10000 / 500).
class PeaceAnswerTest : public ComputerWorld {
protected:
    void SetUp() override
    {
        ComputerWorld::SetUp();
        war_ = std::make_unique<CWar>(sender_->GetRuler()->GetId(), computer_->GetRuler()->GetId());
        war_->AssignNewId();
        sender_->SetAtWarWith(kComputer, true);
        computer_->SetAtWarWith(kSender, true);
        sender_->GetRuler()->AddScore(CSimpleScore(10000.0F, 0.0F, 0.0F));
    }
    void TearDown() override
    {
        SetAvailableStrengthQuery(nullptr);
        war_.reset();
        ComputerWorld::TearDown();
    }

    /// The computer's one answer to the sender's terms: 1 yes, 0 no.
    std::int32_t AnswerTo(float gold)
    {
        CPeaceOffer offer(war_.get(), sender_->GetRuler(), computer_->GetRuler());
        offer.SetMoney(CSimpleScore(gold, 0.0F, 0.0F));
        CSueForPeaceRequest request(kSender, kComputer, offer);
        GetScheduler()->Clear();
        computer_->AnswerSueForPeaceRequest(request);
        const auto answers = Answers();
        EXPECT_EQ(answers.size(), 1U);
        return answers.empty() ? -1 : answers[0].second;
    }

    std::unique_ptr<CWar> war_;
};

TEST_F(PeaceAnswerTest, ADrawEndsAWarNeverFoughtWhileAWarFoughtIsWeighedByItsScoreAndStrengths)
{
    struct Case {
        const char* name;
        bool battle;            ///< one battle the attacker won, the defender losing 1500: score +3
        float senderStrength;   ///< available strengths
        float computerStrength;
        float gold;             ///< paid by the computer to the sender; 500 is a point
        std::int32_t answer;
    };
    const Case cases[] = {
        // Not under way: nothing to win, and a total victory can never be claimed.
        {"a draw in a war never fought", false, 0.0F, 0.0F, 0.0F, 1},
        {"a point of gold asked in a war never fought", false, 0.0F, 0.0F, 500.0F, 0},
        // Under way: the computer's score is -3.
        {"a draw from a sender no stronger: -3 not below -9", true, 0.0F, 0.0F, 0.0F, 0},
        {"a draw from a sender stronger by 2: -3 below 9", true, 2.0F, 0.0F, 0.0F, 1},
        {"a draw from a sender stronger by exactly 1", true, 1.0F, 0.0F, 0.0F, 0},
        {"12 points paid by the computer to a sender stronger by 2: -3 + 12 not below 9", true, 2.0F, 0.0F,
         6000.0F, 0},
        {"11.99 points paid to a sender stronger by 2: below 9", true, 2.0F, 0.0F, 5995.0F, 1},
        {"10 points paid to the computer: -3 - 10 below -9", true, 0.0F, 0.0F, -5000.0F, 1},
        {"the same to a computer stronger by 500", true, 0.0F, 500.0F, -5000.0F, 0},
        {"20 points paid, a whole total victory", true, 0.0F, 500.0F, -10000.0F, 1},
        {"19 points paid", true, 0.0F, 500.0F, -9500.0F, 0},
        // The total victory's 20 points less a hundredth.
        {"19.995 points paid", true, 0.0F, 500.0F, -9997.5F, 1},
        {"19.98 points paid", true, 0.0F, 500.0F, -9990.0F, 0},
    };
    static float strengths[2] = {};
    SetAvailableStrengthQuery([](std::int32_t slot) {
        return slot == kSender ? strengths[0] : slot == kComputer ? strengths[1] : 0.0F;
    });
    for (const Case& c : cases) {
        war_ = std::make_unique<CWar>(sender_->GetRuler()->GetId(), computer_->GetRuler()->GetId());
        war_->AssignNewId();
        if (c.battle) {
            CBattleResult battle;
            battle.aggressorIsAttacker = 1;
            battle.attackerWon = 1;
            battle.defenderLosses.SetCount(PIKEMEN, 1500);
            AddBattle(*war_, battle);
        }
        strengths[0] = c.senderStrength;
        strengths[1] = c.computerStrength;
        EXPECT_EQ(AnswerTo(c.gold), c.answer) << c.name;
    }

    // A war with no battle of its own is under way for the computer when its liege fights
    // the sender in a war that is: the draw is weighed, and the sender's gold refuses it.
    strengths[0] = 0.0F;
    strengths[1] = 0.0F;
    war_ = std::make_unique<CWar>(sender_->GetRuler()->GetId(), computer_->GetRuler()->GetId());
    war_->AssignNewId();
    CTQCountry& liege = Place(7);
    computer_->GetRuler()->SetLiege(liege.GetRuler());
    CList<CWar*> wars;
    SetGlobalWarList(&wars);
    AddBattle(*ListedWar(wars, 999, sender_->GetRuler(), liege.GetRuler()));
    ASSERT_TRUE(war_->IsUnderway(computer_->GetRuler()));
    ASSERT_FALSE(war_->IsUnderway(sender_->GetRuler()));
    EXPECT_EQ(AnswerTo(0.0F), 0);
    SetGlobalWarList(nullptr);
    DeleteWars(wars);
}

/// The small demo scenario, every country the computer's: ALEP at war with POLA.
using PeaceRoadTest = SmallComputerGame;

TEST_F(PeaceRoadTest, ADrawOfAWarNeverFoughtIsAcceptedAgainstARichEnemyAndLeavesATruce)
{
    CTQAI* alep = Computer("ALEP");
    CTQAI* pola = Computer("POLA");
    ASSERT_NE(alep, nullptr);
    ASSERT_NE(pola, nullptr);
    ASSERT_EQ(alep->GetWars().GetCount(), 1U);
    CWar* war = alep->GetWars().GetHead()->data;
    ASSERT_FALSE(war->IsUnderway(alep->GetRuler()));
    ASSERT_FALSE(war->IsUnderway(pola->GetRuler()));
    // Rich enough that a total victory would bring POLA more than the draw's nothing.
    alep->GetRuler()->AddScore(CSimpleScore(5000.0F, 0.0F, 0.0F));
    ASSERT_GT(war->GetTotalVictoryValue(pola->GetRuler()), 0.01F);
    const std::uint32_t yes = GetAIStats().answeredYes[CAIStats::kPeace];
    // A ruler of diplomacy 100 answers on the first day: before the armies can meet.
    pola->GetRuler()->SetBaseAttributes(CAttributeTuple(0.0F, 100.0F, 0.0F, 0.0F, 0.0F, 0.0F));

    ASSERT_TRUE(war->OfferPeaceDraw(alep->GetRuler()));
    GetScheduler()->ExecuteDue();
    const std::int32_t polaSlot = pola->GetId().number;
    for (int day = 0; day < 3 && alep->IsAtWarWith(polaSlot); ++day) {
        StepOneDay(*game_);
    }
    EXPECT_EQ(GetAIStats().answeredYes[CAIStats::kPeace], yes + 1);
    EXPECT_FALSE(alep->IsAtWarWith(polaSlot));
    EXPECT_FALSE(pola->IsAtWarWith(alep->GetId().number));
    EXPECT_TRUE(alep->GetRuler()->HasTruceWith(pola->GetRuler()));
}

} // namespace
