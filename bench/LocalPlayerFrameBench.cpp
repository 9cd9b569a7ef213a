/** @file LocalPlayerFrameBench.cpp One 1024 x 768 frame of the local player's five drawing passes over the full-size demo game. */
#include "DemoGame.h"
#include "PlayerFrames.h"

#include "drawing/CVideo.h"
#include "support/StandInVideo.h"
#include "widgets/CInput.h"
#include "windows/CTQPlayer.h"

#include <benchmark/benchmark.h>

namespace {

void BM_LocalPlayerFrame(benchmark::State& state)
{
    // One screen for every run: the player's sprites keep the drawing image they were
    // made on.
    static const StandInVideo video(1024, 768, true);
    // The demo's first selectable nation plays at this machine.
    BuildDemoGame("ALEP");
    CTQPlayer* player = GetLocalPlayer();
    if (player == nullptr) {
        state.SkipWithError("the demo game has no local player");
        return;
    }
    // The mouse rests over the map, where the tooltip box shows the province's texts.
    GetInputState().current = {600, 400};
    player->UpdateTooltip();
    DrawPlayerFrames(state);
}
BENCHMARK(BM_LocalPlayerFrame)->Unit(benchmark::kMicrosecond);

} // namespace
