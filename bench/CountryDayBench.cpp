/** @file CountryDayBench.cpp A game day and a game month of every country on the full-size demo world, the filling of courts and the vassals' loyalty included. */
#include "DemoGame.h"
#include "core/CTQObjectList.h"
#include "countries/CountryObjectList.h"
#include "data/DataPath.h"
#include "events/CScheduler.h"
#include "events/CTQTimer.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/SystemReceivers.h"
#include "game/CTQGame.h"
#include "game/CTQGlobal.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

/// The system event of the type, offered to the country list as the router offers it:
/// every country, the newest first.
void CountriesTake(std::uint32_t type, benchmark::State& state)
{
    BuildDemoGame();
    CTQGenericEvent event;
    event.SetType(type);
    const EventHook countries = GetSystemReceivers().countries;
    for (auto _ : state) {
        benchmark::DoNotOptimize(countries(&event));
        // The characters the day asks for are not made: every day fills the same courts anew.
        state.PauseTiming();
        GetScheduler()->Clear();
        state.ResumeTiming();
    }
    state.counters["countries"] = static_cast<double>(GetCountryObjectList()->GetCount());
}

/// The day of every country of the demo game; the court characters it asks for are
/// never made, so every day fills the same courts anew.
void BM_CountriesDay(benchmark::State& state)
{
    CountriesTake(CTQEVT_TIMER_DAY, state);
}
BENCHMARK(BM_CountriesDay)->Unit(benchmark::kMillisecond);

/// The month of every country of the demo game, its posted events cleared after each.
void BM_CountriesMonth(benchmark::State& state)
{
    CountriesTake(CTQEVT_TIMER_MONTH, state);
}
BENCHMARK(BM_CountriesMonth)->Unit(benchmark::kMillisecond);

} // namespace
