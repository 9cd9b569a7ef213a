/** @file ApplyPeaceOffer.cpp Carrying accepted peace terms out, and ending the wars between two sides. */
#include "military/CPeaceOffer.h"

#include "core/CCompositeScore.h"
#include "core/CRef.h"
#include "core/ControllerTable.h"
#include "core/CountrySlots.h"
#include "core/GameState.h"
#include "countries/CTQCountry.h"
#include "countries/CountryObjectList.h"
#include "countries/CountryTable.h"
#include "countries/CreateRealm.h"
#include "countries/GlobalWarList.h"
#include "countries/LocalPlayerCountry.h"
#include "countries/TitleClaims.h"
#include "military/CWar.h"
#include "platform/sound/PlaySample.h"
#include "realm/CCharacter.h"
#include "realm/CClaim.h"
#include "realm/CTitle.h"
#include "realm/CharacterMessages.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

/// The message that tells the local player of a peace and its terms.
constexpr std::int32_t kPeaceMessage = 6;
/// The composite score's term of what a peace settles.
constexpr int kPeaceTerm = 4;
/// Piety each side loses for a peace with another faith.
constexpr float kOtherFaithPiety = -25.0F;

void AddBadboy(CTQCountry& country, float amount)
{
    country.SetBadboy(std::max(0.0F, country.GetBadboy() + amount));
}

/// The side gives up its claims: each costs it a point of badboy less.
void RenounceClaims(const CList<CTQID>& ids, CTQCountry& country)
{
    for (const CTQID& id : ids) {
        CClaim* claim = GetClaimById(id);
        if (claim == nullptr) {
            continue;
        }
        AddBadboy(country, -1.0F);
        claim->Detach();
        delete claim;
    }
}

/// A claimant who rules nothing and wins a county gets a country of his own in the
/// highest free slot, governed as the party's; null when every slot is taken.
CTQCountry* SeatClaimant(CCharacter& claimant, const CTQCountry& party)
{
    const std::int32_t slot = FindFreeCountrySlot();
    if (slot == 0) {
        return nullptr;
    }
    CreateCountryObject(slot);
    CTQCountry* country = GetCountryAt(slot);
    if (country == nullptr) {
        return nullptr;
    }
    claimant.SetCountry(country);
    country->SetRuler(&claimant);
    country->SetGovernment(party.GetGovernment());
    return country;
}

/// The side's claims are enforced: each title goes to its claimant, the old holder and
/// his lieges keep a claim on it, and the side's badboy rises, twice as much for the
/// war's attacker.
void EnforceClaims(const CList<CTQID>& ids, CCharacter& party, CTQCountry& country, bool attacker)
{
    for (const CTQID& id : ids) {
        CClaim* claim = GetClaimById(id);
        CTitle* title = claim != nullptr ? claim->GetTitle() : nullptr;
        CCharacter* claimant = claim != nullptr ? claim->GetClaimant() : nullptr;
        // A claim of nobody, or on no title, has nothing to give.
        if (title == nullptr || claimant == nullptr) {
            continue;
        }
        if (IsServer()) {
            PostClaimsOfLosers(title->GetHolder(), static_cast<std::int32_t>(title->GetIndex()));
        }
        claim->Detach();
        delete claim;
        const CTQCountry* seated = nullptr;
        if (!claimant->IsRuler() && title->IsCounty()) {
            seated = SeatClaimant(*claimant, country);
        }
        title->SetHolder(claimant);
        CTitle* primary = party.GetPrimaryTitle();
        if (seated != nullptr && primary != nullptr && primary->IsHigherTier(*title)) {
            title->SetLiege(primary);
        }
        AddBadboy(country, attacker ? 2.0F : 1.0F);
    }
}

/// The country of the slot, left with neither demesne nor vassals, goes to the other.
void AnnexIfEmpty(std::int32_t slot, std::int32_t annexer)
{
    CTQCountry* country = GetCountryAt(slot);
    CTQCountry* taker = GetCountryAt(annexer);
    if (country != nullptr && taker != nullptr && country->GetDemesne().IsEmpty() && country->GetVassals().IsEmpty()) {
        taker->Annex(slot, false);
    }
}

/// The wars with the party end for the country's ruler.
void EndWarsOfRuler(const CTQCountry* country, CCharacter& party)
{
    if (country != nullptr && country->GetRuler() != nullptr) {
        EndWarsBetween(*country->GetRuler(), party);
    }
}

} // namespace

