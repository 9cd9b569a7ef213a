/** @file GameLoopStep.cpp The frame step: messages, then a front-end frame or a game frame, and the building of a chosen game. */
#include "app/GameLoopStep.h"

#include "app/EndProcess.h"
#include "app/FirstFrameScreenshot.h"
#include "app/FrameState.h"
#include "app/LoadScreen.h"
#include "app/NetworkRules.h"
#include "app/RunObjects.h"
#include "app/StartUpSettings.h"
#include "core/GameState.h"
#include "core/WellKnownIds.h"
#include "data/FormatText.h"
#include "drawing/CVideo.h"
#include "events/CScheduler.h"
#include "events/CTQTimer.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/MakeEvent.h"
#include "frontend/CNewFrontEnd.h"
#include "game/CTQGame.h"
#include "graphics/CDisplayList.h"
#include "graphics/MapModes.h"
#include "network/CNetwork.h"
#include "platform/sound/CMusicPlayList.h"
#include "platform/win32/MessageQueue.h"
#include "platform/win32/Sleep.h"
#include "widgets/CInput.h"
#include "widgets/CConsole.h"
#include "widgets/CInterface.h"
#include "windows/CTQPlayer.h"
#include "world/CGameMap.h"
#include "world/CGameMapBase.h"
#include "world/MapModeRecord.h"

#include <cstdio>

namespace {

constexpr Windows::DWORD kFrameSleep = 10;
/// A game frame runs due events while no more than this many clock ticks have passed.
constexpr std::int32_t kFrameBudgetTicks = 2;
constexpr std::int32_t kBits = 16;

/// Every waiting message to the window procedure; false once the quit message is taken,
/// whatever still waits behind it.
bool ServeMessages()
{
    Windows::MSG message;
    while (Windows::PeekMessage(&message, nullptr, 0, 0, 0) != 0) {
        if (Windows::GetMessage(&message, nullptr, 0, 0) == 0) {
            return false;
        }
        Windows::TranslateMessage(&message);
        Windows::DispatchMessage(&message);
    }
    return true;
}

/// The frame's tick to the system, processed at once.
void ProcessTickLoop()
{
    ProcessAndDeleteEvent(MakeEvent<CTQGenericEvent>(CTQEVT_TIMER_TICK_LOOP, kSystemId).release());
}

void SetModeAgain(std::int32_t width, std::int32_t height)
{
    if (CVideo::SetVideoMode(width, height, kBits) == 0) {
        // The game cannot be shown: that is no normal end.
        EndProcessWithError("brannoch: the video mode could not be set again.");
    }
    CVideo::Restore();
    if (CInterface* ui = GetInterface()) {
        ui->LoadFrameBitmaps();
    }
}

/// The menus' country panel shows the map in a small view of its own: the game takes the
/// view as a run starts with it, the whole screen at full size, in the mode of a run's start.
void GiveTheMapBackToTheGame()
{
    CGameMapBase::ResetMapView();
    if (CGameMap* map = GetGameMap()) {
        map->ResetMap(nullptr, nullptr);
    }
    SetMapMode(0, kMapModeDiplomacy);
}

/// The first frame after the front end was left: the load screen, then the chosen game.
void StartChosenGame()
{
    FrameState& state = GetFrameState();
    const StartUpSettings& settings = GetStartUpSettings();
    if (state.active) {
        SetModeAgain(settings.screenWidth, settings.screenHeight);
        state.loadImage = LoadLoadScreen();
        ShowLoadScreen(*state.loadImage, 2);
        DrawWaitingText(*state.loadImage);
    }
    const CNewFrontEnd& frontEnd = GetFrontEnd();
    const std::string name = FormatLiteral("%s.tqg", frontEnd.GetResultName());
    DeleteGame();
    GiveTheMapBackToTheGame();
    // The page that left the front end has given the countries their controllers.
    CTQGame* game = CreateSeededGame(name.c_str(), frontEnd.GetGameSeed());
    game->SetLeaveCode(0);
    if (!IsMultiplayerGame()) {
        state.loadImage.reset();
    }
}

/// The game has ended: the front end opens again on the display as it was at start-up,
/// on the tutorial's page after a tutorial game, on the winner's or the loser's page after
/// any other the player at this machine played, on the main menu when he played none.
void LeaveEndedGame()
{
    SetModeAgain(kStartWidth, kStartHeight);
    CTQPlayer* player = GetLocalPlayer();
    if (!IsTutorial() && player != nullptr) {
        player->ShowGameEnd();
    } else {
        GetFrontEnd().SetPage(IsTutorial() ? CNewFrontEnd::kTutorialPage : CNewFrontEnd::kMainPage);
        if (CInterface* ui = GetInterface()) {
            ui->DeleteWindows();
        }
    }
    DeleteGame();
}

/// False when the program is to end: the screenshot of its first frame is taken.
bool RunFrontEndFrame()
{
    CInput::Poll();
    CScheduler* scheduler = GetScheduler();
    if (scheduler != nullptr) {
        scheduler->DrainPosted();
    }
    ProcessTickLoop();
    if (CTQTimer* clock = GetTimer()) {
        clock->Tick();
    }
    if (scheduler != nullptr) {
        scheduler->ExecuteDue();
    }
    GetFrontEnd().Draw(0);
    if (CDisplayList* list = GetDisplayList()) {
        list->Draw(0);
    }
    CVideo::Present();
    FrameState& state = GetFrameState();
    if (!state.menuShown && GetFrontEnd().GetPage() != nullptr) {
        // What a watcher of the program waits for before it works the menu.
        state.menuShown = true;
        std::printf("brannoch: the main menu is on screen.\n");
        std::fflush(stdout);
        if (TakeFirstFrameScreenshot()) {
            return false;
        }
    }
    if (scheduler != nullptr) {
        scheduler->SendOutgoing();
    }
    return true;
}

/// Due events, one after another, until the frame's ticks are spent; at least one is tried.
void ExecuteWithinBudget(CScheduler& scheduler)
{
    CTQTimer* clock = GetTimer();
    const std::int32_t start = clock != nullptr ? clock->GetTotalTicks() : 0;
    while (scheduler.ExecuteNext() != 0) {
        if (clock != nullptr && clock->GetTotalTicks() - start > kFrameBudgetTicks) {
            return;
        }
    }
}

} // namespace

