/** @file ComputerCountriesBench.cpp Thirty days of every computer country's realm decisions and answers on the full-size demo world. */
#include "DemoGame.h"
#include "ai/CTQAI.h"
#include "core/CDate.h"
#include "core/CountrySlots.h"
#include "countries/CountryTable.h"
#include "countries/GlobalWarList.h"
#include "events/CScheduler.h"
#include "events/CTQTimer.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

/// A month of days, each day every computer country's realm decisions and the answers
/// due. What they post (the host's queue turns a declaration into an event too) is
/// cleared unrun after each day, so every run decides on the same world: the demo's
/// start, with its wars, in which peace values the whole terms of each war.
void BM_ComputerCountriesMonth(benchmark::State& state)
{
    BuildDemoGame();
    CTQTimer* clock = GetTimer();
    const CDate start = clock->GetDate();
    for (auto _ : state) {
        for (int day = 0; day < CDate::kDaysPerMonth; ++day) {
            CDate date = start;
            date.AddDays(day);
            clock->SetDate(date);
            for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
                auto* country = dynamic_cast<CTQAI*>(GetCountryAt(slot));
                if (country != nullptr) {
                    country->RunRealmDecisions();
                    country->AnswerDueRequests();
                }
            }
            state.PauseTiming();
            GetScheduler()->Clear();
            state.ResumeTiming();
        }
    }
    clock->SetDate(start);
    const CList<CWar*>* wars = GetGlobalWarList();
    state.counters["wars"] = wars != nullptr ? static_cast<double>(wars->GetCount()) : 0.0;
}
BENCHMARK(BM_ComputerCountriesMonth)->Unit(benchmark::kMillisecond);

} // namespace
