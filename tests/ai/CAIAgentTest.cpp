/** @file CAIAgentTest.cpp Tests of the agent framework: ticks, topics, the agents' lives, their armies and orders, and what a province is worth to them. */
#include "ai/CAIAgent.h"

#include "AgentWorld.h"
#include "ai/RandomTickDelay.h"
#include "core/CConfig.h"
#include "core/GameRandom.h"
#include "events/GenericEvents.h"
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

// The expected delay is worked out from the generator's own draw, so the test pins the lowest
// value, the modulus and the use of that draw together.
TEST(RandomTickDelay, AHigherAggressivenessWakesTheAgentsSooner)
{
    // GetConfig() is used in each round, so the configuration has to exist before the loop and is
    // deleted after it.
    CreateConfig();
    // (1, 1) is 1 at every setting; (12, 16) is b + r mod s with b and s shortened by a tenth a time.
    struct Case {
        std::int32_t setting;
        std::int32_t base;
        std::int32_t spread;
        std::int32_t lowest;
        std::int32_t modulus;
    };
    // The rows fit a cut of setting tenths with the fraction dropped: at setting 4, 12 loses 48 /
    // 10 = 4 and leaves 8, and 16 loses 64 / 10 = 6 and leaves 10. For 1 the cut is always 0, and
    // r % 1 is 0, so the delay stays 1 with every seed.
    const std::vector<Case> cases = {
        {0, 1, 1, 1, 1},   {1, 1, 1, 1, 1},   {2, 1, 1, 1, 1},    {3, 1, 1, 1, 1}, {4, 1, 1, 1, 1},
        {0, 12, 16, 12, 16}, {1, 12, 16, 11, 15}, {4, 12, 16, 8, 10},
    };
    for (const Case& c : cases) {
        GetConfig()->GetBlock().SetAiAggressiveness(c.setting);
        for (const std::uint32_t seed : {1U, 77U, 4242U}) {
            GameSrand(seed);
            const int r = GameRand();
            // Seeding again with the same number makes RandomTickDelay draw the very r taken
            // above; without it the function would see the next number of the sequence.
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
    // Printed when the texts differ, since all the cases share one test and one comparison.
    const char* name;
    // Captures the fixture, so a case works on the same world, king, log and scheduler as the
    // cases before it.
    std::function<std::string()> run;
    std::string expected;
};

// Puts ", " between the lines and none at the ends; an empty log gives an empty text, which is how
// a case shows that nobody was told.
std::string Joined(const Log& log)
{
    std::string text;
    for (const std::string& line : log) {
        text += (text.empty() ? "" : ", ") + line;
    }
    return text;
}

// All the cases run in one fixture. The agents and armies an earlier case made through the fixture
// live on until TearDown, so a case must not count on an empty world, and must put back any global
// switch it turns.
TEST_F(AgentTest, TheFrameworksEdgeCases)
{
    king_->Start();
    const std::vector<EdgeCase> cases = {
        {"a tick of 0 days runs within the same day",
         [this] {
             NotingAgent& agent = Agent("A");
             agent.Start();
             agent.ScheduleTick(0, 7);
             // The date is not moved on between scheduling and running, so the tick can only run
             // here if a delay of 0 makes it due at once.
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
             // The tick comes due while the agent is stopped: it leaves the queue without reaching
             // Think. The second ExecuteDue then has nothing to deliver, so the log is empty and
             // the count is 0.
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
             // Still 2: A's entry is cleared during the broadcast but keeps its place, so the walk
             // over the topic is not upset. The second broadcast drops it and leaves 1.
             const std::uint32_t after = GetAITopic(kBattleResultTopic).GetCount();
             NotifySubscribers(kBattleResultTopic, &CAISubscriber::OnBattleResult, 2, nullptr, 1);
             return Joined(log_) + "|" + std::to_string(after) + "->" +
                    std::to_string(GetAITopic(kBattleResultTopic).GetCount());
         },
         "A battle 2:0, B battle 2:0, B battle 2:1|2->1"},
        {"an agent that goes leaves none of its entries at either end of a topic, and every other's",
         [this] {
             // Made with new rather than Agent(), because the case deletes it itself and the
             // fixture would delete it a second time.
             auto* going = new NotingAgent(&a_, king_.get(), log_, "X");
             going->Subscribe(kBattleResultTopic, true);
             Agent("B").Subscribe(kBattleResultTopic, false);
             going->Subscribe(kBattleResultTopic, false);
             Agent("C").Subscribe(kBattleResultTopic, false);
             going->Subscribe(kBattleResultTopic, true);
             going->Subscribe(kBattleResultTopic, false);
             // With true an entry goes to the head and with false to the tail, so the topic now
             // reads X X B X C X. This call clears one of X's four entries and the destructor has
             // to find the other three, at both ends and in between.
             going->Unsubscribe(kBattleResultTopic);
             delete going;
             NotifySubscribers(kBattleResultTopic, &CAISubscriber::OnBattleResult, 4, nullptr, 0);
             return Joined(log_) + "|" + std::to_string(GetAITopic(kBattleResultTopic).GetCount());
         },
         "B battle 4:0, C battle 4:0|2"},
        {"an agent's one entry is found wherever it stands in a topic of one to four entries",
         [this] {
             // X's entry at every place among the others: each row tells who still hears.
             std::string text;
             // Gives 1 + 2 + 3 + 4 = 10 rows. The other agents are lettered by their place, so the
             // letter absent from a row is the place X had: with three others and X at place 1,
             // the row is ACD.
             for (int others = 0; others <= 3; ++others) {
                 for (int at = 0; at <= others; ++at) {
                     // The agents of earlier rows are still alive and subscribed; unless the topic
                     // is emptied they would hear this row's broadcast too.
                     ClearAllTopics();
                     log_.clear();
                     NotingAgent& going = Agent("X");
                     for (int place = 0; place <= others; ++place) {
                         // Agent() is called only for the places X does not take. The references
                         // stay good while the fixture's vector grows, because it holds pointers
                         // to the agents.
                         NotingAgent& subscriber = place == at ? going : Agent(std::string(1, static_cast<char>('A' + place)));
                         subscriber.Subscribe(kBattleResultTopic, false);
                     }
                     going.Unsubscribe(kBattleResultTopic);
                     NotifySubscribers(kBattleResultTopic, &CAISubscriber::OnBattleResult, 1, nullptr, 0);
                     std::string heard;
                     for (const std::string& line : log_) {
                         // The names are one letter long, so the first character tells who heard;
                         // an X in the text would mean its entry was not cleared.
                         heard += line.substr(0, 1);
                     }
                     text += heard + "|";
                 }
             }
             return text;
         },
         "|B|A|BC|AC|AB|BCD|ACD|ABD|ABC|"},
        {"of two entries the head-most is cleared first and the other next, and a topic cleared whole leaves nothing to clear",
         [this] {
             NotingAgent& x = Agent("X");
             x.Subscribe(kBattleResultTopic, false);
             Agent("B").Subscribe(kBattleResultTopic, false);
             x.Subscribe(kBattleResultTopic, false);
             // The topic reads X B X. Clearing the head-most leaves B before X, and the log shows
             // that order; had the last one gone instead, X would be heard before B.
             x.Unsubscribe(kBattleResultTopic);
             NotifySubscribers(kBattleResultTopic, &CAISubscriber::OnBattleResult, 1, nullptr, 0);
             x.Unsubscribe(kBattleResultTopic);
             NotifySubscribers(kBattleResultTopic, &CAISubscriber::OnBattleResult, 2, nullptr, 0);
             // Cleared whole, the topic keeps X's count: unsubscribing finds nothing
             // there, and X's next entry is still the one the next Unsubscribe clears.
             ClearAllTopics();
             x.Unsubscribe(kBattleResultTopic);
             Agent("C").Subscribe(kBattleResultTopic, false);
             x.Subscribe(kBattleResultTopic, false);
             Agent("D").Subscribe(kBattleResultTopic, false);
             x.Unsubscribe(kBattleResultTopic);
             NotifySubscribers(kBattleResultTopic, &CAISubscriber::OnBattleResult, 3, nullptr, 0);
             return Joined(log_);
         },
         "B battle 1:0, X battle 1:0, B battle 2:0, C battle 3:0, D battle 3:0"},
        {"a plan that subscribes after two other agents is called first",
         [this] {
             // A braced list is evaluated from left to right, so A, B and P are made and
             // subscribed in that order. Only P passes true, which puts its entry ahead of the two
             // already there.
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
             // The army's agent is told directly and the topic is broadcast as well; neither way
             // checks whether the agent has already heard.
             NotifyUnitEntered(army);
             return Joined(log_);
         },
         "A entered, A entered"},
        {"a client broadcasts nothing",
         [this] {
             NotingAgent& agent = Agent("A");
             agent.Subscribe(kBattleResultTopic, false);
             CTQUnit& army = Army(&a_, 1);
             // Adopting directly, not through TakeUnit, writes no "offered" line, so anything in
             // the log would come from the two notices.
             agent.AdoptUnit(&army);
             SetSessionHostQuery([] { return false; });
             NotifySubscribers(kBattleResultTopic, &CAISubscriber::OnBattleResult, 2, nullptr, 0);
             NotifyUnitEntered(army);
             // The later cases need a host again, or their broadcasts would reach nobody.
             SetSessionHostQuery([] { return true; });
             return Joined(log_);
         },
         ""},
        {"Stop cancels an active peon and releases a stopped one, each killed",
         [this] {
             NotingAgent& boss = Agent("B");
             // The peons are made with new because their kill events delete them; agents kept by
             // the fixture would be deleted twice.
             auto* active = new NotingAgent(&a_, king_.get(), log_, "1");
             auto* stopped = new NotingAgent(&a_, king_.get(), log_, "2");
             for (NotingAgent* peon : {active, stopped}) {
                 peon->Attach(&boss);
                 boss.AddPeon(peon);
             }
             active->Start();
             boss.Stop();
             // The text is built before the kills run, as both peons are gone afterwards. The kill
             // count relies on the scheduler having been cleared before the case.
             const std::string text = std::to_string(boss.GetPeons().GetCount()) +
                                      (active->IsCanceled() ? " canceled" : " running") +
                                      (stopped->IsCanceled() ? " canceled" : " released") + " " +
                                      std::to_string(GetScheduler()->GetTotalCount()) + " kills";
             GetScheduler()->ExecuteDue();
             return text;
         },
         "0 canceled released 2 kills"},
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
             // Each cancelled peon leaves the list that Stop is working through. Three of them
             // show that none is skipped when its neighbour goes, which a single peon could not
             // show.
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
             finished->Finish();
             // QueuedKills also empties the scheduler, so the second count below holds nothing
             // from the finished king.
             const std::size_t afterFinish = QueuedKills().size();
             CAIKing* canceled = new CAIKing(&b_);
             canceled->AssignNewId();
             canceled->Cancel();
             const std::vector<std::int32_t> kills = QueuedKills();
             const bool own = kills.size() == 1 && kills[0] == canceled->GetId().number;
             // Its kill event was taken out of the scheduler and will never run, so the case has
             // to delete the king itself.
             delete canceled;
             return std::to_string(afterFinish) + " " + (own ? "own kill" : "no own kill");
         },
         "0 own kill"},
        {"GiveUnitsTo stops offering after a refusal and passes deleted armies over",
         [this] {
             NotingAgent& giver = Agent("G");
             CTQUnitList armies;
             CTQUnit& gone = Army(&a_, 1);
             // Stands first in the list, so an offer of it would show as one more "offered" line
             // for each taker, and it would use up one of the two offers the refusing agent
             // counts.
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
                     // The flag is set before the base method runs, which notes the offer and then
                     // returns false. The second offer is therefore logged as well, but only one
                     // army is taken.
                     refuse = ++offers == 2;
                     return NotingAgent::TakeUnit(unit);
                 }
                 int offers = 0;
             } refusing(&a_, king_.get(), log_, "R");
             refusing.Start();
             const bool all = giver.GiveUnitsTo(&refusing, armies);
             log_.push_back(all ? "all" : "not all");
             log_.push_back(std::to_string(refusing.armies.GetCount()) + " taken");
             NotingAgent& taker = Agent("T");
             taker.Start();
             // The list still holds all the armies after the first round, so T is offered the one
             // R took too. The answer is "all" although the army being deleted was passed over.
             log_.push_back(giver.GiveUnitsTo(&taker, armies) ? "all" : "not all");
             return Joined(log_);
         },
         "R offered, R offered, not all, 1 taken, T offered, T offered, T offered, all"},
        {"OrderUnitAlongPath to where the army stands orders nothing (1); with skip as long as the path it halts (1)",
         [this] {
             NotingAgent& agent = Agent("A");
             CTQUnit& army = Army(&a_, 1);
             CTQLandPath path;
             const std::int32_t there = agent.OrderUnitAlongPath(&army, GetProvince(1), path, 0);
             Order(army, 5);
             const bool marching = army.IsMoving();
             // From 1 to 3 the way is 2, 3; a skip of 2 leaves no province to march to, so the
             // march toward 5 is stopped and the answer is 1, as for an army already there.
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
             // The path read back is 2 3 4 alone. If the first order were added to the march
             // instead of replacing it, the provinces on the way to 9 would still stand before
             // them; if the later ones replaced it, only 4 would remain.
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
             // Switched off before the results are read, so the cases that follow are not run as a
             // tutorial.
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
             // The battle is the only thing that changes between the two calls, so the refusal can
             // come from nothing else. After the merge the agent's list falls from 2 to 1 and the
             // other army names no agent.
             GetProvince(2)->DeleteCombat(battle);
             const bool after = agent.MergeOwnedUnits(&army);
             return std::string(during ? "merged" : "not merged") + " " + (after ? "merged" : "not merged") + " " +
                    std::to_string(agent.armies.GetCount()) + (other.GetAIAgent() == nullptr ? " free" : " kept");
         },
         "not merged merged 1 free"},
        {"MergeUnitsInto takes a merged army out of the list of the agent that commanded it",
         [this] {
             NotingAgent& merger = Agent("M");
             NotingAgent& holder = Agent("H");
             merger.Start();
             holder.Start();
             CTQUnit& army = Army(&a_, 2);
             CTQUnit& other = Army(&a_, 2);
             merger.AdoptUnit(&army);
             holder.AdoptUnit(&other);
             CTQUnitList both;
             both.AddTail(&army);
             both.AddTail(&other);
             // The list includes the army merged into, and the other one belongs to a different
             // agent. That agent's list must lose it too, or it would go on commanding an army
             // that has been merged away.
             const bool merged = merger.MergeUnitsInto(&both, &army);
             return std::string(merged ? "merged" : "not merged") + " " + std::to_string(holder.armies.GetCount()) +
                    (other.GetAIAgent() == nullptr ? " free" : " kept");
         },
         "merged 0 free"},
    };
    for (const EdgeCase& c : cases) {
        log_.clear();
        // Drops events left by the king's start or by the case before, which would otherwise run
        // in this case's ExecuteDue or add to its counts.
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
    // Owner and controller now differ for 5, which separates the factor for controlling a province
    // from the factor for owning it.
    GetProvince(5)->LinkController(&a_);
    a_.SetCapitalId(1);
    a_.GetCoreProvinces().AddTail(1);
    // Comes after the owners, the controller and the capital are set, since the areas are built
    // from them. The two checks below make sure that only province 1 of the pair earns the
    // capital's area factor.
    BuildAreas();
    ASSERT_EQ(GetProvince(1)->GetArea(), a_.GetCapitalArea());
    ASSERT_NE(GetProvince(5)->GetArea(), a_.GetCapitalArea());

    struct Case {
        std::int32_t province;
        std::int32_t fortress;
        float worth;
    };
    // The first factor is 6 less the fortress level in each row: 6, 5 and 4. For province 1 the
    // product runs 6, 12, 24, 120, 132, 330, 165.
    const std::vector<Case> cases = {
        {1, 0, 165.0F}, // 6 x 2 capital x 2 owned x 5 core x 1.1 capital's area x 2.5 controlled x 0.5
        {5, 1, 9.375F}, // 5 x 1.5 controlled x 2.5 controlled x 0.5
        {7, 2, 5.0F},   // 4 x 2.5 bordering a province a owns and controls x 0.5
    };
    const NotingAgent& agent = Agent("A");
    for (const Case& c : cases) {
        GetProvince(c.province)->SetFortressLevel(c.fortress);
        // Compared with a float tolerance, because a factor such as 1.1 has no exact binary value.
        EXPECT_FLOAT_EQ(agent.EvaluateProvince(*GetProvince(c.province)), c.worth) << "province " << c.province;
    }
}

