/** @file ActionWindowBench.cpp One 1024 x 768 frame of the full-size demo game with the action window of a foreign realm: its summary, the declare-war panel that weighs both sides' strength over every province each frame, and the sue-for-peace page of a realm at war that builds and values its offer each frame. */
#include "DemoGame.h"
#include "PlayerFrames.h"

#include "core/CountrySlots.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "drawing/CVideo.h"
#include "realm/CCharacter.h"
#include "support/StandInVideo.h"
#include "widgets/CInput.h"
#include "windows/CAction.h"
#include "windows/CActionListBox.h"
#include "windows/CActionListBoxEntry.h"
#include "windows/CActionWindow.h"
#include "windows/CTQPlayer.h"

#include <benchmark/benchmark.h>

namespace {

/// The player's action window on the first realm in slot order that is neither his nor
/// his vassal, and at war with him or not as asked: at peace, its first row declares
/// war. Null without a game or without such a realm.
CActionWindow* ShowForeignRealm(bool atWar = false)
{
    // One screen for every run: the player's sprites keep the drawing image they were
    // made on.
    static const StandInVideo video(1024, 768, true);
    BuildDemoGame("ALEP");
    CTQPlayer* player = GetLocalPlayer();
    if (player == nullptr) {
        return nullptr;
    }
    for (std::int32_t slot = 1; slot < kCountrySlotCount; ++slot) {
        CTQCountry* country = GetCountryAt(slot);
        if (country != nullptr && country != player && country->GetRuler() != nullptr &&
            player->IsAtWarWith(slot) == atWar && country->GetRuler()->GetLiege() != player->GetRuler()) {
            player->SetViewedCountry(country);
            break;
        }
    }
    if (player->GetViewedCountry() == player) {
        return nullptr;
    }
    player->ShowWindow(CTQPlayer::kActionWindow, 1);
    // The mouse rests over the map, where the tooltip box shows the province's texts.
    GetInputState().current = {600, 400};
    player->UpdateTooltip();
    return dynamic_cast<CActionWindow*>(player->GetWindow(CTQPlayer::kActionWindow));
}

void BM_ActionWindowSummaryFrame(benchmark::State& state)
{
    if (ShowForeignRealm() == nullptr) {
        state.SkipWithError("the demo game has no local player");
        return;
    }
    DrawPlayerFrames(state);
}
BENCHMARK(BM_ActionWindowSummaryFrame)->Unit(benchmark::kMicrosecond);

void BM_ActionWindowDeclareWarFrame(benchmark::State& state)
{
    CActionWindow* window = ShowForeignRealm();
    if (window == nullptr || window->GetActionList().IsEmpty()) {
        state.SkipWithError("the demo game has no local player");
        return;
    }
    // Picked as an offered row is picked, whether the war may be declared now or not:
    // the panel is drawn the same.
    auto* row = static_cast<CActionListBoxEntry*>(window->GetActionList().GetHead()->data);
    row->SetData(1);
    window->GetActionList().OnEntryClicked(row);
    if (window->GetCurrentAction() != &window->GetAction(CActionWindow::kDeclareWar)) {
        state.SkipWithError("the realm's first row is not the declaration of war");
        return;
    }
    DrawPlayerFrames(state);
}
BENCHMARK(BM_ActionWindowDeclareWarFrame)->Unit(benchmark::kMicrosecond);

void BM_ActionWindowSueForPeaceFrame(benchmark::State& state)
{
    CActionWindow* window = ShowForeignRealm(true);
    if (window == nullptr) {
        state.SkipWithError("the demo game has no realm at war with the player");
        return;
    }
    // Picked as an offered row is picked, whether peace may be sued for now or not.
    CAction* peace = &window->GetAction(CActionWindow::kSueForPeace);
    for (CNewListBoxEntry* entry : window->GetActionList()) {
        auto* row = static_cast<CActionListBoxEntry*>(entry);
        if (row->GetAction() == peace) {
            row->SetData(1);
            window->GetActionList().OnEntryClicked(row);
        }
    }
    if (window->GetCurrentAction() != peace) {
        state.SkipWithError("the realm at war lists no sue-for-peace row");
        return;
    }
    DrawPlayerFrames(state);
}
BENCHMARK(BM_ActionWindowSueForPeaceFrame)->Unit(benchmark::kMicrosecond);

} // namespace
