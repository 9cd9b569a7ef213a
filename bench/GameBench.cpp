/** @file GameBench.cpp Writing and reading the whole save of the full-size demo world (its game days: HeadlessBench). */
#include "DemoGame.h"
#include "data/DataPath.h"
#include "events/CScheduler.h"
#include "events/CTQTimer.h"
#include "game/CTQGame.h"
#include "game/CTQGlobal.h"
#include "game/HeadlessSteps.h"
#include "game/SaveGameFile.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>

namespace {

constexpr const char* kSavePath = "scenarios\\save games\\benchmark.tqg";

/// The demo scenario, built once for every benchmark of this program and kept running.
CTQGame& DemoGame()
{
    static CTQGame* game = [] {
        CTQGame& built = BuildDemoGame();
        std::filesystem::create_directories("scenarios/save games");
        StartGameTimer(built);
        return &built;
    }();
    return *game;
}

std::int64_t WriteSave()
{
    SaveGameFile(kSavePath);
    const auto path = ResolveDataPath(kSavePath, DataPathUse::Read);
    return path ? static_cast<std::int64_t>(std::filesystem::file_size(*path)) : 0;
}

/// Writing the whole save of the running game.
void BM_WriteFullSave(benchmark::State& state)
{
    DemoGame();
    std::int64_t size = 0;
    for (auto _ : state) {
        size = WriteSave();
    }
    state.counters["bytes"] = static_cast<double>(size);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * size);
}
BENCHMARK(BM_WriteFullSave)->Unit(benchmark::kMillisecond);

/// Loading the whole save again: the game torn down and built from it.
void BM_LoadFullSave(benchmark::State& state)
{
    CTQGame& game = DemoGame();
    const std::int64_t size = WriteSave();
    for (auto _ : state) {
        game.Shutdown();
        game.SetName(kSavePath);
        game.Init();
    }
    state.counters["bytes"] = static_cast<double>(size);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * size);
}
BENCHMARK(BM_LoadFullSave)->Unit(benchmark::kMillisecond);

} // namespace
