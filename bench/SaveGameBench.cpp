/** @file SaveGameBench.cpp Timing of the save writer on the full-size demo world: into memory, as the runner's monthly checksum writes it, and as a save file. */
#include "DemoGame.h"
#include "data/CScriptReader.h"
#include "data/DataPath.h"
#include "game/SaveGameFile.h"
#include "scenario/WriteSaveGame.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>

namespace {

constexpr const char* kSave = "scenarios\\save games\\bench-save.tqg";

/// One whole save of the game into memory per iteration; the writer keeps its text's room
/// from one save to the next, as the runner's does.
void BM_SaveIntoMemory(benchmark::State& state)
{
    BuildDemoGame();
    CScriptReader writer;
    for (auto _ : state) {
        writer.OpenMemory();
        benchmark::DoNotOptimize(WriteSaveGame(writer));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * writer.GetWritten().size()));
}
BENCHMARK(BM_SaveIntoMemory)->Unit(benchmark::kMillisecond);

/// One whole save file per iteration, written beside its old self and renamed over it.
void BM_SaveFile(benchmark::State& state)
{
    BuildDemoGame();
    std::filesystem::create_directories(std::filesystem::path(BRANNOCH_DEMO_DATA) / "scenarios" / "save games");
    for (auto _ : state) {
        benchmark::DoNotOptimize(SaveGameFile(kSave));
    }
    if (const auto path = ResolveDataPath(kSave, DataPathUse::Write)) {
        std::filesystem::remove(*path);
    }
}
BENCHMARK(BM_SaveFile)->Unit(benchmark::kMillisecond);

} // namespace
