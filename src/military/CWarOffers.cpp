/** @file CWarOffers.cpp The four peace offers a party of a war sends the other. */
#include "military/CWar.h"

#include "countries/CTQCountry.h"
#include "data/DebugLog.h"
#include "military/CPeaceOffer.h"
#include "realm/CCharacter.h"

#include <cmath>

namespace {

/// The same terms are not offered again unless their worth moved by this much.
constexpr float kSameValue = 0.01F;

/// The offsets that ask a little less, or a little more, than the war score earns.
constexpr float kAdmitLoss = -10.0F;
constexpr float kClaimMinorVictory = 10.0F;

} // namespace

bool CWar::OfferPeaceAdmittingLoss(const CCharacter* party)
{
    return SendOffer(party, BuildBalancedTerms(party, kAdmitLoss), "admitting loss", false);
}

bool CWar::OfferPeaceMinorVictory(const CCharacter* party)
{
    return SendOffer(party, BuildBalancedTerms(party, kClaimMinorVictory), "claiming minor victory", false);
}

bool CWar::OfferPeaceTotalVictory(const CCharacter* party)
{
    // An opponent who has lost every province is pressed again, whatever he answered.
    CTQCountry* other = CCharacter::CountryOf(GetOpponent(party));
    const bool beaten = other != nullptr && other->GetControlledProvinces().IsEmpty();
    return SendOffer(party, BuildTotalVictoryTerms(party), "claiming total victory", beaten);
}

bool CWar::OfferPeaceDraw(const CCharacter* party)
{
    const CCharacter* opponent = GetOpponent(party);
    CTQCountry* own = CCharacter::CountryOf(party);
    const CTQCountry* other = CCharacter::CountryOf(opponent);
    if (own == nullptr || other == nullptr) {
        return false;
    }
    TraceLog("%s offers peace to %s, claiming draw", own->GetName(), other->GetName());
    own->RequestSueForPeace(CPeaceOffer(this, party, opponent));
    return true;
}

bool CWar::SendOffer(const CCharacter* party, const CPeaceOffer& terms, const char* claim, bool always)
{
    CTQCountry* own = CCharacter::CountryOf(party);
    const CTQCountry* other = CCharacter::CountryOf(GetOpponent(party));
    if (own == nullptr || other == nullptr) {
        return false;
    }
    const float value = terms.GetPeaceOfferValue();
    const auto battles = static_cast<std::int32_t>(battleResults_.GetCount());
    const bool unchanged = std::fabs(value - lastOfferValue_) < kSameValue && battles == lastOfferBattleCount_;
    if (unchanged && !always) {
        return false;
    }
    lastOfferBattleCount_ = battles;
    lastOfferValue_ = value;
    TraceLog("%s offers peace to %s, %s", own->GetName(), other->GetName(), claim);
    own->RequestSueForPeace(terms);
    return true;
}
