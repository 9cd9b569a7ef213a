/** @file SaveGameBench.cpp Timing of the save writer on the full-size demo world: into a sink, as the runner's monthly checksum writes it, and as a save file. */
#include "DemoGame.h"
#include "data/CScriptReader.h"
#include "data/CWriteSink.h"
#include "data/DataPath.h"
#include "game/SaveGameFile.h"
#include "scenario/WriteSaveGame.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>

namespace {

constexpr const char* kSave = "scenarios\\save games\\bench-save.tqg";

/// Counts the characters it is given, and keeps nothing.
struct CountingSink : CWriteSink {
    void Put(const char* /*text*/, std::size_t length) override { count += static_cast<std::int64_t>(length); }
    std::int64_t count = 0;
};

/// One whole save of the game into a sink per iteration, as the runner's checksum writes
/// it (the checksum's hashing left out).
void BM_SaveIntoSink(benchmark::State& state)
{
    BuildDemoGame();
    CountingSink sink;
    for (auto _ : state) {
        CScriptReader writer;
        writer.OpenSink(sink);
        benchmark::DoNotOptimize(WriteSaveGame(writer));
    }
    state.SetBytesProcessed(sink.count);
}
BENCHMARK(BM_SaveIntoSink)->Unit(benchmark::kMillisecond);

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
