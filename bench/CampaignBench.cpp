/** @file CampaignBench.cpp Game days per second of the campaign on the full-size demo world, every country the computer's, a game year at a time. */
#include "DemoGame.h"
#include "core/CDate.h"
#include "core/GameRandom.h"
#include "core/GameState.h"
#include "game/HeadlessSteps.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

/// The headless runner's own default seed.
constexpr std::uint32_t kSeed = 1066;
constexpr int kDaysPerYear = CDate::kDaysPerMonth * CDate::kMonthsPerYear;

/// The demo game, its random numbers seeded and its clock started as the runner does
/// it, once per program: every computer country and its agents play from then on.
CTQGame& Campaign()
{
    static CTQGame* game = [] {
        GameSrand(kSeed);
        SeedRandom(kSeed);
        CTQGame& built = BuildDemoGame();
        StartGameTimer(built);
        return &built;
    }();
    return *game;
}

/// A game year per iteration, each the year after the one before: the pace of the
/// campaign as its world ages and its wars come and go, to the game's end at most.
void BM_CampaignYear(benchmark::State& state)
{
    CTQGame& game = Campaign();
    std::int64_t days = 0;
    for (auto _ : state) {
        for (int day = 0; day < kDaysPerYear && !game.HasEnded(); ++day) {
            StepOneDay(game);
            ++days;
        }
    }
    state.counters["days/s"] = benchmark::Counter(static_cast<double>(days), benchmark::Counter::kIsRate);
    state.counters["year"] = GetCurrentDate().year;
}
BENCHMARK(BM_CampaignYear)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
