/** @file UnitBench.cpp Timing of the armies' tick check and day check over 2,000 armies of the full-size demo world. */
#include "DemoWorldMap.h"

#include "core/CDate.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "events/EventTypes.h"
#include "events/ForwardEventToList.h"
#include "events/GenericEvents.h"
#include "military/CDivision.h"
#include "military/CTQUnit.h"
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
            countries_.push_back(std::make_unique<CTQCountry>(slot));
            rulers_.push_back(std::make_unique<CCharacter>());
            rulers_.back()->SetId(CTQID{6, slot + 1});
            countries_.back()->SetRuler(rulers_.back().get());
            rulers_.back()->SetCountry(countries_.back().get());
            SetCountryAt(slot, countries_.back().get());
            LookupTitle(slot)->SetHolder(rulers_.back().get());
        }
        for (int army = 0; army < kArmies; ++army) {
            const std::int32_t slot = army % kCountries + 1;
            CTQCountry& owner = *countries_[static_cast<std::size_t>(slot)];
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
        for (auto& country : countries_) {
            country->GetUnits().RemoveAll();
        }
        units_.clear();
        DeleteAllTitles();
        ClearCountryTable();
        ResetCombatData();
    }

    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Each country offers the event to its armies, as its tick and day handlers do.
    void Offer(std::uint32_t type)
    {
        CTQGenericEvent event;
        event.SetType(type);
        for (std::int32_t slot = 1; slot <= kCountries; ++slot) {
            ForwardEventToList(countries_[static_cast<std::size_t>(slot)]->GetUnits(), &event);
        }
    }

private:
    std::vector<std::unique_ptr<CTQCountry>> countries_;
    std::vector<std::unique_ptr<CCharacter>> rulers_;
    std::vector<std::unique_ptr<CTQUnit>> units_;
};

void BM_TickLoopOfEveryArmy(benchmark::State& state)
{
    World world;
    for (auto _ : state) {
        world.Offer(CTQEVT_TIMER_TICK_LOOP);
    }
    state.SetItemsProcessed(state.iterations() * kArmies);
}
BENCHMARK(BM_TickLoopOfEveryArmy)->Unit(benchmark::kMicrosecond);

void BM_DayOfEveryArmy(benchmark::State& state)
{
    World world;
    for (auto _ : state) {
        world.Offer(CTQEVT_TIMER_DAY);
    }
    state.SetItemsProcessed(state.iterations() * kArmies);
}
BENCHMARK(BM_DayOfEveryArmy)->Unit(benchmark::kMicrosecond);

} // namespace
