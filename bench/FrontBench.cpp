/** @file FrontBench.cpp Timing of one think of a front of 20 provinces on the full-size demo map: its assessment, battle review and attack step. */
#include "DemoWorldMap.h"

#include "ai/CAIKing.h"
#include "ai/CFront.h"
#include "core/CDate.h"
#include "events/CScheduler.h"
#include "military/CDivision.h"
#include "military/CTQUnit.h"
#include "military/CTQUnitServer.h"
#include "military/CombatData.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace {

constexpr std::size_t kFrontProvinces = 20;
constexpr std::int32_t kOwnSlot = 2;
constexpr std::int32_t kEnemySlot = 3;
constexpr std::int32_t kMilitia = 6;

CTQUnitServer*& InstalledServer()
{
    static CTQUnitServer* server = nullptr;
    return server;
}

/// The demo map, two countries at war, a front of 20 touching land provinces of the
/// first, each with an army of one division, and every land province beside them held
/// by the second with an army of two.
class World : public DemoWorldMap {
public:
    World() : DemoWorldMap(CDate{0, 0, 1100})
    {
        LoadCombatData();
        CreateScheduler();
        InstalledServer() = &server_;
        SetServerLookup([]() -> CTQStaticObject* { return InstalledServer(); });
        SetInstalledUnitServer(&server_);
        CTQCountry& own = rulers_.Country(kOwnSlot);
        CTQCountry& enemy = rulers_.Country(kEnemySlot);
        own.SetAtWarWith(kEnemySlot, true);
        enemy.SetAtWarWith(kOwnSlot, true);
        king_ = std::make_unique<CAIKing>(&own);
        king_->AssignNewId();
        front_ = std::make_unique<CFront>(king_.get());
        front_->Attach(king_.get());
        const std::vector<std::int32_t> held = TouchingLand(kFrontProvinces);
        for (const std::int32_t id : held) {
            CProvince& province = *GetProvince(id);
            province.LinkController(&own);
            front_->AddProvince(province);
            front_->TakeUnit(&Army(own, id, 1));
        }
        for (const std::int32_t id : held) {
            for (const AdjacencyRecord& entry : GetProvince(id)->GetMovementNeighbours()) {
                CProvince& neighbour = *GetProvince(static_cast<std::int32_t>(entry.neighbour));
                if (!neighbour.IsWater() && neighbour.GetController() == nullptr) {
                    neighbour.LinkController(&enemy);
                    Army(enemy, neighbour.GetProvinceId(), 2);
                }
            }
        }
    }

    ~World()
    {
        front_.reset();
        king_.reset();
        armies_.clear();
        SetInstalledUnitServer(nullptr);
        SetServerLookup(nullptr);
        InstalledServer() = nullptr;
        DeleteScheduler();
        ResetCombatData();
    }

    World(const World&) = delete;
    World& operator=(const World&) = delete;

    void Think()
    {
        front_->Assess();
        front_->ReviewBattles();
        front_->Attack(0);
    }

    /// The front's armies stand again where they stood, and what they posted is dropped.
    void Halt()
    {
        for (CTQUnit* army : front_->GetArmies()) {
            if (army->IsMoving()) {
                army->CancelAllMovement();
            }
        }
        GetScheduler()->Clear();
    }

    std::size_t Targets() const { return front_->GetTargets().GetCount(); }

private:
    /// The first land province with a land neighbour, and the land provinces nearest it
    /// by steps, up to the count.
    static std::vector<std::int32_t> TouchingLand(std::size_t count)
    {
        std::vector<std::int32_t> found;
        for (std::int32_t start = 1; start <= 1003 && found.size() < count; ++start) {
            found.clear();
            std::deque<std::int32_t> open{start};
            while (!open.empty() && found.size() < count) {
                const std::int32_t id = open.front();
                open.pop_front();
                const CProvince* province = FindProvince(id);
                if (province == nullptr || province->IsWater()
                    || std::find(found.begin(), found.end(), id) != found.end()) {
                    continue;
                }
                found.push_back(id);
                for (const AdjacencyRecord& entry : province->GetMovementNeighbours()) {
                    open.push_back(static_cast<std::int32_t>(entry.neighbour));
                }
            }
        }
        return found;
    }

    CTQUnit& Army(CTQCountry& owner, std::int32_t province, int divisions)
    {
        armies_.push_back(std::make_unique<CTQUnit>(NewDynamicId(), &owner));
        CTQUnit& army = *armies_.back();
        army.SetInProvince(static_cast<std::uint32_t>(province));
        for (int i = 0; i < divisions; ++i) {
            auto* division = new CDivision(NewDynamicId());
            CMilitaryComposition troops;
            troops.AddToType(kMilitia, 1000.0F);
            division->SetTroops(troops);
            division->SetCountry(&owner);
            division->SetUnit(&army);
            army.AddTail(division);
        }
        owner.GetUnits().AddTail(&army);
        return army;
    }

    DemoWorldRulers rulers_;
    CTQUnitServer server_;
    std::vector<std::unique_ptr<CTQUnit>> armies_;
    std::unique_ptr<CAIKing> king_;
    std::unique_ptr<CFront> front_;
};

/// The assessment, the battle review and the attack step of the front; the marches the
/// attack orders are called off (untimed) after each, so every think meets the same field.
void BM_FrontThinkOfTwentyProvinces(benchmark::State& state)
{
    World world;
    for (auto _ : state) {
        world.Think();
        state.PauseTiming();
        world.Halt();
        state.ResumeTiming();
    }
    state.counters["targets"] = static_cast<double>(world.Targets());
}
BENCHMARK(BM_FrontThinkOfTwentyProvinces)->Unit(benchmark::kMicrosecond);

} // namespace
