/** @file ProvinceWindowBench.cpp One 1024 x 768 frame of the full-size demo game with the province window open: on the capital besieged, and on the capital with every building standing. */
#include "DemoGame.h"
#include "PlayerFrames.h"

#include "drawing/CVideo.h"
#include "support/StandInVideo.h"
#include "widgets/CInput.h"
#include "windows/CTQPlayer.h"
#include "world/CProvince.h"
#include "world/MapModeRecord.h"
#include "world/ProvinceImprovementTable.h"
#include "world/ProvinceTable.h"

#include <benchmark/benchmark.h>

namespace {

/// The player's capital in his province window; null without a game.
CProvince* ShowCapital()
{
    // One screen for every run: the player's sprites keep the drawing image they were
    // made on.
    static const StandInVideo video(1024, 768, true);
    BuildDemoGame("ALEP");
    CTQPlayer* player = GetLocalPlayer();
    CProvince* capital = player != nullptr ? FindProvince(player->GetCapitalId()) : nullptr;
    if (capital == nullptr) {
        return nullptr;
    }
    SetSelectedProvince(capital->GetProvinceId());
    player->ShowWindow(CTQPlayer::kProvinceWindow, 1);
    // The mouse rests over the map, where the tooltip box shows the province's texts.
    GetInputState().current = {600, 400};
    player->UpdateTooltip();
    return capital;
}

void BM_ProvinceWindowBesiegedFrame(benchmark::State& state)
{
    CProvince* capital = ShowCapital();
    if (capital == nullptr) {
        state.SkipWithError("the demo game has no local player");
        return;
    }
    capital->SetOccupied(0.4F);
    DrawPlayerFrames(state);
    capital->SetOccupied(0.0F);
}
BENCHMARK(BM_ProvinceWindowBesiegedFrame)->Unit(benchmark::kMicrosecond);

void BM_ProvinceWindowImprovedFrame(benchmark::State& state)
{
    CProvince* capital = ShowCapital();
    if (capital == nullptr) {
        state.SkipWithError("the demo game has no local player");
        return;
    }
    const CProvinceImprovementTuple kept = capital->GetImprovements();
    for (int index = 0; index < kProvinceImprovementCount; ++index) {
        capital->GetImprovements().Set(index);
    }
    DrawPlayerFrames(state);
    capital->GetImprovements() = kept;
}
BENCHMARK(BM_ProvinceWindowImprovedFrame)->Unit(benchmark::kMicrosecond);

} // namespace
