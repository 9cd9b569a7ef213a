/** @file MenuFrameBench.cpp One front-end frame of the single-player page at 1024 x 768: the demo chosen, its first kingdom's panel with the map around its capital, the options box open. */
#include "app/GameLoopStep.h"
#include "app/RunObjects.h"
#include "app/ShutdownGame.h"
#include "app/StartUp.h"
#include "core/WellKnownIds.h"
#include "data/DataPath.h"
#include "drawing/ImageTables.h"
#include "events/CTQInputEvent.h"
#include "events/EventTypes.h"
#include "events/MakeEvent.h"
#include "events/SystemReceivers.h"
#include "frontend/CFEListBox.h"
#include "frontend/CFrontEndEntry.h"
#include "frontend/CFrontEndSinglePlayer.h"
#include "frontend/CNewFrontEnd.h"
#include "frontend/FrontEndPages.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

void Send(CNewFrontEnd& frontEnd, std::uint32_t type, std::int32_t x, std::int32_t y)
{
    auto event = MakeEvent<CTQInputEvent>(type, kSystemId);
    event->Set(CTQInputEventData::x, x);
    event->Set(CTQInputEventData::y, y);
    frontEnd.HandleEvent(event.get());
}

void Click(CNewFrontEnd& frontEnd, std::int32_t x, std::int32_t y)
{
    Send(frontEnd, CTQEVT_MOUSELBDOWN, x, y);
    Send(frontEnd, CTQEVT_MOUSELBUP, x, y);
}

/// The program's start without its window, then its menus as a player works them: the
/// single-player page, the demo's row, the first kingdom's row, the Options button.
void OpenTheOptionsOverAChosenNation()
{
    UseDataFolder(BRANNOCH_DEMO_DATA);
    BuildImageTables();
    GetRunObjects().video = std::make_unique<VideoForTheRun>();
    GetRunObjects().graphics = std::make_unique<GraphicsForTheRun>();
    StartUp();
    CNewFrontEnd& frontEnd = GetFrontEnd();
    InstallFrontEndPages(frontEnd, 0, nullptr);
    GetSystemReceivers().frontEnd = [](CTQEvent* event) { return GetFrontEnd().HandleEvent(event); };
    frontEnd.SetPage(CNewFrontEnd::kSinglePlayerPage);
    auto& page = static_cast<CFrontEndSinglePlayer&>(*frontEnd.GetPage());
    for (int k = 0; k < 5; ++k) {
        Send(frontEnd, CTQEVT_MOUSEMOVE, 0, 0);
    }
    std::int32_t row = 0;
    for (const CNewListBox::EntryNode* node = page.GetScenarioList().GetHead(); node != nullptr; node = node->next) {
        if (static_cast<const CFrontEndEntry*>(node->data)->GetEntryName() == "demo") {
            break;
        }
        ++row;
    }
    Click(frontEnd, 40, 110 + 14 * row + 7);
    Click(frontEnd, 300, 125);
    Click(frontEnd, 900, 600);
    Click(frontEnd, 290, 734);
    if (page.GetInfoPanel() == nullptr || !page.IsOptionsShown()) {
        // Timing another frame than the one named would say nothing.
        std::abort();
    }
}

void BM_SinglePlayerFrame(benchmark::State& state)
{
    static const bool opened = [] {
        OpenTheOptionsOverAChosenNation();
        return true;
    }();
    benchmark::DoNotOptimize(opened);
    for (auto _ : state) {
        benchmark::DoNotOptimize(StepFrame());
    }
    struct Teardown {
        ~Teardown() { ShutdownGame(); }
    };
    static const Teardown teardown;
}
BENCHMARK(BM_SinglePlayerFrame)->Unit(benchmark::kMillisecond);

} // namespace
