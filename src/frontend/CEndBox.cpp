/** @file CEndBox.cpp The end box: its texts and its button. */
#include "frontend/CEndBox.h"

#include "core/ControllerTable.h"
#include "core/WellKnownIds.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/MakeEvent.h"
#include "events/SessionEvents.h"
#include "widgets/CInterface.h"
#include "widgets/CMessageHandler.h"

#include <memory>
#include <string>

namespace {

/// Under the ranking: the button's room.
constexpr std::int32_t kListGap = 26;

constexpr CBoxWindow::TextStyles kStyles{{
    {CBoxWindow::kPlainFont, 240, 220, 176},
    {CBoxWindow::kLargeFont, 255, 255, 255},
    {CBoxWindow::kBoldFont, 240, 220, 176},
    {CBoxWindow::kBoldFont, 255, 255, 255},
    {CBoxWindow::kPlainFont, 240, 220, 176},
    {CBoxWindow::kBoldFont, 255, 255, 255},
    {CBoxWindow::kPlainFont, 240, 220, 176},
    {CBoxWindow::kPlainFont, 240, 220, 176},
}};

} // namespace

CEndBox::CEndBox(std::int32_t localCountry, std::int32_t winner)
    : CRankingBox(localCountry, kStyles, kListGap, false), winner_(winner)
{
}

void CEndBox::SetEndText()
{
    const CTQCountry* local = GetCountryAt(GetLocalCountry());
    // The winner's own machine passes the first test without a table lookup. Friendship is asked
    // only when both countries are in the table; with either missing, the END_BAD texts are taken.
    const bool good = winner_ == GetLocalCountry()
                      || (local != nullptr && GetCountryAt(winner_) != nullptr && local->IsFriendOf(winner_));
    const auto texts = PrefixTexts(good ? "END_GOOD" : "END_BAD", 2);
    // Each ";" moves FillTextBoxes on to the next text box, so one inside a text does so as well.
    std::string text = texts[0] + ";" + texts[1] + ";" + texts[2];
    ReplaceMasterCallCode(text);
    FillTextBoxes(text.c_str());
}

int CEndBox::HandleEvent(CTQEvent* event)
{
    int answer = 0;
    // False means the event is dealt with and answer holds the reply; true means the button was
    // pressed and the game's end follows.
    if (!HandleBoxEvent(event, answer)) {
        return answer;
    }
    auto winner = MakeEvent<CTQWinnerEvent>(CTQEVT_GAME_WINNER, kSystemId);
    winner->Set(CTQWinnerEventData::country, winner_);
    QueueEvent(winner.release());
    return kTakenDelete;
}

void OpenEndBox(std::int32_t winner)
{
    // The texts go in before AddButton, because that calls Build, which draws them once into the
    // picture; text added afterwards would miss that drawing.
    auto box = std::make_unique<CEndBox>(GetLocalPlayerSlot(), winner);
    box->SetEndText();
    box->AddButton("END_BUTTON");
    // The interface's windows own it from its build on.
    if (GetInterface() != nullptr) {
        // Without an interface the box is not released and is destroyed on return.
        static_cast<void>(box.release());
    }
}
