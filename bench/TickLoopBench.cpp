/** @file TickLoopBench.cpp One tick loop of every country of the full-size demo world, some of them having lost their capitals. */
#include "DemoGame.h"
#include "core/CTQObjectList.h"
#include "core/CountrySlots.h"
#include "countries/CTQCountry.h"
#include "countries/CountryObjectList.h"
#include "countries/CountryTable.h"
#include "events/CScheduler.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/SystemReceivers.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

/// A country whose capital is another's, as after a war: the loop looks for a fallback
/// capital among its provinces and chooses its capital anew.
struct LostCapital {
    std::int32_t slot; ///< by slot: a country the loop annexes is gone the next time
    std::int32_t foreignCapital;
};

/// Every seventh country with a capital gets the capital of the next such country.
std::vector<LostCapital> ChooseLostCapitals()
{
    std::vector<LostCapital> lost;
    std::int32_t previous = -1;
    for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
        const CTQCountry* country = GetCountryAt(slot);
        if (country == nullptr || country->GetCapitalId() == 0) {
            continue;
        }
        if (previous >= 0) {
            lost.push_back({previous, country->GetCapitalId()});
            previous = -1;
        } else if (slot % 7 == 0) {
            previous = slot;
        }
    }
    return lost;
}

/// The tick loop of every country of the demo game, the same capitals taken away
/// (untimed) before each.
void BM_CountriesTickLoop(benchmark::State& state)
{
    BuildDemoGame();
    const std::vector<LostCapital> lost = ChooseLostCapitals();
    CTQGenericEvent event;
    event.SetType(CTQEVT_TIMER_TICK_LOOP);
    // The day step's tick, dated today, does the countries' work.
    event.SetDate(CDate(0, 0, 1066));
    const EventHook countries = GetSystemReceivers().countries;
    for (auto _ : state) {
        state.PauseTiming();
        for (const LostCapital& entry : lost) {
            if (CTQCountry* country = GetCountryAt(entry.slot)) {
                country->SetCapitalId(entry.foreignCapital);
                country->SetFallbackCapitalId(entry.foreignCapital);
            }
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(countries(&event));
        state.PauseTiming();
        GetScheduler()->Clear();
        state.ResumeTiming();
    }
    state.counters["countries"] = static_cast<double>(GetCountryObjectList()->GetCount());
    state.counters["lost capitals"] = static_cast<double>(lost.size());
}
BENCHMARK(BM_CountriesTickLoop)->Unit(benchmark::kMillisecond);

} // namespace
