/** @file CFrontEndTutorial.cpp The tutorial's chapters: the game each starts, on the tutorial's country. */
#include "frontend/CFrontEndTutorial.h"

#include "core/ControllerTable.h"
#include "core/GameState.h"
#include "frontend/MakeFrontEndButton.h"
#include "network/CDirectPlay.h"
#include "network/CNetwork.h"
#include "widgets/CTQBtn.h"

#include <cstdio>
#include <string>

namespace {

/// The page that starts the game, and the main menu.
constexpr std::int32_t kStartGame = 14;
constexpr std::int32_t kMainPage = 0;
constexpr std::int32_t kTutorialEndYear = 1453;

} // namespace

CFrontEndTutorial::CFrontEndTutorial(const char* background) : CFrontEndPageBase(background)
{
    for (std::int32_t k = 0; k < kButtons; ++k) {
        // Keys count from 1 while k counts from 0: k = 0 gives FETUTORIAL_1 at y 160, k = 6 gives
        // FETUTORIAL_7 at y 400.
        const std::string key = "FETUTORIAL_" + std::to_string(k + 1);
        auto button = MakeFrontEndButton(kButtonFile, key.c_str(), 0, 0, kFirstY + kSpacing * k);
        // The width is known once the button exists, so it is made at x 0 and then centred on
        // kColumnX: a width of 200 gives x 300.
        button->SetPosition(kColumnX - button->GetWidth() / 2, kFirstY + kSpacing * k);
        buttons_[static_cast<std::size_t>(k)] = std::move(button);
    }
    CNetwork::ClearPlayers();
}

CFrontEndTutorial::~CFrontEndTutorial() = default;

int CFrontEndTutorial::HandleEvent(CTQEvent* event)
{
    if (const int countdown = CFrontEndPageBase::HandleEvent(event); countdown != 0) {
        return countdown;
    }
    std::int32_t clicked = -1;
    for (std::int32_t k = 0; k < kButtons; ++k) {
        CTQBtn& button = *buttons_[static_cast<std::size_t>(k)];
        button.HandleEvent(event);
        // The loop goes on after a click so that the remaining buttons still get the event; the
        // lowest index wins.
        if (clicked < 0 && button.WasReleased()) {
            clicked = k;
        }
    }
    if (clicked < 0) {
        return 0;
    }
    if (clicked == kButtons - 1) {
        nextPage_ = kMainPage;
        return 1;
    }
    // Indices 0 to 5 become chapters 1 to 6; index 6 was handled above.
    ChooseChapter(clicked + 1);
    return 1;
}

int CFrontEndTutorial::Draw(std::int32_t pass)
{
    CFrontEndPageBase::Draw(pass);
    for (const auto& button : buttons_) {
        button->Draw(pass);
    }
    return 0;
}

void CFrontEndTutorial::ChooseChapter(std::int32_t chapter)
{
    nextPage_ = kStartGame;
    // The reset precedes the assignment, so the local player's control of the tutorial's country
    // is what stands afterwards.
    ResetCountryControl();
    SetCountryController(kTutorialCountry, kLocalPlayerController);
    if (CDirectPlay* session = GetDirectPlay()) {
        CDirectPlay::PlayerSlot* slot = session->GetPlayerSlot(session->GetLocalIndex());
        // A session is optional here. The country is sent only when the slot's value really
        // changes.
        if (slot != nullptr && slot->country != kTutorialCountry) {
            slot->country = kTutorialCountry;
            session->SendLocalCountry();
        }
    }
    SetGameEndYear(kTutorialEndYear);
    std::snprintf(resultName_, sizeof resultName_, "Tutorial\\Chapter%d", static_cast<int>(chapter));
}
