/** @file FrameBench.cpp One game frame of the full-size demo world at 1024 x 768, without the frame's sleep. */
#include "app/GameLoopStep.h"
#include "app/RunObjects.h"
#include "app/ShutdownGame.h"
#include "app/StartUp.h"
#include "core/ControllerTable.h"
#include "data/DataPath.h"
#include "drawing/ImageTables.h"
#include "events/CTQTimer.h"
#include "frontend/CFrontendScenario.h"
#include "frontend/CNewFrontEnd.h"
#include "game/CTQGame.h"
#include "scenario/CTQScenarioInformation.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

/// The program's start without its window: the display on the stand-in device, the
/// fonts and the sprites, the data, the clock; then the first frame builds the demo game.
void StartAsTheProgram()
{
    UseDataFolder(BRANNOCH_DEMO_DATA);
    BuildImageTables();
    GetRunObjects().video = std::make_unique<VideoForTheRun>();
    GetRunObjects().graphics = std::make_unique<GraphicsForTheRun>();
    StartUp();
    // As the single-player page leaves it: the demo, its first nation the player's.
    {
        const CFrontendScenario demo("scenarios\\demo");
        ResetCountryControl();
        SetCountryController(demo.GetInformation()->GetNationOrder().front(), kLocalPlayerController);
    }
    GetFrontEnd().SetResultName("scenarios\\demo");
    StepFrame();
}

void BM_GameFrame(benchmark::State& state)
{
    static const bool started = [] {
        StartAsTheProgram();
        return true;
    }();
    benchmark::DoNotOptimize(started);
    for (auto _ : state) {
        benchmark::DoNotOptimize(StepFrame());
    }
    state.counters["day"] = static_cast<double>(GetTimer()->GetDate().GetOrdinal());
    struct Teardown {
        ~Teardown() { ShutdownGame(); }
    };
    static const Teardown teardown;
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMillisecond);

} // namespace