void CPeaceOffer::ApplyPeaceOffer() const
{
    CCharacter* offerer = GetOfferer();
    CCharacter* receiver = GetReceiver();
    if (offerer == nullptr || receiver == nullptr || !IsValid()) {
        return;
    }
    CTQCountry* offering = offerer->GetCountry();
    CTQCountry* receiving = receiver->GetCountry();
    if (offering->FindWarWith(receiving->GetId().number) == nullptr) {
        return;
    }
    const std::string receiverName = receiver->GetFullName();
    const std::string offererName = offerer->GetFullName();
    const std::string terms = DescribeForMessage();
    PostCharacterMessage(kPeaceMessage, GetLocalPlayerSlot(),
                         CharacterMessageTexts{"", receiverName.c_str(), offererName.c_str(), terms.c_str(), nullptr, nullptr});

    CSimpleScore settlement(0.0F, GetPeaceOfferBalance(), 0.0F);
    settlement.Add(money_);
    const bool offererAttacks = GetPeaceOfferWar()->GetAttacker() == offerer;

    RenounceClaims(offererRenounces_, *offering);
    EnforceClaims(offererGains_, *offerer, *offering, offererAttacks);
    RenounceClaims(receiverRenounces_, *receiving);
    EnforceClaims(receiverGains_, *receiver, *receiving, !offererAttacks);

    if (offerer->IsOfOtherFaith(*receiver)) {
        offerer->AddScore(CSimpleScore(0.0F, 0.0F, kOtherFaithPiety));
        receiver->AddScore(CSimpleScore(0.0F, 0.0F, kOtherFaithPiety));
    }
    offering->AddRulerScore(CCompositeScore::CCompositeScoreTerm(kPeaceTerm, settlement));
    receiving->AddRulerScore(CCompositeScore::CCompositeScoreTerm(kPeaceTerm, CSimpleScore::CSimpleScoreNegated(settlement)));

    // The peace binds the offering side's vassals and theirs too.
    EndWarsBetween(*offerer, *receiver);
    const CTQCountryList vassals(offering->GetVassals());
    for (const std::int32_t slot : vassals) {
        CTQCountry* vassal = GetCountryAt(slot);
        EndWarsOfRuler(vassal, *receiver);
        if (vassal == nullptr) {
            continue;
        }
        const CTQCountryList subVassals(vassal->GetVassals());
        for (const std::int32_t subSlot : subVassals) {
            EndWarsOfRuler(GetCountryAt(subSlot), *receiver);
        }
    }
    offerer->GetOrCreateTruce(receiver);
    if (offering->IsLocalPlayer() || receiving->IsLocalPlayer()) {
        PlaySample(kPeaceSample);
    }

    // An annexation deletes the country it ends: each side is looked up again by its
    // slot before it is tested.
    const std::int32_t offeringSlot = offering->GetId().number;
    const std::int32_t receivingSlot = receiving->GetId().number;
    AnnexIfEmpty(offeringSlot, receivingSlot);
    AnnexIfEmpty(receivingSlot, offeringSlot);

    RefreshMapForLocalPlayer();
    UpdateGlobalWarTables();
}

void EndWarsBetween(CCharacter& a, CCharacter& b)
{
    CTQCountry* country = a.GetCountry();
    if (country == nullptr) {
        return;
    }
    // Ending one war deletes it: the others are found again by their ids.
    std::vector<CTQID> ids;
    for (const CWar* war : country->GetWars()) {
        ids.push_back(war->GetId());
    }
    for (const CTQID& id : ids) {
        CWar* war = CRef<CWar>(id).Get();
        if (war == nullptr) {
            continue;
        }
        CCharacter* attacker = war->GetAttacker();
        CCharacter* defender = war->GetDefender();
        CCharacter* party = nullptr;
        if (attacker != nullptr && b.IsLiegeOf(*attacker)) {
            party = attacker;
        } else if (defender != nullptr && b.IsLiegeOf(*defender)) {
            party = defender;
        }
        if (party == nullptr) {
            continue;
        }
        RemoveGlobalWar(war, WarEnd::kPeace);
        CTQCountry* other = party->GetCountry();
        if (other != nullptr) {
            country->SetAtWarWith(other->GetId().number, false);
            other->SetAtWarWith(country->GetId().number, false);
            other->RefreshAfterWarChange(true);
        }
        country->RefreshAfterWarChange(true);
        a.GetOrCreateTruce(party);
    }
}
