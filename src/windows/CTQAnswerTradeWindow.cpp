/** @file CTQAnswerTradeWindow.cpp The trade's pop-up and the answers it sends. */
#include "windows/CTQAnswerTradeWindow.h"

#include "countries/CountryTable.h"
#include "windows/CTQPlayer.h"

// Puts a trade offer before the player and sends his answer, with the window's own copy of the
// offer, through the owning player object; without an owner nothing is sent.
CTQAnswerTradeWindow::CTQAnswerTradeWindow(CTQPlayer* owner, const CTQDiplomaticEvent& offer)
    : CPopupDialog(owner, offer.Get(CTQDiplomaticEventData::country)), offer_(offer)
{
    Build();
}

CTQAnswerTradeWindow::~CTQAnswerTradeWindow() = default;

void CTQAnswerTradeWindow::OnAccept()
{
    if (CTQPlayer* owner = GetOwner()) {
        owner->PostAcceptTradeEvent(offer_);
    }
}

void CTQAnswerTradeWindow::OnDecline()
{
    if (CTQPlayer* owner = GetOwner()) {
        owner->PostDeclineTradeEvent(offer_);
    }
}

bool CTQAnswerTradeWindow::IsValid()
{
    // Looked up by slot each time, so no country pointer can go stale.
    return GetCountryAt(offer_.Get(CTQDiplomaticEventData::country)) != nullptr;
}
