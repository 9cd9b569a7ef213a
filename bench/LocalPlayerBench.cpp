/** @file LocalPlayerBench.cpp The local player's work of every frame on the full-size demo: what lies under the mouse, every army hit-tested, and the fog of war. */
#include "DemoGame.h"

#include "support/RecordingUnitDisplay.h"
#include "windows/CTQPlayer.h"
#include "world/MapModeRecord.h"

#include <benchmark/benchmark.h>

namespace {

/// The demo game played by its first selectable nation, its armies with bars to hit.
CTQPlayer& DemoPlayer()
{
    static RecordedUnitDisplay display;
    BuildDemoGame("ALEP");
    SetMapLayer(kVisibilityLayer, 1);
    return *GetLocalPlayer();
}

/// The tooltip's and the hover's question of every frame, where nothing is hit: every
/// pass runs to its end before the province decides.
void BM_ClassifyMapClick(benchmark::State& state)
{
    CTQPlayer& player = DemoPlayer();
    for (auto _ : state) {
        benchmark::DoNotOptimize(player.ClassifyMapClick(640, 400));
    }
}
BENCHMARK(BM_ClassifyMapClick);

/// The fog worked out anew, as every frame does while a refresh is asked for.
void BM_UpdateVisibility(benchmark::State& state)
{
    CTQPlayer& player = DemoPlayer();
    for (auto _ : state) {
        player.UpdateVisibility();
    }
}
BENCHMARK(BM_UpdateVisibility);

} // namespace
