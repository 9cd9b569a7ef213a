/** @file CStartupBox.cpp The start box: its texts, its layout and what its button does. */
#include "frontend/CStartupBox.h"

#include "core/ControllerTable.h"
#include "core/GameState.h"
#include "core/WellKnownIds.h"
#include "data/CNewText.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/MakeEvent.h"
#include "events/SessionEvents.h"
#include "game/CTQGame.h"
#include "network/CDirectPlay.h"
#include "widgets/CInterface.h"

#include <memory>
#include <string>

namespace {

/// The window's frame and gaps around the text boxes.
constexpr std::int32_t kFrameHeight = 48;
// The index of the last text, not a count: the loop in SetScenarioText() includes it, so texts 0
// to 4 can be used.
constexpr std::int32_t kLastChainedText = 4;

constexpr CBoxWindow::TextStyles kStyles{{
    {CBoxWindow::kPlainFont, 240, 220, 176},
    {CBoxWindow::kLargeFont, 255, 255, 255},
    {CBoxWindow::kPlainFont, 240, 220, 176},
    {CBoxWindow::kBoldFont, 255, 255, 255},
    {CBoxWindow::kPlainFont, 240, 220, 176},
    {CBoxWindow::kPlainFont, 240, 220, 176},
    {CBoxWindow::kPlainFont, 240, 220, 176},
    {CBoxWindow::kPlainFont, 240, 220, 176},
}};

} // namespace

CStartupBox::CStartupBox(std::int32_t owner) : CBoxWindow(owner, kStyles) {}

// Texts 0 and 1 are joined even when empty; the first empty one after them ends the chain. With A,
// B, C, an empty text and E the result is "A;B;C;" and then the information, and E is left out.
// The date is put in after the joining, so it can land in any of the parts.
void CStartupBox::SetScenarioText(const char* prefix)
{
    const auto texts = PrefixTexts(prefix, kLastChainedText);
    std::string text = texts[0] + ";" + texts[1];
    for (std::size_t k = 2; k <= kLastChainedText && !texts[k].empty(); ++k) {
        text += ";" + texts[k];
    }
    text += ";";
    text += LookupText("SCENARIO_STANDSUP_INFO1");
    text += "\n\n";
    FillTextBoxes(WithYesterday(text).c_str());
}

void CStartupBox::Build()
{
    // The height is measured from the texts, so they must be filled in before the box is built.
    CreateBox(kPosition, kFrameHeight + TextHeight(0));
    PlaceTextBoxes();
    if (CInterface* face = GetInterface()) {
        face->AddWindow(this);
    }
}

// The press is reported before the box asks to be closed, and that event does not go on to the
// window.
int CStartupBox::HandleEvent(CTQEvent* event)
{
    if (!ButtonPressed(event)) {
        return CWindow::HandleEvent(event);
    }
    QueueStartPressed();
    return kTakenDelete;
}

// Works without a box, as it takes everything from the game's global state. One player gets the
// timer event at once; in a multiplayer game only a player's readiness is queued, and the clock
// waits.
void QueueStartPressed()
{
    if (IsMultiplayerGame()) {
        // The host counts the players ready and starts every clock.
        auto ready = MakeEvent<CTQBootUpEvent>(CTQEVT_PLAYER_START, kSystemId);
        const CDirectPlay* session = GetDirectPlay();
        // The event carries this machine's index in the session, or 0 when there is no session
        // object.
        ready->Set(CTQBootUpEventData::player, static_cast<std::uint32_t>(session != nullptr ? session->GetLocalIndex() : 0));
        // The host counts on its own machine, so its event stays in the local queue; a client's
        // must also cross the network.
        if (IsServer()) {
            QueueEvent(ready.release());
        } else {
            QueueEventLocalAndNet(ready.release());
        }
    } else {
        QueueEvent(MakeEvent<CTQGenericEvent>(CTQEVT_START_GAME_TIMER, kSystemId).release());
    }
}

void ShowStartupBox()
{
    auto box = std::make_unique<CStartupBox>(GetLocalPlayerSlot());
    box->SetScenarioText("STANDARDGAME");
    box->AddButton("BOX_BUTTON");
    // The interface's windows own it from its build on; without them no one could press it.
    if (GetInterface() != nullptr) {
        // Letting go of the pointer keeps the box alive past this function. Without an interface
        // the box is deleted on return.
        static_cast<void>(box.release());
    }
}
