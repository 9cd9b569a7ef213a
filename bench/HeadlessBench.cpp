/** @file HeadlessBench.cpp Game days per second of the headless game on the demo world: at the start, after 10 years and after 40 years, side by side. */
#include "app/StartUp.h"
#include "core/CDate.h"
#include "core/GameRandom.h"
#include "data/DataPath.h"
#include "game/CTQGame.h"
#include "game/HeadlessSteps.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

/// The runner's own default seed: the aged saves are the games it would have saved.
constexpr std::uint32_t kSeed = 1066;
constexpr int kDaysPerYear = CDate::kDaysPerMonth * CDate::kMonthsPerYear;
constexpr const char* kStart = "scenarios\\demo.tqg";
constexpr const char* kAfter10Years = "scenarios\\save games\\bench-after-10-years.tqg";
constexpr const char* kAfter40Years = "scenarios\\save games\\bench-after-40-years.tqg";

/// What the runner sets up once before it loads a game.
void StartProgram()
{
    static const bool started = [] {
        UseDataFolder(BRANNOCH_DEMO_DATA);
        StartUp();
        std::filesystem::create_directories(std::filesystem::path(BRANNOCH_DEMO_DATA) / "scenarios" / "save games");
        return true;
    }();
    benchmark::DoNotOptimize(started);
}

/// The game of the file, its random numbers seeded and its clock started as the runner
/// does it.
CTQGame& Begin(const char* file)
{
    GameSrand(kSeed);
    SeedRandom(kSeed);
    CTQGame* game = CreateGame(file, 0);
    StartGameTimer(*game);
    return *game;
}

void RunDays(CTQGame& game, int days)
{
    for (int day = 0; day < days; ++day) {
        StepOneDay(game);
    }
}

/// The games after 10 and 40 years, run from the demo's start as the runner runs them
/// and saved, once per program.
void MakeAgedSaves()
{
    static const bool made = [] {
        CTQGame& game = Begin(kStart);
        RunDays(game, 10 * kDaysPerYear);
        game.SaveAs(kAfter10Years);
        RunDays(game, 30 * kDaysPerYear);
        game.SaveAs(kAfter40Years);
        return true;
    }();
    benchmark::DoNotOptimize(made);
}

/// The program started and, for an aged game, its save made.
void PrepareFile(const char* file)
{
    StartProgram();
    if (file != kStart) {
        MakeAgedSaves();
    }
}

/// One month of the game from the file: 30 days, of which one ends a month. Every
/// iteration builds the game from the same file again (untimed) with the same seed,
/// so that every iteration times the same 30 days.
void BM_GameMonth(benchmark::State& state, const char* file)
{
    PrepareFile(file);
    for (auto _ : state) {
        state.PauseTiming();
        CTQGame& game = Begin(file);
        state.ResumeTiming();
        RunDays(game, CDate::kDaysPerMonth);
    }
    state.counters["days/s"] = benchmark::Counter(static_cast<double>(state.iterations() * CDate::kDaysPerMonth),
                                                  benchmark::Counter::kIsRate);
    // The last game ends here, as the runner ends its own: left to the end of the
    // program, its countries would go with their list and leave their armies behind.
    DeleteGame();
}

BENCHMARK_CAPTURE(BM_GameMonth, start, kStart)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_GameMonth, after_10_years, kAfter10Years)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_GameMonth, after_40_years, kAfter40Years)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The day that ends the game's first month from the file, alone: every iteration
/// builds the game from the file again and runs the month's other 29 days untimed.
void BM_MonthEndDay(benchmark::State& state, const char* file)
{
    PrepareFile(file);
    for (auto _ : state) {
        state.PauseTiming();
        CTQGame& game = Begin(file);
        RunDays(game, CDate::kDaysPerMonth - 1);
        state.ResumeTiming();
        StepOneDay(game);
    }
    DeleteGame();
}
BENCHMARK_CAPTURE(BM_MonthEndDay, start, kStart)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK_CAPTURE(BM_MonthEndDay, after_40_years, kAfter40Years)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

} // namespace