TEST_F(AgentTest, ArmiesPassBetweenAgentsAndBackToTheKingWhenAnAgentIsKilled)
{
    king_->Start();
    NotingAgent& first = Agent("F");
    NotingAgent& second = Agent("S");
    first.Start();
    second.Start();
    CTQUnit& army = Army(&a_, 1);
    CTQUnit& watched = Army(&a_, 2);
    a_.GetUnits().AddTail(&army);
    a_.GetUnits().AddTail(&watched);

    // Taken from another agent, the army leaves that one's list; taken again, it is
    // listed once.
    first.AdoptUnit(&army);
    second.AdoptUnit(&army);
    // Adopting an army the agent already commands must not list it twice, or one removal would
    // leave an entry behind.
    second.AdoptUnit(&army);
    EXPECT_TRUE(first.armies.IsEmpty());
    EXPECT_EQ(second.armies.GetCount(), 1U);
    EXPECT_EQ(army.GetAIAgent(), &second);

    // Killed, the agent hands its armies to its active king, lets go of what it
    // watches and asks for its own deletion.
    second.AttachUnit(&watched);
    second.Kill();
    EXPECT_EQ(army.GetAIAgent(), king_.get());
    EXPECT_TRUE(king_->GetArmies().Contains(&army));
    EXPECT_TRUE(watched.GetAgents().IsEmpty());
    EXPECT_TRUE(second.GetWatchedUnits().IsEmpty());
    // The kill is taken out and looked at, not run: the fixture owns this agent, and running the
    // event would delete it a first time too early.
    std::vector<std::unique_ptr<CTQEvent>> queued = TakeQueued();
    ASSERT_EQ(queued.size(), 1U);
    EXPECT_EQ(queued[0]->GetType(), CTQEVT_KILL);
    EXPECT_EQ(queued[0]->GetReceiver(), second.GetId());
    // The event carries the agent's id in its data as well as in its receiver, and both must name
    // the same agent.
    EXPECT_EQ(CTQIdentityEvent(*queued[0]).Get(CTQIdentityEventData::id), second.GetId());

    // Another agent going leaves the king's army alone.
    first.Kill();
    TakeQueued();
    // This one is destroyed without Kill and never held an army, so its destructor must not touch
    // armies that name somebody else.
    auto third = std::make_unique<NotingAgent>(&a_, king_.get(), log_, "T");
    third.reset();
    EXPECT_EQ(army.GetAIAgent(), king_.get());

    // An inactive king gets nothing back.
    NotingAgent& last = Agent("L");
    last.Start();
    CTQUnit& kept = Army(&a_, 3);
    last.AdoptUnit(&kept);
    king_->Stop();
    // Has to run before last is killed below; otherwise that agent's own kill would run with these
    // and delete an agent the fixture still owns.
    GetScheduler()->ExecuteDue(); // the kills delete the king's ministers
    last.Kill();
    EXPECT_FALSE(king_->GetArmies().Contains(&kept));
}

