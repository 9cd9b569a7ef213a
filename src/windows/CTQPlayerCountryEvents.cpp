/** @file CTQPlayerCountryEvents.cpp The local player's reactions to country events: requests and answers, wars of his vassals and allies, trades and crusades. */
#include "windows/CTQPlayer.h"

#include "countries/CRequest.h"
#include "events/DiplomacyEvents.h"
#include "script/CNewGameEvent.h"
#include "widgets/CMessageHandler.h"
#include "windows/CTQAnswerRequestWindow.h"
#include "windows/CTQAnswerTradeWindow.h"
#include "windows/CTQAnswerWarOnAllyWindow.h"
#include "windows/CTQAnswerWarOnVassalWindow.h"
#include "windows/CNewEventWindow.h"

#include <memory>

namespace {

/// A trade offer, as opposed to the answers to one.
constexpr std::int32_t kTradeOffer = 0;
/// The messages that tell the player how the crusades ended.
constexpr std::int32_t kCrusadesLostMessage = 92;
constexpr std::int32_t kCrusadesWonMessage = 93;

} // namespace

// Reactions to country events.

int CTQPlayer::HandleRequest(CRequest* request)
{
    std::unique_ptr<CRequest> owned(request);
    if (!owned->IsValid()) {
        return kTaken;
    }
    if (owned->IsForcedAccept() || owned->GetFromCountry() == this) {
        owned->PostResponseEvent(1);
    }
    // The player sees what was decided for him as well. The pop-up's lists delete it.
    new CTQAnswerRequestWindow(this, std::move(owned));
    return kTaken;
}

int CTQPlayer::HandleResponse(CRequest* request, std::int32_t answer)
{
    request->ShowAnswer(answer);
    return CTQCountry::HandleResponse(request, answer);
}

int CTQPlayer::OnDiplomaticEvent(CTQEvent* event)
{
    CTQCountry::OnDiplomaticEvent(event);
    using D = CTQDiplomaticEventData;
    const CTQDiplomaticEvent record(*event);
    if (record.Get(D::action) == D::kTradeAnswerAction && record.Get(D::value1) == kTradeOffer) {
        new CTQAnswerTradeWindow(this, record);
    }
    return kTaken;
}

int CTQPlayer::SelectGameEventOption(const CGameEventOptions& event, const TQEventScope& scope)
{
    // The manager's own event object, which the window describes and answers for.
    if (CNewGameEvent* scripted = FindScriptedEvent(event.GetEventId().number)) {
        CreateEventWindow(scripted, scope)->Build();
    }
    return 0;
}

int CTQPlayer::Unused95(std::int32_t /*provinceId*/)
{
    return 0;
}

void CTQPlayer::OnWarOnVassal(CTQCountry& vassal, CTQCountry& enemy)
{
    if (!IsWarToAsk(enemy)) {
        return;
    }
    new CTQAnswerWarOnVassalWindow(this, vassal.GetId().number, enemy.GetId().number);
}

void CTQPlayer::OnWarOnAlly(CTQCountry& ally, CTQCountry& enemy)
{
    if (!IsWarToAsk(enemy)) {
        return;
    }
    new CTQAnswerWarOnAllyWindow(this, ally.GetId().number, enemy.GetId().number);
}

bool CTQPlayer::IsWarToAsk(const CTQCountry& enemy) const
{
    // A war the player already fights, or one against himself, needs no answer of his.
    return &enemy != this && !IsAtWarWith(enemy.GetId().number);
}

int CTQPlayer::OnCrusadesLost()
{
    const int result = CTQCountry::OnCrusadesLost();
    CMessageHandler::PostMessage1(kCrusadesLostMessage, GetId().number, "");
    return result;
}

int CTQPlayer::OnCrusadesWon()
{
    const int result = CTQCountry::OnCrusadesWon();
    CMessageHandler::PostMessage1(kCrusadesWonMessage, GetId().number, "");
    return result;
}
