/** @file CombatBench.cpp Timing of one round of a battle of two armies of 20 divisions each, in the front phase where every troop type fires. */
#include "DemoWorldMap.h"

#include "core/CDate.h"
#include "events/CScheduler.h"
#include "military/CDivision.h"
#include "military/CTQCombat.h"
#include "military/CTQLandCombat.h"
#include "military/CTQUnit.h"
#include "military/CombatData.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

namespace {

constexpr int kDivisions = 20;
constexpr std::int32_t kAttackerSlot = 2;
constexpr std::int32_t kDefenderSlot = 3;
constexpr std::int32_t kField = 5;

/// The demo world, two countries at war, and an army of each of 20 divisions of every
/// troop type standing in one province; a battle between them in the front phase.
class World : public DemoWorldMap {
public:
    World() : DemoWorldMap(CDate{0, 0, 1100})
    {
        LoadCombatData();
        CreateScheduler();
        rulers_.Country(kAttackerSlot).SetAtWarWith(kDefenderSlot, true);
        rulers_.Country(kDefenderSlot).SetAtWarWith(kAttackerSlot, true);
        for (const std::int32_t slot : {kAttackerSlot, kDefenderSlot}) {
            CTQCountry& owner = rulers_.Country(slot);
            armies_.push_back(std::make_unique<CTQUnit>(NewDynamicId(), &owner));
            CTQUnit& army = *armies_.back();
            army.SetInProvince(kField);
            for (int i = 0; i < kDivisions; ++i) {
                auto* division = new CDivision(NewDynamicId());
                division->SetTroops(CMilitaryComposition::CMilitaryCompositionOf(300, 500, 200, 400, 600, 700, 1500));
                division->SetCountry(&owner);
                division->SetUnit(&army);
                division->SetCommander(&rulers_.Ruler(slot));
                army.AddTail(division);
            }
        }
        battle_ = GetProvince(kField)->CreateLandCombat(GetToday(), NewDynamicId());
        battle_->JoinAttackers(armies_[0].get());
        battle_->JoinDefenders(armies_[1].get());
    }

    ~World()
    {
        GetProvince(kField)->DeleteCombat(battle_);
        armies_.clear();
        DeleteScheduler();
        ResetCombatData();
    }

    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// One round of the front phase. Its kills and morale damage only wait in the
    /// divisions' losses events, which are dropped: every round starts from the same
    /// troops.
    void FightFrontRound()
    {
        battle_->SetPhase(CTQCombat::kFront);
        battle_->SetPhaseDay(0);
        battle_->FightRound();
    }

private:
    DemoWorldRulers rulers_;
    std::vector<std::unique_ptr<CTQUnit>> armies_;
    CTQCombat* battle_ = nullptr;
};

/// One front round of the same battle; the events it posts are cleared (untimed) after each.
void BM_FrontRoundOfTwentyDivisionsASide(benchmark::State& state)
{
    World world;
    for (auto _ : state) {
        world.FightFrontRound();
        state.PauseTiming();
        GetScheduler()->Clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FrontRoundOfTwentyDivisionsASide)->Unit(benchmark::kMicrosecond);

} // namespace
