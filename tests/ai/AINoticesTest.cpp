/** @file AINoticesTest.cpp Tests of what the game tells the computer players: battles, new and lost armies, armies changing hands, and agents going while armies name them. */
#include "ai/AINotices.h"

#include "AgentWorld.h"
#include "military/CTQCombat.h"
#include "military/CTQCombatServer.h"
#include "military/CombatWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

/// An agent that notes the battle results it hears.
class BattleListener : public CAISubscriber {
public:
    explicit BattleListener(Log& log) : log_(log) {}
    void OnBattleResult(std::int32_t slot, CTQCombat*, std::int32_t outcome) override
    {
        log_.push_back(std::to_string(slot) + ":" + std::to_string(outcome));
    }

private:
    Log& log_;
};

/// North (4) attacks south (5) in province 2, with the computer players' notices installed.
class BattleNoticeTest : public CombatWorld {
protected:
    void SetUp() override
    {
        CombatWorld::SetUp();
        InstallAISubscribers();
        listener_.Subscribe(kBattleResultTopic, false);
    }
    void TearDown() override
    {
        ClearAllTopics();
        SetCombatSubscribersNotice(nullptr);
        SetUnitListener(UnitListener{});
        SetWorldListener(WorldListener{});
        SetCountryPairNotice(nullptr);
        CombatWorld::TearDown();
    }

    Log log_;
    BattleListener listener_{log_};
    CTQCombatServer server_;
};

TEST_F(BattleNoticeTest, ABattlesResultReachesTheSubscribersOnceForEachCountryAsWonLostOrDraw)
{
    CTQUnit& defender = Army(south_, {TroopsOf(MILITIA, 100)}, 2);
    CTQUnit& attacker = Army(north_, {TroopsOf(MILITIA, 100)}, 2);
    server_.CheckUnit(attacker, 2);
    ASSERT_NE(attacker.GetCombat(), nullptr);
    CTQCombat& combat = *attacker.GetCombat();
    ASSERT_EQ(defender.GetCombat(), &combat);

    combat.GetDefender().SetGone(true);
    combat.ReportResults();
    EXPECT_EQ(log_, (Log{"4:0", "5:1"})) << "the winner, then the loser";

    log_.clear();
    combat.GetDefender().SetGone(false);
    combat.ReportResults();
    EXPECT_EQ(log_, (Log{"5:2", "4:2"})) << "both sides still on the field: a draw for each";

    log_.clear();
    combat.GetDefender().SetGone(true);
    BecomeClient();
    combat.ReportResults();
    EXPECT_TRUE(log_.empty()) << "a client tells nobody";
}

/// A computer country whose king the test gives it.
class ComputerCountry : public KillRecordingCountry {
public:
    using KillRecordingCountry::KillRecordingCountry;
    bool IsAI() const override { return true; }
    CAIKing* GetAIKing() const override { return king; }
    CAIKing* king = nullptr;
};

/// The agents' world with country d (5), played by the computer, whose king is started.
class UnitNoticeTest : public AgentWorld {
protected:
    void SetUp() override
    {
        AgentWorld::SetUp();
        SetCountryAt(d_.GetId().number, &d_);
        dKing_ = std::make_unique<CAIKing>(&d_);
        dKing_->AssignNewId();
        dKing_->Start();
        d_.king = dKing_.get();
    }
    void TearDown() override
    {
        d_.king = nullptr;
        dKing_.reset();
        AgentWorld::TearDown();
    }

    ComputerCountry d_{5};
    std::unique_ptr<CAIKing> dKing_;
};

TEST_F(UnitNoticeTest, ANewArmyGoesToItsOwnerAgentElseToItsComputerCountrysActiveKing)
{
    NotingAgent& listener = Agent("L");
    listener.Subscribe(kUnitCreatedTopic, false);

    CTQUnit& computers = Army(&d_, 1);
    NotifyUnitCreated(computers);
    EXPECT_EQ(computers.GetAIAgent(), dKing_.get());
    EXPECT_EQ(dKing_->GetArmies().GetCount(), 1U);

    NotingAgent& general = Agent("G");
    general.Start();
    CTQUnit& commanded = Army(&d_, 1);
    CAIAgent::SetUnitAgent(commanded, &general);
    NotifyUnitCreated(commanded);
    EXPECT_EQ(commanded.GetAIAgent(), &general);
    EXPECT_EQ(general.armies.GetCount(), 1U);
    EXPECT_EQ(dKing_->GetArmies().GetCount(), 1U);

    // A country no computer plays, and a king not started, take nothing.
    CTQUnit& humans = Army(&b_, 1);
    NotifyUnitCreated(humans);
    dKing_->Stop();
    GetScheduler()->ExecuteDue(); // the kills delete the king's ministers
    CTQUnit& late = Army(&d_, 1);
    NotifyUnitCreated(late);
    EXPECT_EQ(humans.GetAIAgent(), nullptr);
    EXPECT_EQ(late.GetAIAgent(), nullptr);
    EXPECT_EQ(log_, (Log{"L created", "G offered", "G created", "L created", "L created", "L created"}))
        << "the owner agent hears first";
}

TEST_F(UnitNoticeTest, ADeletedArmyLeavesItsAgentBeforeTheSubscribersHear)
{
    CTQUnit& army = Army(&d_, 1);
    dKing_->TakeUnit(&army);
    NotifyUnitDeleted(army);
    EXPECT_EQ(army.GetAIAgent(), nullptr);
    EXPECT_TRUE(dKing_->GetArmies().IsEmpty());
}

