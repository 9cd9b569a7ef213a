/** @file ScriptedConditionBench.cpp Timing of the demo events' conditions over every character, province and pair of neighbours of the full-size demo world. */
#include "DemoGame.h"
#include "game/CTQGlobal.h"
#include "realm/CCharacter.h"
#include "script/CNewGameEvent.h"
#include "script/CScriptedEventManager.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

// The event lists of the manager: character, province and province-pair events.
constexpr std::size_t kCharacterEvents = 0;
constexpr std::size_t kProvinceEvents = 1;
constexpr std::size_t kPairEvents = 2;

/// The events of the list that the demo scenario loaded from its event files.
const std::vector<std::unique_ptr<CNewGameEvent>>& DemoEvents(std::size_t list)
{
    BuildDemoGame();
    return GetScriptedEventManager()->GetEvents(list);
}

/// The provinces that a country controls, as the daily pass walks them.
std::vector<CProvince*> ControlledProvinces()
{
    std::vector<CProvince*> provinces;
    for (std::int32_t id = 0; id < kProvinceCount; ++id) {
        CProvince* province = GetProvince(id);
        if (province != nullptr && province->GetController() != nullptr) {
            provinces.push_back(province);
        }
    }
    return provinces;
}

/// Tests every event of the list for every scope: its trigger, and for a trigger that
/// holds the modifiers of its mean time to happen, as the daily pass does for one object.
void RunConditions(benchmark::State& state, std::size_t list, const std::vector<TQEventScope>& scopes)
{
    const auto& events = DemoEvents(list);
    std::int64_t holding = 0;
    for (auto _ : state) {
        holding = 0;
        for (const auto& event : events) {
            for (const TQEventScope& scope : scopes) {
                holding += event->GetProbability(scope, 1) > 0.0F ? 1 : 0;
            }
        }
    }
    const auto tests = static_cast<std::int64_t>(events.size() * scopes.size());
    state.SetItemsProcessed(state.iterations() * tests);
    state.counters["tests/pass"] = static_cast<double>(tests);
    state.counters["holding/pass"] = static_cast<double>(holding);
}

/// The character events' conditions over every living character of the demo game.
void BM_DemoCharacterConditions(benchmark::State& state)
{
    BuildDemoGame();
    std::vector<TQEventScope> scopes;
    for (const CCharacter* character : GetGlobal()->GetLivingCharacters()) {
        scopes.push_back(TQEventScope{TQEventScope::kCharacter, character->GetId(), CTQID{}, 1});
    }
    RunConditions(state, kCharacterEvents, scopes);
}
BENCHMARK(BM_DemoCharacterConditions)->Unit(benchmark::kMillisecond);

/// The province events' conditions over every controlled province of the demo game.
void BM_DemoProvinceConditions(benchmark::State& state)
{
    BuildDemoGame();
    std::vector<TQEventScope> scopes;
    for (const CProvince* province : ControlledProvinces()) {
        scopes.push_back(TQEventScope{TQEventScope::kProvince, province->GetId(), CTQID{}, 1});
    }
    RunConditions(state, kProvinceEvents, scopes);
}
BENCHMARK(BM_DemoProvinceConditions)->Unit(benchmark::kMillisecond);

/// Every controlled province with each of its neighbours, the neighbour first, as the
/// daily pass pairs them.
void BM_DemoProvincePairConditions(benchmark::State& state)
{
    BuildDemoGame();
    std::vector<TQEventScope> scopes;
    for (const CProvince* province : ControlledProvinces()) {
        for (const AdjacencyRecord& record : province->GetNeighbours()) {
            if (const CProvince* neighbour = FindProvince(static_cast<std::int32_t>(record.neighbour))) {
                scopes.push_back(TQEventScope{TQEventScope::kProvincePair, neighbour->GetId(), province->GetId(), 1});
            }
        }
    }
    RunConditions(state, kPairEvents, scopes);
}
BENCHMARK(BM_DemoProvincePairConditions)->Unit(benchmark::kMillisecond);

} // namespace
