/** @file CTQAnswerTradeWindow.h The pop-up in which the local player answers a trade another country offered him. */
#pragma once

#include "events/DiplomacyEvents.h"
#include "windows/CPopupDialog.h"

/// Shows the offering country's arms; accepting or declining answers the offer, which
/// it keeps. It stands while the offering country exists.
class CTQAnswerTradeWindow : public CPopupDialog {
public:
    /// Built and on top at once; the owner keeps no pointer to it.
    CTQAnswerTradeWindow(CTQPlayer* owner, const CTQDiplomaticEvent& offer);
    ~CTQAnswerTradeWindow() override;

    void OnAccept() override;
    void OnDecline() override;
    bool IsValid() override;

    const CTQDiplomaticEvent& GetOffer() const { return offer_; }

private:
    CTQDiplomaticEvent offer_;
};