TEST_F(AgentTest, OnlyAnAITickIsTakenAndItsValueReachesThink)
{
    NotingAgent& agent = Agent("A");
    agent.Start();
    CTQIntEvent tick;
    tick.SetType(CTQEVT_AI_TICK);
    tick.Set(CTQIntData::value, 5);
    CTQIntEvent other;
    other.SetType(CTQEVT_KILL_DIVISION);
    // The qualified name calls the base handler itself, whatever a derived class may override. It
    // answers 3 for a tick it takes and 0 for an event it leaves alone.
    EXPECT_EQ(agent.CAISubscriber::HandleEvent(&tick), 3);
    EXPECT_EQ(agent.CAISubscriber::HandleEvent(&other), 0);
    agent.Stop();
    // The answer is still 3 when stopped, so the event counts as handled, but the log below keeps
    // a single line: Think was not called for it.
    EXPECT_EQ(agent.CAISubscriber::HandleEvent(&tick), 3) << "swallowed";
    EXPECT_EQ(log_, (Log{"A think 5"}));
}

TEST_F(AgentTest, SendingAnArmyTakesItsCommandAndAHaltKeepsIt)
{
    NotingAgent& agent = Agent("A");
    agent.Start();
    CTQUnit& army = Army(&a_, 1);
    CTQUnit& other = Army(&a_, 1);
    a_.GetUnits().AddTail(&army);

    // Sent two short of province 5: commanded, marching to 3.
    EXPECT_TRUE(agent.SendUnitToSafely(&army, GetProvince(5), 2));
    EXPECT_EQ(army.GetAIAgent(), &agent);
    EXPECT_EQ(PathOf(army), (std::vector<int>{2, 3}));

    // Halted, it stops and stays commanded, now last in the list.
    agent.AdoptUnit(&other);
    agent.HaltUnit(&army);
    EXPECT_FALSE(army.IsMoving());
    EXPECT_EQ(army.GetAIAgent(), &agent);
    ASSERT_EQ(agent.armies.GetCount(), 2U);
    EXPECT_EQ(agent.armies.GetTail()->data, &army);

    // Sent where it stands, a marching army halts there and is commanded.
    Order(army, 4);
    EXPECT_TRUE(agent.SendUnitToSafely(&army, GetProvince(1), 0));
    EXPECT_FALSE(army.IsMoving());

    // Sent where it stands by another agent, the army halts, leaves its commander's list
    // and is the sender's.
    NotingAgent& sender = Agent("S");
    sender.Start();
    Order(army, 4);
    EXPECT_TRUE(sender.SendUnitToSafely(&army, GetProvince(1), 0));
    EXPECT_FALSE(army.IsMoving());
    EXPECT_EQ(army.GetAIAgent(), &sender);
    EXPECT_FALSE(agent.armies.Contains(&army));
    EXPECT_TRUE(sender.armies.Contains(&army));

    // A cancelled agent sends nothing and takes nothing.
    NotingAgent& gone = Agent("G");
    gone.Start();
    gone.Cancel();
    CTQUnit& free = Army(&a_, 1);
    // Both ways through the call are tried, a real march and a target where the army already
    // stands, because the second also takes command when the agent is active.
    EXPECT_FALSE(gone.SendUnitToSafely(&free, GetProvince(4), 0));
    EXPECT_FALSE(gone.SendUnitToSafely(&free, GetProvince(1), 0));
    EXPECT_EQ(free.GetAIAgent(), nullptr);
    EXPECT_FALSE(free.IsMoving());
    // Takes out whatever the cancelling queued, so that no kill is left for an agent the fixture
    // will delete.
    TakeQueued();
}

} // namespace
