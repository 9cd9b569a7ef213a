/** @file AgentWorld.h A small world for the tests of the computer players' agents: the marching world with a king, agents that note what reaches them, and the AI topics. */
#pragma once

#include "ai/AINotices.h"
#include "ai/AITopics.h"
#include "ai/CAIKing.h"
#include "ai/CAIPeon.h"
#include "core/GameState.h"
#include "events/EventTypes.h"
#include "military/MarchWorld.h"
#include "military/UnitNotices.h"
#include "military/WantsRetreat.h"
#include "countries/CountrySubscribers.h"
#include "military/CombatSubscribers.h"
#include "world/WorldNotices.h"

#include <memory>
#include <string>
#include <vector>

/// An agent below the king that notes, under its name, the ticks and hooks that reach
/// it in a log shared by the test; it takes the armies offered unless told to refuse.
class NotingAgent : public CAIPeon {
public:
    NotingAgent(CTQCountry* country, CAIAgent* king, std::vector<std::string>& log, std::string name,
                bool plan = false)
        : CAIPeon(country, king), log_(log), name_(std::move(name)), plan_(plan)
    {
    }

    bool IsPlan() const override { return plan_; }
    void Think(std::int32_t value) override { Note("think " + std::to_string(value)); }
    void OnUnitEnteredProvince(CTQUnit*) override { Note("entered"); }
    void OnUnitCreated(CTQUnit*) override { Note("created"); }
    void OnUnitDeleted(CTQUnit*) override { Note("deleted"); }
    void OnProvinceControlChanged(CTQCountry* previous, CProvince* province) override
    {
        Note("control " + std::to_string(previous != nullptr ? previous->GetId().number : 0) + " " +
             std::to_string(province->GetProvinceId()));
    }
    void OnProvinceOwnerChanged(CTQCountry* old, CProvince* province) override
    {
        Note("owner " + std::to_string(old != nullptr ? old->GetId().number : 0) + " " +
             std::to_string(province->GetProvinceId()));
    }
    void OnRebelsRaised(CProvince* province) override { Note("rebels " + std::to_string(province->GetProvinceId())); }
    std::int32_t WantsRetreat(const CTQUnit&) const override { return retreat; }
    void OnBattleResult(std::int32_t slot, CTQCombat*, std::int32_t outcome) override
    {
        Note("battle " + std::to_string(slot) + ":" + std::to_string(outcome));
        if (unsubscribeInHook) {
            Unsubscribe(kBattleResultTopic);
        }
    }
    CTQUnitList* GetUnitList() override { return &armies; }
    bool TakeUnit(CTQUnit* unit) override
    {
        Note("offered");
        if (refuse) {
            return false;
        }
        AdoptUnit(unit);
        return true;
    }
    void DropUnit(CTQUnit* unit) override { armies.Remove(unit); }

    CTQArmyList armies;
    bool refuse = false;
    bool unsubscribeInHook = false;
    std::int32_t retreat = 0;

private:
    void Note(const std::string& what) { log_.push_back(name_ + " " + what); }

    std::vector<std::string>& log_;
    std::string name_;
    bool plan_;
};

/// The marching world as a running game on the host, the AI's notices installed, the
/// unit server installed, and a king for country a (2) that is not started.
class AgentWorld : public MarchWorld {
protected:
    void SetUp() override
    {
        MarchWorld::SetUp();
        Chain({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        // Without the host's handler the agents' orders to the servers go to the unit server.
        UnitServer() = &server_;
        SetServerLookup([]() -> CTQStaticObject* { return UnitServer(); });
        SetInstalledUnitServer(&server_);
        SetGameRunning(true);
        InstallAISubscribers();
        king_ = std::make_unique<CAIKing>(&a_);
        king_->AssignNewId();
    }
    void TearDown() override
    {
        agents_.clear();
        king_.reset();
        ClearAllTopics();
        SetWorldListener(WorldListener{});
        SetCountryPairNotice(nullptr);
        SetCombatSubscribersNotice(nullptr);
        SetUnitListener(UnitListener{});
        SetWantsRetreatQuery(nullptr);
        SetGameRunning(false);
        SetTutorial(false);
        SetInstalledUnitServer(nullptr);
        SetServerLookup(nullptr);
        UnitServer() = nullptr;
        MarchWorld::TearDown();
    }

    /// A new agent of country a serving the king, attached under a fresh id and kept by
    /// the fixture.
    NotingAgent& Agent(const std::string& name, bool plan = false, CAIAgent* boss = nullptr)
    {
        agents_.push_back(std::make_unique<NotingAgent>(&a_, king_.get(), log_, name, plan));
        agents_.back()->Attach(boss != nullptr ? boss : king_.get());
        return *agents_.back();
    }

    static CTQUnitServer*& UnitServer()
    {
        static CTQUnitServer* server = nullptr;
        return server;
    }

    /// Every queued kill event's receiver number, taking them out of the scheduler.
    static std::vector<std::int32_t> QueuedKills()
    {
        std::vector<std::int32_t> kills;
        for (const auto& event : TakeQueued()) {
            if (event->GetType() == CTQEVT_KILL) {
                kills.push_back(event->GetReceiver().number);
            }
        }
        return kills;
    }

    std::unique_ptr<CAIKing> king_;
    std::vector<std::unique_ptr<NotingAgent>> agents_;
    std::vector<std::string> log_;
};
