/** @file CTQPlayerGameEnd.cpp The local player's victory, the end of his game and the yearly autosave. */
#include "windows/CTQPlayer.h"

#include "windows/AutosaveWait.h"

#include "core/CConfig.h"
#include "core/ConfigBlock.h"
#include "core/GameState.h"
#include "core/WellKnownIds.h"
#include "data/CFile.h"
#include "data/CNewText.h"
#include "events/CTQClient.h"
#include "events/CTQTimer.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/SessionEvents.h"
#include "frontend/CFrontEndGameOver.h"
#include "frontend/CNewFrontEnd.h"
#include "frontend/COptMain.h"
#include "game/CTQGame.h"
#include "game/CTQGlobal.h"
#include "scenario/CTQScenarioInformation.h"
#include "widgets/CInterface.h"

#include <memory>
#include <vector>

namespace {

constexpr const char* kAutosaveFile = "scenarios\\save games\\autosave.tqg";
constexpr const char* kOldAutosaveFile = "scenarios\\save games\\oldautosave.tqg";

/// The end code of a victory.
constexpr std::int32_t kWinnerEndCode = 2;

/// The title of an end code the pages do not know: the one the last game's end had.
const char* g_lastEndText = nullptr;

std::int32_t AutosaveChoice()
{
    const CConfig* config = GetConfig();
    return config != nullptr ? config->GetBlock().GetAutosave() : 0;
}

/// The previous autosave is kept under the old name; a file that does not open means
/// that nothing is copied.
void KeepPreviousAutosave()
{
    if (!CFile::Exists(kAutosaveFile)) {
        return;
    }
    CFile source(kAutosaveFile, "rb");
    if (source.ResetError() != 0 || source.GetSize() < 0) {
        return;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(source.GetSize()));
    if (!bytes.empty()) {
        source.Read(bytes.data(), bytes.size(), 1);
    }
    CFile target(kOldAutosaveFile, "wb");
    if (target.ResetError() != 0) {
        return;
    }
    if (!bytes.empty()) {
        target.Write(bytes.data(), bytes.size());
    }
}

} // namespace

std::int32_t AutosaveWait(std::int32_t choice, bool correction)
{
    switch (choice) {
    case 1: return correction ? 0 : 1;
    case 2: return 3;
    case 3: return 5;
    case 4: return 10;
    default: return -1;
    }
}

void CTQPlayer::CheckVictory()
{
    CTQGame* game = GetGame();
    if (game == nullptr || !game->HasStarted()) {
        return;
    }
    if (game->HasEnded()) {
        // Once the winner has reached the game its leave code ends it at the next
        // frame; more winner events would only feed each other in the queue.
        if (game->GetLeaveCode() == 0) {
            auto winner = std::make_unique<CTQWinnerEvent>();
            winner->SetType(CTQEVT_GAME_WINNER);
            winner->SetReceiver(kSystemId);
            winner->Set(CTQWinnerEventData::country, GetId().number);
            QueueEvent(winner.release());
        }
        return;
    }
    if (!IsServer() || victoryReported_ != 0 || IsTutorial()) {
        return;
    }
    const CTQGlobal* global = GetGlobal();
    const CTQScenarioInformation* scenario = global != nullptr ? global->GetScenarioInfo() : nullptr;
    const CTQTimer* timer = GetTimer();
    if (scenario == nullptr || timer == nullptr
        || global->GetRanking()[0].slot != static_cast<std::uint32_t>(GetId().number)
        || timer->GetDate().year < scenario->GetEndYear()) {
        return;
    }
    auto victory = std::make_unique<CTQVictoryEvent>();
    victory->SetType(CTQEVT_WE_HAVE_A_WINNER);
    victory->SetReceiver(kClientId);
    victory->Set(CTQVictoryEventData::winner, GetId().number);
    victory->Set(CTQVictoryEventData::kind, kWinnerEndCode);
    QueueEventLocalAndNet(victory.release());
    victoryReported_ = 1;
}

void CTQPlayer::Autosave()
{
    CTQGame* game = GetGame();
    if (!IsServer() || IsTutorial() || game == nullptr) {
        return;
    }
    if (autosaveCountdown_ == 0) {
        autosaveNotice_ = 1;
        KeepPreviousAutosave();
        game->SetName(kAutosaveFile);
        game->SetSavePending(true);
        autosaveCountdown_ = AutosaveWait(AutosaveChoice(), false);
    }
    --autosaveCountdown_;
}

void CTQPlayer::CorrectAutosaveCountdown()
{
    const std::int32_t wait = AutosaveWait(AutosaveChoice(), true);
    if (wait < autosaveCountdown_ || autosaveCountdown_ == -1) {
        autosaveCountdown_ = wait;
    }
}

void CTQPlayer::ShowGameEnd()
{
    const CTQClient* client = GetClient();
    std::int32_t page = CNewFrontEnd::kLoserPage;
    switch (client != nullptr ? client->GetEndCode() : 0) {
    case 0:
        g_lastEndText = LookupText("GAME_END_QUIT");
        break;
    case 1:
        g_lastEndText = LookupText("GAME_END_ELIMINATED");
        break;
    case kWinnerEndCode:
        g_lastEndText = LookupText("GAME_END_WINNER");
        page = CNewFrontEnd::kWinnerPage;
        break;
    default:
        break;
    }
    CNewFrontEnd& frontEnd = GetFrontEnd();
    frontEnd.SetPage(page);
    if (auto* ending = dynamic_cast<CFrontEndGameOver*>(frontEnd.GetPage())) {
        ending->SetTitle(g_lastEndText != nullptr ? g_lastEndText : "");
        ending->RenewPicture();
    }
    if (CInterface* ui = GetInterface()) {
        ui->DeleteWindows();
    }
    // An options page still open (a network game runs on under it) would stay over the
    // menus and keep their input.
    delete COptMain::GetOpen();
}
