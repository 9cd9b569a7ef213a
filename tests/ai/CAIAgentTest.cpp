/** @file CAIAgentTest.cpp Tests of the agent framework: ticks, topics, the agents' lives, their armies and orders, and what a province is worth to them. */
#include "ai/CAIAgent.h"

#include "AgentWorld.h"
#include "ai/RandomTickDelay.h"
#include "core/CConfig.h"
#include "core/GameRandom.h"
#include "military/CTQLandCombat.h"
#include "world/AreaBuild.h"
#include "world/CTQLandArea.h"
#include "world/CTQLandPath.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

TEST(RandomTickDelay, AHigherAggressivenessWakesTheAgentsSooner)
{
    CreateConfig();
    // (1, 1) is 1 at every setting; (12, 16) is b + r mod s with b and s shortened by a tenth a time.
    struct Case {
        std::int32_t setting;
        std::int32_t base;
        std::int32_t spread;
        std::int32_t lowest;
        std::int32_t modulus;
    };
    const std::vector<Case> cases = {
        {0, 1, 1, 1, 1},   {1, 1, 1, 1, 1},   {2, 1, 1, 1, 1},    {3, 1, 1, 1, 1}, {4, 1, 1, 1, 1},
        {0, 12, 16, 12, 16}, {1, 12, 16, 11, 15}, {4, 12, 16, 8, 10},
    };
    for (const Case& c : cases) {
        GetConfig()->GetBlock().SetAiAggressiveness(c.setting);
        for (const std::uint32_t seed : {1U, 77U, 4242U}) {
            GameSrand(seed);
            const int r = GameRand();
            GameSrand(seed);
            EXPECT_EQ(RandomTickDelay(c.base, c.spread), c.lowest + r % c.modulus)
                << "setting " << c.setting << " base " << c.base << " seed " << seed;
        }
    }
    DeleteConfig();
}

using AgentTest = AgentWorld;

/// One edge case of the framework: what it did, told as a text.
struct EdgeCase {
    const char* name;
    std::function<std::string()> run;
    std::string expected;
};

std::string Joined(const Log& log)
{
    std::string text;
    for (const std::string& line : log) {
        text += (text.empty() ? "" : ", ") + line;
    }
    return text;
}

