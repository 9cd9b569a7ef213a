/** @file SPeaceOffer.cpp The peace offer's record as a request carries it: its war, its rulers, its text and the truce it makes. */
#include "countries/SPeaceOffer.h"

#include "core/CRef.h"
#include "data/CNewText.h"
#include "events/CTQPeaceRequestEvent.h"
#include "military/CWar.h"
#include "realm/CCharacter.h"

SPeaceOffer CopyPeaceOfferFromEvent(const CTQEvent& event)
{
    using D = CTQPeaceRequestEventData;
    const CTQPeaceRequestEvent record(event);
    SPeaceOffer offer;
    offer.war = record.Get(D::war);
    offer.payment = record.Get(D::score);
    // The lists share the record's entries in turn; a peer's counts that claim more
    // than the record holds end at its last entry.
    const std::uint32_t total = record.Get(D::count);
    std::uint32_t entry = 0;
    for (std::size_t list = 0; list < offer.terms.size(); ++list) {
        const std::uint32_t count = record.Get(D::kSubCounts[list]);
        for (std::uint32_t i = 0; i < count && entry < total; ++i) {
            offer.terms[list].AddTail(record.Get(D::ids.At(entry++)));
        }
    }
    return offer;
}

CWar* GetPeaceOfferWar(const SPeaceOffer& offer)
{
    return CRef<CWar>(offer.war).Get();
}

CCharacter* GetPeaceOfferReceivingRuler(const SPeaceOffer& offer)
{
    return CRef<CCharacter>(offer.receivingRuler).Get();
}

CCharacter* GetPeaceOfferOfferingRuler(const SPeaceOffer& offer)
{
    return CRef<CCharacter>(offer.offeringRuler).Get();
}

std::string GetPeaceOfferText(const SPeaceOffer&)
{
    return LookupText("POPUP_PEACE_WHITE");
}

void ApplyPeaceOffer(const SPeaceOffer& offer)
{
    CCharacter* receiving = GetPeaceOfferReceivingRuler(offer);
    CCharacter* offering = GetPeaceOfferOfferingRuler(offer);
    if (receiving != nullptr && offering != nullptr) {
        offering->GetOrCreateTruce(receiving);
    }
}
