/** @file BzipBench.cpp Timing of the compressed copy of a full-size save and of its expansion, with the ratio achieved. */
#include "scenario/CBzip.h"

#include "../tests/support/TempDataFolder.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

/// A save of the full-size world's proportions: a province block for each of the 1004
/// provinces and 20000 characters, written as the save writer lays them out.
std::string FullSizeSave()
{
    std::string save = "name = \"Benchmark\"\r\nheader = { startyear = 1066 }\r\n";
    for (int id = 0; id < 1004; ++id) {
        save += "province = {\r\n    id = " + std::to_string(id) +
                "\r\n    culture = \"german\"\r\n    religion = catholic\r\n"
                "    loyalty = { peasants = 0.5 burghers = 0.25 clergy = 0.125 nobles = 1 }\r\n"
                "    improvements = { church = yes small_castle = yes }\r\n"
                "    maximum_regiment_size = { heavy_cav = " +
                std::to_string(100 + id % 37) + " militia = " + std::to_string(400 + id % 91) + " }\r\n}\r\n";
    }
    for (int id = 0; id < 20000; ++id) {
        save += "character = {\r\n    id = { type = 6 id = " + std::to_string(id) + " }\r\n    name = \"Ole " +
                std::to_string(id * 7919 % 10007) + "\"\r\n    date = { year = " + std::to_string(1030 + id % 40) +
                " month = may day = " + std::to_string(id % 30) +
                " }\r\n    attributes = { martial = 5 diplomacy = 7 intrigue = 3 stewardship = 6 }\r\n"
                "    score = { gold = " + std::to_string(id % 500) + ".5 prestige = 12 piety = 3 }\r\n}\r\n";
    }
    return save;
}

/// Compressing the same full-size save, as a joining player receives it.
void BM_CompressFullSizeSave(benchmark::State& state)
{
    TempDataFolder folder;
    const std::string save = FullSizeSave();
    folder.Write("bench.tqg", save);
    CBzip bzip;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bzip.Compress("bench", 0));
    }
    const auto packed = static_cast<double>(std::filesystem::file_size(folder.Root() / "bench.bz2"));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(save.size()));
    state.counters["save_MB"] = static_cast<double>(save.size()) / 1e6;
    state.counters["ratio"] = static_cast<double>(save.size()) / packed;
}
BENCHMARK(BM_CompressFullSizeSave)->Unit(benchmark::kMillisecond);

/// Expanding the same compressed save, written anew (untimed) before each expansion.
void BM_ExpandFullSizeSave(benchmark::State& state)
{
    TempDataFolder folder;
    const std::string save = FullSizeSave();
    folder.Write("bench.tqg", save);
    CBzip bzip;
    bzip.Compress("bench", 0);
    const std::string packed = folder.Read("bench.bz2");
    for (auto _ : state) {
        state.PauseTiming();
        folder.Write("bench.bz2", packed); // the expansion deletes what it expanded
        state.ResumeTiming();
        benchmark::DoNotOptimize(bzip.Decompress("bench"));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(save.size()));
    state.counters["ratio"] = static_cast<double>(save.size()) / static_cast<double>(packed.size());
}
BENCHMARK(BM_ExpandFullSizeSave)->Unit(benchmark::kMillisecond);

} // namespace