TEST_F(AgentTest, TheFrameworksEdgeCases)
{
    king_->Start();
    const std::vector<EdgeCase> cases = {
        {"a tick of 0 days runs within the same day",
         [this] {
             NotingAgent& agent = Agent("A");
             agent.Start();
             agent.ScheduleTick(0, 7);
             GetScheduler()->ExecuteDue();
             return Joined(log_);
         },
         "A think 7"},
        {"a stopped agent swallows its tick and thinks no more once started again",
         [this] {
             NotingAgent& agent = Agent("A");
             agent.Start();
             agent.ScheduleTick(0, 1);
             agent.Stop();
             GetScheduler()->ExecuteDue();
             agent.Start();
             GetScheduler()->ExecuteDue();
             return Joined(log_) + "|" + std::to_string(GetScheduler()->GetTotalCount());
         },
         "|0"},
        {"a subscriber that unsubscribes in its hook is not called again, and the next broadcast reclaims its entry",
         [this] {
             NotingAgent& a = Agent("A");
             NotingAgent& b = Agent("B");
             a.Subscribe(kBattleResultTopic, false);
             b.Subscribe(kBattleResultTopic, false);
             a.unsubscribeInHook = true;
             NotifySubscribers(kBattleResultTopic, &CAISubscriber::OnBattleResult, 2, nullptr, 0);
             const std::uint32_t after = GetAITopic(kBattleResultTopic).GetCount();
             NotifySubscribers(kBattleResultTopic, &CAISubscriber::OnBattleResult, 2, nullptr, 1);
             return Joined(log_) + "|" + std::to_string(after) + "->" +
                    std::to_string(GetAITopic(kBattleResultTopic).GetCount());
         },
         "A battle 2:0, B battle 2:0, B battle 2:1|2->1"},
        {"a plan that subscribes after two other agents is called first",
         [this] {
             for (NotingAgent* agent : {&Agent("A"), &Agent("B"), &Agent("P", true)}) {
                 agent->Subscribe(kBattleResultTopic, agent->IsPlan());
             }
             NotifySubscribers(kBattleResultTopic, &CAISubscriber::OnBattleResult, 3, nullptr, 2);
             return Joined(log_);
         },
         "P battle 3:2, A battle 3:2, B battle 3:2"},
        {"an army's owner agent that subscribed too hears of the army twice",
         [this] {
             NotingAgent& agent = Agent("A");
             agent.Start();
             CTQUnit& army = Army(&a_, 1);
             agent.AdoptUnit(&army);
             agent.Subscribe(kUnitEnteredTopic, false);
             NotifyUnitEntered(army);
             return Joined(log_);
         },
         "A entered, A entered"},
        {"a client broadcasts nothing",
         [this] {
             NotingAgent& agent = Agent("A");
             agent.Subscribe(kBattleResultTopic, false);
             CTQUnit& army = Army(&a_, 1);
             agent.AdoptUnit(&army);
             SetSessionHostQuery([] { return false; });
             NotifySubscribers(kBattleResultTopic, &CAISubscriber::OnBattleResult, 2, nullptr, 0);
             NotifyUnitEntered(army);
             SetSessionHostQuery([] { return true; });
             return Joined(log_);
         },
         ""},
        {"Stop on an agent with three active peons cancels all three and empties its peons",
         [this] {
             NotingAgent& boss = Agent("B");
             std::vector<NotingAgent*> peons;
             for (const char* name : {"1", "2", "3"}) {
                 auto* peon = new NotingAgent(&a_, king_.get(), log_, name);
                 peon->Attach(&boss);
                 boss.AddPeon(peon);
                 peon->Start();
                 peons.push_back(peon);
             }
             boss.Stop();
             std::string text = std::to_string(boss.GetPeons().GetCount());
             for (const NotingAgent* peon : peons) {
                 text += peon->IsCanceled() && !peon->IsActive() ? " canceled" : " running";
             }
             GetScheduler()->ExecuteDue(); // the kills delete them
             return text + "|" + std::to_string(GetScheduler()->GetTotalCount());
         },
         "0 canceled canceled canceled|0"},
        {"Cancel on an agent without a boss queues its own kill; Finish on it does not",
         [this] {
             auto finished = std::make_unique<CAIKing>(&b_);
             finished->AssignNewId();
             finished->Start();
             finished->Finish();
             const std::size_t afterFinish = QueuedKills().size();
             CAIKing* canceled = new CAIKing(&b_);
             canceled->AssignNewId();
             canceled->Start();
             canceled->Cancel();
             const std::vector<std::int32_t> kills = QueuedKills();
             const bool own = kills.size() == 1 && kills[0] == canceled->GetId().number;
             delete canceled;
             return std::to_string(afterFinish) + " " + (own ? "own kill" : "no own kill");
         },
         "0 own kill"},
        {"GiveUnitsTo stops offering after a refusal and passes deleted armies over",
         [this] {
             NotingAgent& giver = Agent("G");
             CTQUnitList armies;
             CTQUnit& gone = Army(&a_, 1);
             gone.SetBeingDeleted(true);
             for (CTQUnit* army : {&gone, &Army(&a_, 1), &Army(&a_, 1), &Army(&a_, 1)}) {
                 armies.AddTail(army);
             }
             // The second live army is refused: the taker takes the first, refuses the
             // second and is offered no third.
             struct Refusing : NotingAgent {
                 using NotingAgent::NotingAgent;
                 bool TakeUnit(CTQUnit* unit) override
                 {
                     refuse = ++offers == 2;
                     return NotingAgent::TakeUnit(unit);
                 }
                 int offers = 0;
             } refusing(&a_, king_.get(), log_, "R");
             refusing.Start();
             const bool all = giver.GiveUnitsTo(&refusing, armies);
             log_.push_back(all ? "all" : "not all");
             log_.push_back(std::to_string(refusing.armies.GetCount()) + " taken");
             return Joined(log_);
         },
         "R offered, R offered, not all, 1 taken"},
        {"OrderUnitAlongPath to where the army stands orders nothing (1); with skip as long as the path it halts (1)",
         [this] {
             NotingAgent& agent = Agent("A");
             CTQUnit& army = Army(&a_, 1);
             CTQLandPath path;
             const std::int32_t there = agent.OrderUnitAlongPath(&army, GetProvince(1), path, 0);
             Order(army, 5);
             const bool marching = army.IsMoving();
             const std::int32_t halted = agent.OrderUnitAlongPath(&army, GetProvince(3), path, 2);
             return std::to_string(there) + " " + (marching ? "marching " : "standing ") + std::to_string(halted) +
                    (army.IsMoving() ? " marching" : " standing");
         },
         "1 marching 1 standing"},
        {"OrderUnitAlongPath sends one order a province, the first replacing the march (flags 1, 0, 0)",
         [this] {
             NotingAgent& agent = Agent("A");
             CTQUnit& army = Army(&a_, 1);
             Order(army, 9); // an earlier march, which the first order replaces
             CTQLandPath path;
             const std::int32_t result = agent.OrderUnitAlongPath(&army, GetProvince(4), path, 0);
             std::string text = std::to_string(result);
             for (const int id : PathOf(army)) {
                 text += " " + std::to_string(id);
             }
             return text;
         },
         "0 2 3 4"},
        {"SendUnitTo in the tutorial answers true and changes nothing",
         [this] {
             NotingAgent& agent = Agent("A");
             agent.Start();
             CTQUnit& army = Army(&a_, 1);
             SetTutorial(true);
             const bool sent = agent.SendUnitToSafely(&army, GetProvince(4), 0);
             SetTutorial(false);
             return std::string(sent ? "true" : "false") + (army.IsMoving() ? " moving" : " standing") +
                    (army.GetAIAgent() == nullptr ? " free" : " taken");
         },
         "true standing free"},
        {"MergeUnits merges nothing while a battle goes on in the province, and its own armies there after",
         [this] {
             NotingAgent& agent = Agent("A");
             agent.Start();
             CTQUnit& army = Army(&a_, 2);
             CTQUnit& other = Army(&a_, 2);
             agent.AdoptUnit(&army);
             agent.AdoptUnit(&other);
             CTQLandCombat* battle = GetProvince(2)->CreateLandCombat(today_, NewDynamicId());
             const bool during = agent.MergeOwnedUnits(&army);
             GetProvince(2)->DeleteCombat(battle);
             const bool after = agent.MergeOwnedUnits(&army);
             return std::string(during ? "merged" : "not merged") + " " + (after ? "merged" : "not merged") + " " +
                    std::to_string(agent.armies.GetCount()) + (other.GetAIAgent() == nullptr ? " free" : " kept");
         },
         "not merged merged 1 free"},
    };
    for (const EdgeCase& c : cases) {
        log_.clear();
        GetScheduler()->Clear();
        ClearAllTopics();
        EXPECT_EQ(c.run(), c.expected) << c.name;
    }
}

