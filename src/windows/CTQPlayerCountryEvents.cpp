/** @file CTQPlayerCountryEvents.cpp The local player's reactions to country events: requests and answers, wars of his vassals and allies, trades and crusades. */
#include "windows/CTQPlayer.h"

#include "countries/CRequest.h"
#include "events/DiplomacyEvents.h"
#include "windows/AnswerPopUps.h"
#include "windows/CTQAnswerRequestWindow.h"

#include <memory>

namespace {

/// A trade offer, as opposed to the answers to one.
constexpr std::int32_t kTradeOffer = 0;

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
    // The player sees what was decided for him as well.
    CTQAnswerRequestWindow::Open(GetId().number, std::move(owned));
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
        OpenAnswerPopUp({AnswerPopUp::Kind::trade, GetId().number, record.Get(D::country), 0});
    }
    return kTaken;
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
    OpenAnswerPopUp({AnswerPopUp::Kind::warOnVassal, GetId().number, vassal.GetId().number, enemy.GetId().number});
}

void CTQPlayer::OnWarOnAlly(CTQCountry& ally, CTQCountry& enemy)
{
    if (!IsWarToAsk(enemy)) {
        return;
    }
    OpenAnswerPopUp({AnswerPopUp::Kind::warOnAlly, GetId().number, ally.GetId().number, enemy.GetId().number});
}

bool CTQPlayer::IsWarToAsk(const CTQCountry& enemy) const
{
    // A war the player already fights, or one against himself, needs no answer of his.
    return &enemy != this && !IsAtWarWith(enemy.GetId().number);
}

int CTQPlayer::OnCrusadesLost()
{
    return CTQCountry::OnCrusadesLost();
}

int CTQPlayer::OnCrusadesWon()
{
    return CTQCountry::OnCrusadesWon();
}
