/** @file FrontWorld.h A small world for the tests of fronts: a three-province front of country a between two provinces of a computer enemy, armies of known size, and battles in provinces. */
#pragma once

#include "AgentWorld.h"
#include "ai/CFront.h"
#include "military/CTQCombatList.h"
#include "military/CTQCombatServer.h"
#include "military/CTQLandCombat.h"
#include "world/CProvince.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>

/// A country the computer plays unless told otherwise.
class ComputerCountry : public KillRecordingCountry {
public:
    using KillRecordingCountry::KillRecordingCountry;
    bool IsAI() const override { return computer; }
    bool computer = true;
};

/// The agent world (provinces 1..10 in a chain) with the computer country u (6), which
/// holds 3, 4 and 5, at war with the computer enemy e (5), which holds 2, at fortress 4,
/// and 6 beyond them. The front of u's king (not started) holds 3, 4 and 5 in that order.
class FrontWorld : public AgentWorld {
protected:
    static constexpr std::int32_t kEnemy = 5;
    static constexpr std::int32_t kUs = 6;

    void SetUp() override
    {
        AgentWorld::SetUp();
        SetCountryAt(kEnemy, &enemy_);
        SetCountryAt(kUs, &us_);
        rulerUs_.SetId(CTQID{kCharacterKind, kUs});
        rulerUs_.SetCountry(&us_);
        us_.SetRuler(&rulerUs_);
        us_.SetAtWarWith(kEnemy, true);
        enemy_.SetAtWarWith(kUs, true);
        for (const std::int32_t id : {3, 4, 5}) {
            Owned(id, &us_);
        }
        Owned(2, &enemy_);
        Owned(6, &enemy_);
        GetProvince(2)->SetFortressLevel(4);
        SetInstalledCombatServer(&combatServer_);
        ourKing_ = std::make_unique<CAIKing>(&us_);
        ourKing_->AssignNewId();
        front_ = std::make_unique<CFront>(ourKing_.get());
        front_->Attach(ourKing_.get());
        for (const std::int32_t id : {3, 4, 5}) {
            front_->AddProvince(*GetProvince(id));
        }
    }
    void TearDown() override
    {
        for (std::int32_t id = 1; id <= 20; ++id) {
            while (GetProvince(id)->GetCombats() != nullptr) {
                GetProvince(id)->DeleteCombat(GetProvince(id)->GetCombats()->GetHead()->data);
            }
        }
        SetInstalledCombatServer(nullptr);
        front_.reset();
        ourKing_.reset();
        for (CTQCountry* country : {static_cast<CTQCountry*>(&us_), static_cast<CTQCountry*>(&enemy_), static_cast<CTQCountry*>(&c_)}) {
            // The armies the country raised in play are its own to free; the fixture's are the fixture's.
            const CTQUnitList raised(country->GetUnits());
            country->GetUnits().RemoveAll();
            for (CTQUnit* army : raised) {
                const bool fixtures = std::any_of(units_.begin(), units_.end(),
                                                  [army](const std::unique_ptr<CTQUnit>& own) { return own.get() == army; });
                if (!fixtures) {
                    delete army;
                }
            }
        }
        AgentWorld::TearDown();
    }

    /// An army of the country in the province with that many divisions of the troops,
    /// listed by its country.
    CTQUnit& Host(CTQCountry& owner, std::uint32_t province, std::int32_t divisions, float troops = 100.0F)
    {
        CTQUnit& army = MakeUnit(&owner, province);
        for (std::int32_t i = 0; i < divisions; ++i) {
            AddDivision(army, TroopsOf(MILITIA, troops));
        }
        owner.GetUnits().AddTail(&army);
        return army;
    }
    /// An army of u in the province commanded by the front.
    CTQUnit& FrontHost(std::uint32_t province, std::int32_t divisions)
    {
        CTQUnit& army = Host(us_, province, divisions);
        front_->TakeUnit(&army);
        return army;
    }
    /// A battle in the province, the first army attacking the second.
    CTQLandCombat& Battle(std::int32_t province, CTQUnit& attacker, CTQUnit& defender)
    {
        CTQLandCombat* battle = GetProvince(province)->CreateLandCombat(today_, NewDynamicId());
        battle->JoinAttackers(&attacker);
        battle->JoinDefenders(&defender);
        return *battle;
    }
    /// The divisions of the armies standing in the province, in list order.
    static std::vector<std::uint32_t> DivisionsIn(std::int32_t province)
    {
        std::vector<std::uint32_t> sizes;
        for (const CTQUnit* army : GetProvince(province)->GetUnits()) {
            sizes.push_back(army->GetDivisionCount());
        }
        return sizes;
    }
    /// The dates of the AI ticks queued for the agent; the scheduler is emptied.
    static std::vector<CDate> TicksOf(const CIdentity& agent)
    {
        std::vector<CDate> dates;
        GetScheduler()->ForEach([&](CTQEvent* event) {
            if (event->GetType() == CTQEVT_AI_TICK && event->GetReceiver() == agent.GetId()) {
                dates.push_back(event->GetDate());
            }
        });
        GetScheduler()->Clear();
        return dates;
    }
    CFrontProvince& Target(std::int32_t province)
    {
        for (CFrontProvince* target : front_->GetTargets()) {
            if (target->provinceId == province) {
                return *target;
            }
        }
        ADD_FAILURE() << "no target " << province;
        static CFrontProvince none(0);
        return none;
    }

    CTQCombatServer combatServer_;
    ComputerCountry enemy_{kEnemy};
    ComputerCountry us_{kUs};
    CCharacter rulerUs_;
    std::unique_ptr<CAIKing> ourKing_;
    std::unique_ptr<CFront> front_;
};
