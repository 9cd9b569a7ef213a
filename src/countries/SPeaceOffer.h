/** @file SPeaceOffer.h The terms of a peace offer that a peace request carries. */
#pragma once

#include "core/CSimpleScore.h"
#include "data/CList.h"
#include "data/CTQID.h"

#include <array>
#include <string>

class CCharacter;
class CTQEvent;
class CWar;

/// Stand-in until the peace offers arrive: the record of an offer as a peace request
/// carries it, with the operations the request needs. The real offer's terms change
/// hands when it is applied and its text describes them.
struct SPeaceOffer {
    CTQID war;            ///< the war the offer would end
    CTQID receivingRuler; ///< ruler of the side the offer is made to
    CTQID offeringRuler;  ///< ruler of the side that offers
    std::array<CList<CTQID>, 4> terms; ///< the ids of the four lists of terms
    CSimpleScore payment;              ///< gold, prestige and piety that change hands
};

/// The offer a peace request event carries: its war, payment and four lists of terms.
/// The event does not carry the two rulers; they stay null for the caller to fill.
SPeaceOffer CopyPeaceOfferFromEvent(const CTQEvent& event);
/// The offer's war; null when it no longer exists.
CWar* GetPeaceOfferWar(const SPeaceOffer& offer);
/// The rulers of the two sides; null when missing.
CCharacter* GetPeaceOfferReceivingRuler(const SPeaceOffer& offer);
CCharacter* GetPeaceOfferOfferingRuler(const SPeaceOffer& offer);
/// The description of the terms. Stand-in: the text of a white peace.
std::string GetPeaceOfferText(const SPeaceOffer& offer);
/// Carries the offer out on every machine. Stand-in: the two rulers are bound by a
/// truce; no term changes hands and nothing is paid.
void ApplyPeaceOffer(const SPeaceOffer& offer);
