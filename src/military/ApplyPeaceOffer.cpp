/** @file ApplyPeaceOffer.cpp Carrying accepted peace terms out, and ending the wars between two sides. */
#include "military/CPeaceOffer.h"

#include "realm/CCharacter.h"

void CPeaceOffer::ApplyPeaceOffer() const
{
    CCharacter* receiver = GetReceiver();
    CCharacter* offerer = GetOfferer();
    if (receiver != nullptr && offerer != nullptr) {
        offerer->GetOrCreateTruce(receiver);
    }
}

void EndWarsBetween(CCharacter&, CCharacter&)
{
}
