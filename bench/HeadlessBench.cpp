/** @file HeadlessBench.cpp Game days per second of the headless game on the demo world: at the start, after 10, 30 and 100 years, side by side. */
#include "CChecksumQueue.h"
#include "SaveChecksum.h"

#include "app/StartUp.h"
#include "core/CDate.h"
#include "core/GameRandom.h"
#include "data/DataPath.h"
#include "game/CTQGame.h"
#include "game/HeadlessSteps.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <filesystem>

namespace {

/// The runner's own default seed: the aged saves are games it would have played.
constexpr std::uint32_t kSeed = 1066;
constexpr int kDaysPerYear = CDate::kDaysPerMonth * CDate::kMonthsPerYear;
constexpr const char* kStart = "scenarios\\demo.tqg";

/// An aged game: the years it has been played from the demo's start, and its save.
struct AgedGame {
    int years;
    const char* file;
};
/// Oldest last. Each is played on from the save before it (the first from the start),
/// so that a run asking for the 10-year game alone plays 10 years, and one asking for
/// all of them plays 100 years in all, not 140.
constexpr std::array<AgedGame, 3> kAgedGames = {{
    {10, "scenarios\\save games\\bench-after-10-years.tqg"},
    {30, "scenarios\\save games\\bench-after-30-years.tqg"},
    {100, "scenarios\\save games\\bench-after-100-years.tqg"},
}};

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

/// The aged games up to and including the one at the index, each made once per program.
void MakeAgedSaves(std::size_t upTo)
{
    static std::size_t made = 0;
    for (; made <= upTo; ++made) {
        const char* from = made == 0 ? kStart : kAgedGames[made - 1].file;
        const int years = kAgedGames[made].years - (made == 0 ? 0 : kAgedGames[made - 1].years);
        CTQGame& game = Begin(from);
        RunDays(game, years * kDaysPerYear);
        game.SaveAs(kAgedGames[made].file);
        DeleteGame();
    }
}

/// The program started and, for an aged game, its save made.
void PrepareFile(const char* file)
{
    StartProgram();
    for (std::size_t i = 0; i < kAgedGames.size(); ++i) {
        if (file == kAgedGames[i].file) {
            MakeAgedSaves(i);
        }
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
BENCHMARK_CAPTURE(BM_GameMonth, after_10_years, kAgedGames[0].file)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_GameMonth, after_30_years, kAgedGames[1].file)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_GameMonth, after_100_years, kAgedGames[2].file)->Unit(benchmark::kMillisecond)->UseRealTime();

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
BENCHMARK_CAPTURE(BM_MonthEndDay, after_100_years, kAgedGames[2].file)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

/// One month of the game from the file with the checksum that the runner makes at its
/// start (the end of the month before): made in the run itself, or by a copy of the run
/// forked then, which makes it while the month is played. The forked copy's wait is
/// left out of the time, as the runner waits for it only a month later.
void BM_CheckedMonth(benchmark::State& state, const char* file, bool forked)
{
    PrepareFile(file);
    std::FILE* lines = std::fopen("/dev/null", "w");
    {
        CChecksumQueue checksums(SaveChecksum, lines);
        for (auto _ : state) {
            state.PauseTiming();
            CTQGame& game = Begin(file);
            state.ResumeTiming();
            if (forked) {
                checksums.Add("month");
            } else {
                benchmark::DoNotOptimize(SaveChecksum());
            }
            RunDays(game, CDate::kDaysPerMonth);
            state.PauseTiming();
            checksums.Flush();
            state.ResumeTiming();
        }
    }
    std::fclose(lines);
    state.counters["days/s"] = benchmark::Counter(static_cast<double>(state.iterations() * CDate::kDaysPerMonth),
                                                  benchmark::Counter::kIsRate);
    DeleteGame();
}
BENCHMARK_CAPTURE(BM_CheckedMonth, start_in_the_run, kStart, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_CheckedMonth, start_forked, kStart, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_CheckedMonth, after_100_years_in_the_run, kAgedGames[2].file, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_CheckedMonth, after_100_years_forked, kAgedGames[2].file, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