TEST_F(AgentTest, AProvinceIsWorthMostAsAnOwnedCoreCapitalAndLittleAsAWellFortifiedNeighbour)
{
    // Country a holds 1 and 2 (its capital 1, a core) and, around 6, also controls 5,
    // which b owns; b holds 3, 4 and 7, which borders a's 6.
    for (const std::int32_t id : {1, 2, 6}) {
        Owned(id, &a_);
    }
    for (const std::int32_t id : {3, 4, 5, 7}) {
        Owned(id, &b_);
    }
    GetProvince(5)->LinkController(&a_);
    a_.SetCapitalId(1);
    a_.GetCoreProvinces().AddTail(1);
    BuildAreas();
    ASSERT_EQ(GetProvince(1)->GetArea(), a_.GetCapitalArea());
    ASSERT_NE(GetProvince(5)->GetArea(), a_.GetCapitalArea());

    struct Case {
        std::int32_t province;
        std::int32_t fortress;
        float worth;
    };
    const std::vector<Case> cases = {
        {1, 0, 165.0F}, // 6 x 2 capital x 2 owned x 5 core x 1.1 capital's area x 2.5 controlled x 0.5
        {5, 1, 9.375F}, // 5 x 1.5 controlled x 2.5 controlled x 0.5
        {7, 2, 5.0F},   // 4 x 2.5 bordering a province a owns and controls x 0.5
    };
    const NotingAgent& agent = Agent("A");
    for (const Case& c : cases) {
        GetProvince(c.province)->SetFortressLevel(c.fortress);
        EXPECT_FLOAT_EQ(agent.EvaluateProvince(*GetProvince(c.province)), c.worth) << "province " << c.province;
    }
}

} // namespace
