/** @file UnitWindowBench.cpp One 1024 x 768 frame of the local player's five drawing passes with the window of his army of 20 divisions open, over the full-size demo game. */
#include "DemoGame.h"

#include "core/IdRegistries.h"
#include "military/CDivision.h"
#include "military/CMilitaryComposition.h"
#include "military/CTQSelectedUnitList.h"
#include "military/CTQUnit.h"
#include "military/TroopTypes.h"
#include "support/StandInVideo.h"
#include "widgets/CInput.h"
#include "windows/CTQPlayer.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

/// The passes in the display list's order of their depths: 400, 1250, 2202, 2400, 9000.
constexpr std::int32_t kPasses[] = {3, 0, 2, 4, 5};
constexpr int kDivisions = 20;

void BM_UnitWindowFrame(benchmark::State& state)
{
    // One screen for every run: the player's sprites keep the drawing image they were
    // made on.
    static const StandInVideo video(1024, 768, true);
    BuildDemoGame("ALEP");
    CTQPlayer* player = GetLocalPlayer();
    if (player == nullptr || player->GetCapitalId() == 0) {
        state.SkipWithError("the demo game has no local player with a capital");
        return;
    }
    // An army of 20 divisions of mixed troops in his capital, the one selected.
    CTQUnit* army = player->CreateUnit(player->GetCapitalId(), NewDynamicId());
    army->SetName("Great host");
    for (int k = 0; k < kDivisions; ++k) {
        auto* division = new CDivision(NewDynamicId());
        CMilitaryComposition troops;
        troops.AddToType(k % kTroopTypeCount, 100.0F + 10.0F * static_cast<float>(k));
        troops.AddToType(MILITIA, 300.0F);
        division->SetTroops(troops);
        division->SetName(("Levy " + std::to_string(k + 1)).c_str());
        division->SetCountry(player);
        division->SetUnit(army);
        army->AddTail(division);
    }
    player->GetSelectedUnits().DeselectAll();
    player->SelectUnit(*army);
    player->ShowWindow(CTQPlayer::kUnitWindow, 1);
    if (player->GetCurrentWindow() != CTQPlayer::kUnitWindow) {
        state.SkipWithError("the army window is not shown");
        return;
    }
    // The mouse rests over the rows, where the tooltip box tells a division's troops.
    GetInputState().current = {60, 380};
    player->UpdateTooltip();
    for (auto _ : state) {
        for (const std::int32_t pass : kPasses) {
            player->Draw(pass);
        }
        benchmark::ClobberMemory();
    }
    // The game's end deletes the armies before the player, whose selection must not
    // outlive them.
    player->GetSelectedUnits().DeselectAll();
    player->ShowWindow(CTQPlayer::kPlainWindow, 1);
}
BENCHMARK(BM_UnitWindowFrame)->Unit(benchmark::kMicrosecond);

} // namespace
