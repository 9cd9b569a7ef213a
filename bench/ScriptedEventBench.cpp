/** @file ScriptedEventBench.cpp Timing of the daily pass of 500 scripted events over the full-size demo world. */
#include "DemoGame.h"
#include "data/DataPath.h"
#include "events/CScheduler.h"
#include "events/CTQTimer.h"
#include "game/CTQGame.h"
#include "game/CTQGlobal.h"
#include "script/CScriptedEventManager.h"
#include "script/PollEventsDaily.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr const char* kEventFile = "db\\events\\benchmark.txt";
constexpr int kCharacterEvents = 200;
constexpr int kProvinceEvents = 200;
constexpr int kPairEvents = 100;

/// One event of the kind: a trigger that holds, and a mean time to happen of half a
/// year with modifiers. Its shortest time (90 days) lies below the floor of 1440 days,
/// so that the pass tests one object in 360 each day, and polled daily one in 22.
std::string Event(const char* kind, int id)
{
    return std::string(kind) + " = { id = " + std::to_string(id) +
           " trigger = { condition = { type = year value = 1066 } condition = { type = not value = { type = year value = 1300 } } }"
           " mean_time_to_happen = { months = 6 modifier = { factor = 0.5 condition = { type = year value = 1070 } }"
           " modifier = { factor = 2 condition = { type = difficulty value = 4 } } }"
           " action_a = { ai_chance = 60 } action_b = { ai_chance = 40 } }\n";
}

/// The demo scenario, running, with a manager of 500 events in place of its own.
CScriptedEventManager& DemoManager()
{
    static CScriptedEventManager* manager = [] {
        BuildDemoGame();
        std::filesystem::create_directories("db/events");
        std::ofstream file("db/events/benchmark.txt", std::ios::binary);
        int id = 100000;
        for (int i = 0; i < kCharacterEvents; ++i) {
            file << Event("character_event", ++id);
        }
        for (int i = 0; i < kProvinceEvents; ++i) {
            file << Event("province_event", ++id);
        }
        for (int i = 0; i < kPairEvents; ++i) {
            file << Event("province_x_province_event", ++id);
        }
        file.close();
        CScriptedEventManager* made = CreateScriptedEventManager();
        made->LoadEventFile(kEventFile);
        return made;
    }();
    return *manager;
}

/// One daily pass; the triggers it posts are dropped after each pass.
void RunPasses(benchmark::State& state, int pollDaily)
{
    CScriptedEventManager& manager = DemoManager();
    SetPollEventsDaily(pollDaily);
    std::uint64_t triggers = 0;
    for (auto _ : state) {
        manager.DailyPass();
        state.PauseTiming();
        triggers += GetScheduler()->GetTotalCount();
        GetScheduler()->Clear();
        state.ResumeTiming();
    }
    SetPollEventsDaily(0);
    state.SetItemsProcessed(state.iterations() * (kCharacterEvents + kProvinceEvents + kPairEvents));
    state.counters["triggers/pass"] = static_cast<double>(triggers) / static_cast<double>(state.iterations());
}

/// The daily pass of the same 500 scripted events over the demo world.
void BM_DailyPass500Events(benchmark::State& state)
{
    RunPasses(state, 0);
}
BENCHMARK(BM_DailyPass500Events)->Unit(benchmark::kMicrosecond);

/// With the console's switch on, nearly every object is tested for every event each day.
void BM_DailyPass500EventsPollingDaily(benchmark::State& state)
{
    RunPasses(state, 1);
}
BENCHMARK(BM_DailyPass500EventsPollingDaily)->Unit(benchmark::kMillisecond);

} // namespace
