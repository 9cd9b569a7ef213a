/** @file CombatWorld.h A small world for the tests of battles: two countries at war, armies with leaders, and a battle whose sides note their volleys. */
#pragma once

#include "MilitaryWorld.h"
#include "events/CScheduler.h"
#include "events/CombatEvents.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/MakeEvent.h"
#include "military/CDivision.h"
#include "military/CTQCombat.h"
#include "military/CTQCombatList.h"
#include "military/CTQCombatServer.h"
#include "military/CTQLandCombatant.h"
#include "military/CTQUnit.h"
#include "military/WantsRetreat.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

/// One call of a side's volley: who fired which troop type at what strength, and in
/// which round.
struct VolleyCall {
    bool attacker;
    std::int32_t type;
    float factor;
    std::size_t round;

    bool operator==(const VolleyCall& other) const
    {
        return attacker == other.attacker && type == other.type && factor == other.factor;
    }
};

/// A land side that notes every volley it is asked to fire, then fires it.
class NotingSide : public CTQLandCombatant {
public:
    NotingSide(bool attacker, std::vector<VolleyCall>& calls, const std::size_t& round)
        : CTQLandCombatant(attacker), calls_(calls), round_(round)
    {
    }

    void Fire(CTQCombatant& enemy, std::int32_t type, float factor) override
    {
        calls_.push_back({IsAttacker(), type, factor, round_});
        CTQLandCombatant::Fire(enemy, type, factor);
    }

private:
    std::vector<VolleyCall>& calls_;
    const std::size_t& round_;
};

/// A land battle whose sides note their volleys; it notes the phase after each round
/// and how often its results were reported.
class NotingCombat : public CTQCombat {
public:
    NotingCombat(CProvince& province, CTQID id)
        : CTQCombat(province, id, std::make_unique<NotingSide>(true, calls, round),
                    std::make_unique<NotingSide>(false, calls, round))
    {
        SetKind(kLandKind);
    }

    void FightRound() override
    {
        ++round;
        CTQCombat::FightRound();
        phases.push_back(GetPhase());
    }

    void ReportResults() override { ++reports; }

    std::vector<VolleyCall> calls;
    std::vector<std::int32_t> phases; ///< the phase after each round fought
    std::size_t round = 0;
    int reports = 0;
};

/// A country that notes the armies it is asked to delete and keeps them (the tests own
/// them); its divisions die as any country's do.
class BattleCountry : public CTQCountry {
public:
    using CTQCountry::CTQCountry;

    int DeleteUnit(CTQID unitId) override
    {
        deleted.push_back(unitId);
        return 0;
    }

    std::vector<CTQID> deleted;
};

/// The military world with combat data that make every volley harmless (no attack, no
/// shock), so that a battle lasts as long as a test wants; the countries north (4) and
/// south (5) at war, with rulers; an army helper that gives each division its country's
/// ruler as leader; the combat server, which takes armies out of the battles of their
/// province.
class CombatWorld : public MilitaryWorld {
protected:
    static constexpr const char* kHarmlessData =
        "size = { heavy_cav = 50 light_cav = 50 archer_cav = 50 pikemen = 50 heavy_inf = 50 archers = 50 militia = 50 }\n"
        "defence = { heavy_cav = 1 light_cav = 1 archer_cav = 1 pikemen = 1 heavy_inf = 1 archers = 1 militia = 1 }\n"
        "morale = { heavy_cav = 1 light_cav = 1 archer_cav = 1 pikemen = 1 heavy_inf = 1 archers = 1 militia = 1 }\n";

    void SetUp() override
    {
        MilitaryWorld::SetUp();
        UseCombatData(kHarmlessData);
        rulerN_.SetId(CTQID{kCharacterKind, 4});
        rulerS_.SetId(CTQID{kCharacterKind, 5});
        for (auto [country, ruler] : {std::pair{&north_, &rulerN_}, std::pair{&south_, &rulerS_}}) {
            SetCountryAt(country->GetId().number, country);
            ruler->SetCountry(country);
            country->SetRuler(ruler);
        }
        north_.SetAtWarWith(south_.GetId().number, true);
        south_.SetAtWarWith(north_.GetId().number, true);
        combatServer_ = std::make_unique<CTQCombatServer>();
        SetInstalledCombatServer(combatServer_.get());
    }

    void TearDown() override
    {
        SetWantsRetreatQuery(nullptr);
        SetInstalledCombatServer(nullptr);
        combatServer_.reset();
        // The battles go before the armies they point at.
        for (std::int32_t id = 1; id <= 20; ++id) {
            while (GetProvince(id)->GetCombats() != nullptr) {
                GetProvince(id)->DeleteCombat(GetProvince(id)->GetCombats()->GetHead()->data);
            }
        }
        MilitaryWorld::TearDown();
    }

    void UseCombatData(const char* data)
    {
        ResetCombatData();
        folder_.Write("db/combat.txt", data);
        LoadCombatData();
    }

    /// An army of the country in the province: one division per composition, each led
    /// by the country's ruler.
    CTQUnit& Army(BattleCountry& owner, std::vector<CMilitaryComposition> divisions, std::uint32_t province = 1)
    {
        CTQUnit& army = MakeUnit(&owner, province);
        for (const CMilitaryComposition& troops : divisions) {
            AddDivision(army, troops).SetCommander(owner.GetRuler());
        }
        return army;
    }

    /// A noting battle in province 1 between the two armies, started as the combat
    /// server starts it; the phase and phase day are set first, as a save would.
    NotingCombat& Open(CTQUnit& attacker, CTQUnit& defender, std::int32_t phase = CTQCombat::kManeuver,
                       std::int32_t phaseDay = 0)
    {
        auto* combat = new NotingCombat(*GetProvince(1), NewDynamicId());
        GetProvince(1)->AddCombat(combat);
        combat->SetStartDate(today_);
        combat->SetPhase(phase);
        combat->SetPhaseDay(phaseDay);
        combat->JoinAttackers(&attacker);
        combat->JoinDefenders(&defender);
        Send(*combat, CTQEVT_COMBAT_STARTED);
        return *combat;
    }

    /// A combat event of the type processed by the combat on this machine.
    static void Send(CTQCombat& combat, std::uint32_t type)
    {
        auto event = MakeEvent<CTQCombatEvent>(type, combat.GetId());
        event->Set(CTQCombatEventData::value, combat.GetKind());
        event->Set(CTQCombatEventData::combat, combat.GetId());
        ProcessAndDeleteEvent(event.release());
    }

    /// The next day: what is due runs, the battle's round among it.
    void NextDay()
    {
        today_.AddDays(1);
        GetScheduler()->ExecuteDue();
    }

    /// The next day up to the battle's round: what waited before it has run, what the
    /// round posted still waits.
    void NextRound()
    {
        today_.AddDays(1);
        for (;;) {
            CTQEvent* next = GetScheduler()->Peek();
            const bool round = next != nullptr && next->GetType() == CTQEVT_COMBAT_PHASE;
            if (GetScheduler()->ExecuteNext() == 0 || round) {
                return;
            }
        }
    }

    std::unique_ptr<CTQCombatServer> combatServer_;
    BattleCountry north_{4};
    BattleCountry south_{5};
    CCharacter rulerN_;
    CCharacter rulerS_;
};
