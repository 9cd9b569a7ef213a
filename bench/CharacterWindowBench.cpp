/** @file CharacterWindowBench.cpp One 1024 x 768 frame of the character window on the local ruler under the developer console open with its 200 lines, and one of the country window with its walk of the 1,004 provinces, over the full-size demo game. */
#include "DemoGame.h"

#include "core/WellKnownIds.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/MakeEvent.h"
#include "support/StandInVideo.h"
#include "widgets/CConsole.h"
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
    // The console draws after the interface, as the game frame does.
    CConsole console;
    for (int line = 0; line < CConsole::kMaxLines; ++line) {
        console.Output("%%070Message sent to all players in group %%550#%d\n", line % 10);
    }
    const auto toggle = MakeEvent<CTQGenericEvent>(CTQEVT_TOGGLE_CONSOLE, kSystemId);
    console.HandleEvent(toggle.get());
    if (!console.IsOpen()) {
        state.SkipWithError("the console is not open");
        return;
    }
    for (auto _ : state) {
        ResetSpanTable();
        window.Draw(0);
        console.Draw();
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
