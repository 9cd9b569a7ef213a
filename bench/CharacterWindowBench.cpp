/** @file CharacterWindowBench.cpp One 1024 x 768 frame of the character window on the local ruler, and one of the country window with its walk of the 1,004 provinces, over the full-size demo game. */
#include "DemoGame.h"

#include "support/StandInVideo.h"
#include "widgets/SpanTable.h"
#include "windows/CCharacterWindow.h"
#include "windows/CInformationWindow.h"
#include "windows/CTQPlayer.h"

#include <benchmark/benchmark.h>

namespace {

/// The demo game with its first selectable nation at this machine, on one screen for
/// every run; null, the benchmark skipped, when it has no ruler to show.
CTQPlayer* DemoPlayer(benchmark::State& state)
{
    static const StandInVideo video(1024, 768, true);
    BuildDemoGame("ALEP");
    CTQPlayer* player = GetLocalPlayer();
    if (player == nullptr || player->GetRuler() == nullptr) {
        state.SkipWithError("the demo game has no local ruler");
        return nullptr;
    }
    return player;
}

void BM_CharacterWindowFrame(benchmark::State& state)
{
    CTQPlayer* player = DemoPlayer(state);
    if (player == nullptr) {
        return;
    }
    CreateSpanTable();
    CCharacterWindow& window = CCharacterWindow::GetInstance();
    window.ShowCharacter(player->GetRuler());
    for (auto _ : state) {
        ResetSpanTable();
        window.Draw(0);
        benchmark::ClobberMemory();
    }
    CCharacterWindow::DeleteInstance();
    DeleteSpanTable();
}
BENCHMARK(BM_CharacterWindowFrame)->Unit(benchmark::kMicrosecond);

void BM_CountryWindowFrame(benchmark::State& state)
{
    CTQPlayer* player = DemoPlayer(state);
    if (player == nullptr) {
        return;
    }
    player->SetViewedCountry(player);
    player->ShowWindow(CTQPlayer::kCountryWindow, 1);
    CInformationWindow* window = player->GetWindow(CTQPlayer::kCountryWindow);
    for (auto _ : state) {
        window->Draw(0);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CountryWindowFrame)->Unit(benchmark::kMicrosecond);

} // namespace