int GameLoopStep()
{
    Windows::Sleep(kFrameSleep);
    return StepFrame();
}

int StepFrame()
{
    if (!ServeMessages()) {
        return 0;
    }
    if (GetRunObjects().network != nullptr) {
        CNetwork::HandleNetEvents();
    }
    FrameState& state = GetFrameState();
    if (state.shutdown) {
        return 1;
    }
    UpdateMusic();
    if (!IsFrontEndActive()) {
        if (!state.gameFrame) {
            StartChosenGame();
        }
        RunGameFrame();
        if (!state.gameFrame) {
            // What a watcher of the program waits for before it looks at the window.
            std::printf("brannoch: the first game frame is on screen.\n");
            std::fflush(stdout);
        }
        state.gameFrame = true;
        return 1;
    }
    if (state.loadImage != nullptr) {
        return 1;
    }
    const bool goOn = RunFrontEndFrame();
    state.gameFrame = false;
    return goOn ? 1 : 0;
}

void RunGameFrame()
{
    FrameState& state = GetFrameState();
    if (state.frameBusy) {
        return;
    }
    state.frameBusy = true;
    CTQTimer* clock = GetTimer();
    if (clock != nullptr) {
        clock->Tick();
    }
    const bool network = GetRunObjects().network != nullptr;
    if (network) {
        CNetwork::BootUp();
    }
    CInput::Poll();
    CScheduler* scheduler = GetScheduler();
    if (scheduler != nullptr) {
        scheduler->DrainPosted();
        ExecuteWithinBudget(*scheduler);
    }
    if (network) {
        CNetwork::BootUp();
    }
    // While the player's view waits for its refresh, each frame shows what he sees now.
    if (CTQPlayer* player = GetLocalPlayer(); player != nullptr && player->IsRefreshRequested()) {
        player->UpdateVisibility();
    }
    CTQGame* game = GetGame();
    if (!IsFrontEndActive() && game != nullptr && game->HasStarted() && !game->IsGameOverConfirmed()) {
        if (CDisplayList* list = GetDisplayList()) {
            list->Draw(0);
        }
        // Over everything the interface drew, while the game has not ended.
        if (CConsole* console = GetConsole(); console != nullptr && !game->HasEnded()) {
            console->Draw();
        }
    }
    if (game != nullptr && game->GetLeaveCode() != 0) {
        LeaveEndedGame();
        game = nullptr;
    }
    if (game != nullptr && game->HasStarted()) {
        state.loadImage.reset();
    }
    if (state.loadImage != nullptr) {
        CImage* screen = CVideo::GetDrawingImage();
        if (!IsMultiplayerGame() || IsFrontEndActive()) {
            state.loadImage.reset();
        } else if (screen != nullptr) {
            state.loadImage->BlitTo(0, 0, *screen);
            DrawSessionPlayers(*screen);
        }
    }
    CVideo::Present();
    if (IsSessionConnected() && !IsFrontEndActive()) {
        ApplyPingRule();
        ApplyLagRule();
    }
    if (CTQTimer* timer = GetTimer()) {
        state.lastFrameTick = timer->GetTotalTicks();
    }
    if (scheduler != nullptr) {
        scheduler->SendOutgoing();
    }
    ProcessTickLoop();
    if (game != nullptr) {
        game->ProcessPending();
    }
    state.frameBusy = false;
}

void GameLoopEnded() {}