TEST_F(UnitNoticeTest, AnArmyHandedToAnotherCountryLeavesItsAgentAndGoesToThatCountrysKing)
{
    NotingAgent& general = Agent("G");
    general.Start();
    CTQUnit& army = Army(&a_, 1);
    general.AdoptUnit(&army);
    army.SetOwner(&d_);
    NotifyUnitHandedOver(army);
    EXPECT_TRUE(general.armies.IsEmpty());
    EXPECT_EQ(army.GetAIAgent(), dKing_.get());
    EXPECT_TRUE(dKing_->GetArmies().Contains(&army));

    // To a country no computer plays it goes without an agent.
    army.SetOwner(&b_);
    NotifyUnitHandedOver(army);
    EXPECT_EQ(army.GetAIAgent(), nullptr);
    EXPECT_TRUE(dKing_->GetArmies().IsEmpty());
}

TEST_F(UnitNoticeTest, AnAgentThatGoesWhileArmiesNameItLeavesNoneOfThemPointingAtIt)
{
    // The agent commands an army that has since passed to another country and watches
    // two more; it is deleted without Kill, as its boss deletes it.
    auto agent = std::make_unique<NotingAgent>(&a_, king_.get(), log_, "A");
    agent->Attach(king_.get());
    agent->Start();
    CTQUnit& commanded = Army(&a_, 1);
    CTQUnit& watched = Army(&a_, 2);
    CTQUnit& both = Army(&b_, 3);
    agent->AdoptUnit(&commanded);
    commanded.SetOwner(&b_);
    b_.GetUnits().AddTail(&commanded);
    a_.GetUnits().AddTail(&watched);
    b_.GetUnits().AddTail(&both);
    agent->AttachUnit(&watched);
    agent->AttachUnit(&both);
    CAIAgent::SetUnitAgent(both, agent.get());
    // A peon still listed goes with it, and lets go of its army too.
    auto* peon = new NotingAgent(&a_, king_.get(), log_, "P");
    peon->Attach(agent.get());
    agent->AddPeon(peon);
    peon->Start();
    CTQUnit& peons = Army(&a_, 4);
    a_.GetUnits().AddTail(&peons);
    peon->AdoptUnit(&peons);
    peon->AttachUnit(&peons);
    agent.reset();
    for (const CTQUnit* unit : {&commanded, &watched, &both, &peons}) {
        EXPECT_EQ(unit->GetAIAgent(), nullptr);
        EXPECT_TRUE(unit->GetAgents().IsEmpty());
    }
}

TEST_F(UnitNoticeTest, AnAgentThatOnceCommandedAnArmyLeavesItToItsNewCommanderAndClearsItsOthers)
{
    auto first = std::make_unique<NotingAgent>(&a_, king_.get(), log_, "F");
    first->Attach(king_.get());
    first->Start();
    NotingAgent& second = Agent("S");
    second.Start();
    CTQUnit& passed = Army(&a_, 1);
    CTQUnit& kept = Army(&b_, 2);
    a_.GetUnits().AddTail(&passed);
    b_.GetUnits().AddTail(&kept);
    first->AdoptUnit(&passed);
    first->AdoptUnit(&kept);
    second.AdoptUnit(&passed);
    first.reset();
    EXPECT_EQ(passed.GetAIAgent(), &second);
    EXPECT_EQ(kept.GetAIAgent(), nullptr);
}

TEST_F(UnitNoticeTest, AnArmyThatIsDestroyedLeavesTheAgentsThatCommandOrWatchIt)
{
    NotingAgent& watcher = Agent("W");
    units_.push_back(std::make_unique<CTQUnit>(NewDynamicId(), &d_));
    CTQUnit* army = units_.back().get();
    AddDivision(*army, TroopsOf(MILITIA, 100.0F));
    dKing_->TakeUnit(army);
    watcher.AttachUnit(army);
    ASSERT_TRUE(watcher.HasUnit(army));
    ASSERT_TRUE(army->GetAgents().Contains(&watcher));
    units_.pop_back();
    EXPECT_TRUE(dKing_->GetArmies().IsEmpty());
    EXPECT_TRUE(watcher.GetWatchedUnits().IsEmpty());
}

TEST_F(UnitNoticeTest, TheCountriesAndTheWorldReachTheirTopicsAndABattleAsksTheArmysOwnerAgent)
{
    NotingAgent& agent = Agent("A");
    for (const std::int32_t topic : {kUnitDeletedTopic, kControlChangeTopic, kOwnerChangeTopic, kRebelsRaisedTopic}) {
        agent.Subscribe(topic, false);
    }
    // A country deletes one of its armies: its king lets go of it first.
    CTQUnit& army = Army(&d_, 2);
    d_.GetUnits().AddTail(&army);
    dKing_->TakeUnit(&army);
    d_.DeleteUnit(army.GetId());
    EXPECT_EQ(army.GetAIAgent(), nullptr);
    EXPECT_TRUE(dKing_->GetArmies().IsEmpty());

    NotifyCountryPairSubscribers(kControlChangeTopic, kControlChangeHook, 0, &b_, *GetProvince(3));
    NotifyProvinceSubscribers(kOwnerChangeTopic, &a_, *GetProvince(4));
    CTQUnit* rebels = rebels_.CreateUnit(6, NewDynamicId());
    EXPECT_EQ(log_, (Log{"A deleted", "A control 3 3", "A owner 2 4", "A rebels 6"}));
    rebels_.GetUnits().Remove(rebels);
    GetProvince(6)->RemoveUnit(rebels);
    delete rebels;

    // The battle asks the army's commanding agent whether its side should leave.
    CTQUnit& fighting = Army(&a_, 1);
    EXPECT_EQ(WantsRetreat(fighting), 0) << "without an agent it stays";
    agent.AdoptUnit(&fighting);
    agent.retreat = 1;
    EXPECT_EQ(WantsRetreat(fighting), 1);
}

} // namespace
