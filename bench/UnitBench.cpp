/** @file UnitBench.cpp Timing of the armies' tick check, day check and monthly attrition over 2,000 armies of the full-size demo world. */
#include "DemoWorldMap.h"

#include "core/CDate.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "events/CScheduler.h"
#include "events/EventTypes.h"
#include "events/ForwardEventToList.h"
#include "events/GenericEvents.h"
#include "military/CDivision.h"
#include "military/CTQUnit.h"
#include "military/CTQUnitServer.h"
#include "military/CombatData.h"
#include "realm/CCharacter.h"
#include "realm/CTitle.h"
#include "realm/TitleTable.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

constexpr int kArmies = 2000;
/// The countries of the counties 1..999, each holding the county of its own slot.
constexpr std::int32_t kCountries = 999;

/// The demo world with a country and a ruler in every slot, every title held by the
/// ruler of its slot, and 2,000 armies spread over the countries of the counties, each
/// standing in its country's county with a levy of that county (which its ruler rules,
/// so the tick check keeps it) and a mercenary division.
class World : public DemoWorldMap {
public:
    World() : DemoWorldMap(CDate{0, 0, 1100})
    {
        LoadCombatData();
        CreateAllTitles();
        for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
            LookupTitle(slot)->SetHolder(&rulers_.Ruler(slot));
        }
        for (int army = 0; army < kArmies; ++army) {
            const std::int32_t slot = army % kCountries + 1;
            CTQCountry& owner = rulers_.Country(slot);
            units_.push_back(std::make_unique<CTQUnit>(NewDynamicId(), &owner));
            CTQUnit& unit = *units_.back();
            unit.SetInProvince(static_cast<std::uint32_t>(slot));
            for (const bool mercenary : {false, true}) {
                auto* division = new CDivision(NewDynamicId());
                division->SetTroops(CMilitaryComposition::CMilitaryCompositionOf(100, 200, 0, 300, 400, 500, 1000));
                division->SetHome(slot);
                division->SetMercenary(mercenary);
                division->SetCountry(&owner);
                division->SetUnit(&unit);
                unit.AddTail(division);
            }
            owner.GetUnits().AddTail(&unit);
        }
    }

    ~World()
    {
        for (std::int32_t slot = 1; slot <= kCountries; ++slot) {
            rulers_.Country(slot).GetUnits().RemoveAll();
        }
        units_.clear();
        DeleteAllTitles();
        ResetCombatData();
    }

    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Each country offers the event to its armies, as its tick and day handlers do.
    void Offer(std::uint32_t type)
    {
        CTQGenericEvent event;
        event.SetType(type);
        // Dated as the day step's: the armies' tick checks the levies.
        event.SetDate(CDate(0, 0, 1066));
        for (std::int32_t slot = 1; slot <= kCountries; ++slot) {
            ForwardEventToList(rulers_.Country(slot).GetUnits(), &event);
        }
    }

private:
    DemoWorldRulers rulers_;
    std::vector<std::unique_ptr<CTQUnit>> units_;
};

/// The event of the type offered to every army once per iteration.
void BM_EveryArmy(benchmark::State& state, std::uint32_t type)
{
    World world;
    for (auto _ : state) {
        world.Offer(type);
    }
    state.SetItemsProcessed(state.iterations() * kArmies);
}
BENCHMARK_CAPTURE(BM_EveryArmy, TickLoop, std::uint32_t{CTQEVT_TIMER_TICK_LOOP})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EveryArmy, Day, std::uint32_t{CTQEVT_TIMER_DAY})->Unit(benchmark::kMicrosecond);

/// The unit server's monthly attrition over every country's armies: each army stands
/// in its own county, far over its support, so each division's losses are queued. The
/// queued losses are dropped between iterations, untimed.
void BM_MonthlyAttrition(benchmark::State& state)
{
    World world;
    CreateScheduler();
    CTQUnitServer server;
    for (auto _ : state) {
        server.ApplyMonthlyAttrition();
        state.PauseTiming();
        GetScheduler()->Clear();
        state.ResumeTiming();
    }
    DeleteScheduler();
    state.SetItemsProcessed(state.iterations() * kArmies);
}
BENCHMARK(BM_MonthlyAttrition)->Unit(benchmark::kMicrosecond);

} // namespace
