/** @file KingBench.cpp One think of every computer king at war on the full-size demo world. */
#include "DemoGame.h"
#include "ai/CAIKing.h"
#include "ai/CTQAI.h"
#include "core/CountrySlots.h"
#include "countries/CountryTable.h"
#include "events/CScheduler.h"
#include "events/CTQEvent.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

/// What the thinks queued goes unrun, but for the kill events of the fronts they let
/// go, which delete them.
void DropQueued()
{
    while (CTQEvent* event = GetScheduler()->Pop()) {
        if (event->GetType() == CTQEVT_KILL) {
            ProcessAndDeleteEvent(event);
        } else {
            delete event;
        }
    }
    GetScheduler()->Clear();
}

/// Each king of a country at war thinks once: allied areas, fronts, the balance with
/// its garrison and the armies sent home. The runs differ only by the orders the
/// earlier ones gave.
void BM_KingsAtWarThink(benchmark::State& state)
{
    BuildDemoGame();
    // The start of play, which the built game has queued, starts every king.
    GetScheduler()->ExecuteDue();
    DropQueued();
    std::vector<CAIKing*> kings;
    for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
        auto* country = dynamic_cast<CTQAI*>(GetCountryAt(slot));
        CAIKing* king = country != nullptr ? country->GetAIKing() : nullptr;
        if (king != nullptr && king->IsActive() && country->IsAtWar()) {
            kings.push_back(king);
        }
    }
    std::int64_t fronts = 0;
    for (auto _ : state) {
        for (CAIKing* king : kings) {
            king->Think(0);
        }
        state.PauseTiming();
        DropQueued();
        fronts = 0;
        for (CAIKing* king : kings) {
            fronts += king->GetFronts().GetCount();
        }
        state.ResumeTiming();
    }
    state.counters["kings"] = static_cast<double>(kings.size());
    state.counters["fronts"] = static_cast<double>(fronts);
}
BENCHMARK(BM_KingsAtWarThink)->Unit(benchmark::kMillisecond);

} // namespace
