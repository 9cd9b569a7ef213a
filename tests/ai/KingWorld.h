/** @file KingWorld.h A small realm for the tests of the computer king, its plans, requests, fronts and garrison: the agents' world with owned provinces, areas, a war and plans of set priorities. */
#pragma once

#include "AgentWorld.h"
#include "SeedNextDraw.h"
#include "support/RulerTitles.h"
#include "support/TestWars.h"
#include "ai/CAIGarrisonMinister.h"
#include "ai/CAIKing.h"
#include "ai/CAIMilitaryPlan.h"
#include "ai/CAIPlan.h"
#include "ai/CFront.h"
#include "events/EventTypes.h"
#include "world/AreaBuild.h"
#include "world/CTQLandArea.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

/// A plan of a set kind and priority that commands the armies it takes.
class TestPlan : public CAIMilitaryPlan {
public:
    TestPlan(CAIKing* king, std::int32_t kind, float priority, bool releases = true)
        : CAIMilitaryPlan(king), kind_(kind), releases_(releases)
    {
        SetPriority(priority);
    }
    std::int32_t GetPlanType() const override { return kind_; }
    bool CanReleaseUnits() const override { return releases_; }
    CTQUnitList* GetUnitList() override { return &armies; }
    bool TakeUnit(CTQUnit* unit) override
    {
        AdoptUnit(unit);
        return true;
    }
    void DropUnit(CTQUnit* unit) override { armies.Remove(unit); }

    CTQArmyList armies;

private:
    std::int32_t kind_;
    bool releases_;
};

/// A computer country whose king the test gives it.
class ComputerRealm : public KillRecordingCountry {
public:
    using KillRecordingCountry::KillRecordingCountry;
    bool IsAI() const override { return true; }
    CAIKing* GetAIKing() const override { return king; }
    CAIKing* king = nullptr;
};

/// The agents' world with the king of country a (2) and every province 1..20 of plains.
/// Provinces 11..20 are free of the chain 1..10 for maps of a test's own.
class KingWorld : public AgentWorld {
protected:
    void TearDown() override
    {
        plans_.clear();
        king_.reset();
        for (CTQCountry* country : {static_cast<CTQCountry*>(&a_), static_cast<CTQCountry*>(&b_),
                                    static_cast<CTQCountry*>(&c_)}) {
            country->GetUnits().RemoveAll();
        }
        AgentWorld::TearDown();
    }

    /// Country c (4) becomes a vassal of a.
    void MakeVassal()
    {
        SeatRuler(c_, rulerC_, CTQID{kCharacterKind, 3});
        titles_.MakeVassal(rulerC_, &rulerA_);
    }

    /// Each province is held by the country, then the areas are built.
    void Hold(CTQCountry* country, std::initializer_list<std::int32_t> ids)
    {
        for (const std::int32_t id : ids) {
            Owned(id, country);
        }
    }

    /// A started plan of the king, kept by the fixture.
    TestPlan& Plan(float priority, std::int32_t kind = kPlanDefend, bool releases = true, CAIAgent* boss = nullptr)
    {
        plans_.push_back(std::make_unique<TestPlan>(king_.get(), kind, priority, releases));
        TestPlan& plan = *plans_.back();
        plan.Attach(boss != nullptr ? boss : king_.get());
        plan.Start();
        return plan;
    }

    /// An army of the country in its list of units, with divisions of 100 militia.
    CTQUnit& Listed(CTQCountry* owner, std::uint32_t province, std::int32_t divisions = 1)
    {
        CTQUnit& unit = MakeUnit(owner, province);
        for (std::int32_t i = 0; i < divisions; ++i) {
            AddDivision(unit, TroopsOf(MILITIA, 100.0F));
        }
        owner->GetUnits().AddTail(&unit);
        return unit;
    }

    /// The two countries go to war with each other.
    static void War(CTQCountry& x, CTQCountry& y)
    {
        x.SetAtWar(true);
        y.SetAtWar(true);
        x.SetAtWarWith(y.GetId().number, true);
        y.SetAtWarWith(x.GetId().number, true);
    }

    /// The ids of the provinces of each of the king's fronts, in order.
    std::vector<std::vector<std::int32_t>> Fronts()
    {
        std::vector<std::vector<std::int32_t>> fronts;
        for (CFront* front : king_->GetFronts()) {
            fronts.emplace_back();
            for (const CFrontProvince* record : *front) {
                fronts.back().push_back(record->GetProvinceId());
            }
        }
        return fronts;
    }

    /// The events of the type waiting in the scheduler, due or not; they stay queued.
    static std::vector<CTQEvent*> Waiting(std::uint32_t type)
    {
        std::vector<CTQEvent*> events;
        GetScheduler()->ForEach([&](CTQEvent* event) {
            if (event->GetType() == type) {
                events.push_back(event);
            }
        });
        return events;
    }

    /// Every event waiting in the scheduler goes, due or not.
    static void ClearQueued() { GetScheduler()->Clear(); }

    std::vector<std::unique_ptr<TestPlan>> plans_;
    CCharacter rulerC_;
    RulerTitles titles_;
};
