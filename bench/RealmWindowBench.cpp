/** @file RealmWindowBench.cpp One 1024 x 768 frame of the local player's five drawing passes with the realm window open on its advances tab, a group chosen, over the full-size demo game. */
#include "DemoGame.h"
#include "PlayerFrames.h"

#include "events/EventTypes.h"
#include "support/StandInVideo.h"
#include "widgets/BoxInput.h"
#include "widgets/CInput.h"
#include "windows/CAdvancesTab.h"
#include "windows/CRealmWindow.h"
#include "windows/CTQPlayer.h"

#include <benchmark/benchmark.h>

namespace {

/// A click of the left button at the point of the window, as it stands after a frame.
void Click(CTQPlayer& player, CRealmWindow& window, std::int32_t x, std::int32_t y)
{
    for (const std::int32_t pass : kPlayerFramePasses) {
        player.Draw(pass);
    }
    GetInputState().current = {x, y};
    SendInput(window, CTQEVT_MOUSELBDOWN, x, y);
    SendInput(window, CTQEVT_MOUSELBUP, x, y);
}

void BM_RealmWindowAdvancesFrame(benchmark::State& state)
{
    // One screen for every run: the player's sprites keep the drawing image they were
    // made on.
    static const StandInVideo video(1024, 768, true);
    BuildDemoGame("ALEP");
    CTQPlayer* player = GetLocalPlayer();
    if (player == nullptr) {
        state.SkipWithError("the demo game has no local player");
        return;
    }
    player->ShowWindow(CTQPlayer::kRealmWindow, 1);
    auto* window = dynamic_cast<CRealmWindow*>(player->GetWindow(CTQPlayer::kRealmWindow));
    if (window == nullptr || player->GetCurrentWindow() != CTQPlayer::kRealmWindow) {
        state.SkipWithError("the realm window is not shown");
        return;
    }
    // The advances tab button at (88, 136) of the window, then the list's first group
    // from (28, 164), and the third advance of its strip at (28, 304).
    const std::int32_t top = window->GetY();
    Click(*player, *window, 98, top + 146);
    Click(*player, *window, 68, top + 169);
    Click(*player, *window, 28 + 2 * 36 + 18, top + 322);
    if (window->GetCurrentTabIndex() != CRealmWindow::kAdvancesTab || window->GetAdvancesTab().GetSelection() == nullptr) {
        state.SkipWithError("no group chosen on the advances tab");
        return;
    }
    // The mouse rests over the strip, where the tooltip tells whether the capital knows it.
    GetInputState().current = {28 + 2 * 36 + 18, top + 322};
    player->UpdateTooltip();
    DrawPlayerFrames(state);
    player->ShowWindow(CTQPlayer::kPlainWindow, 1);
}
BENCHMARK(BM_RealmWindowAdvancesFrame)->Unit(benchmark::kMicrosecond);

} // namespace
