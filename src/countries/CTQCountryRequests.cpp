/** @file CTQCountryRequests.cpp The requests a country sends: each built, posted to the host's queue and dropped. */
#include "countries/CTQCountry.h"

#include "countries/CMobilizeHostRequest.h"
#include "countries/COfferAllianceRequest.h"
#include "countries/COfferMarrigeRequest.h"
#include "countries/COfferVassalizationRequest.h"
#include "countries/CPledgeAllegienceRequest.h"
#include "countries/CRevokeTitleRequest.h"
#include "countries/CSueForPeaceRequest.h"
#include "countries/CountryTable.h"
#include "events/CountryEvents.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "realm/CCharacter.h"
#include "realm/CTitle.h"

#include <optional>

namespace {

/// The level of the country's own host when it raises everything, and of a vassal's.
constexpr std::int32_t kOwnHostLevel = 3;
constexpr std::int32_t kVassalHostLevel = 2;

/// The country slot of the character's court; none for a missing character or court.
std::optional<std::int32_t> CourtSlotOf(const CCharacter* character)
{
    const CTQCountry* country = character != nullptr ? character->GetCountry() : nullptr;
    if (country == nullptr) {
        return std::nullopt;
    }
    return country->GetId().number;
}

/// Posts the request; the pending copy the sender keeps comes back with the host's
/// broadcast, so this one goes when the caller's scope ends.
void Send(const CTQCountry& sender, const CRequest& request)
{
    request.PostRequestEvent();
    if (sender.IsLocalPlayer()) {
        request.NotifySent();
    }
}

} // namespace

void CTQCountry::RequestOfferAlliance(const CTQCountry& receiver)
{
    Send(*this, COfferAllianceRequest(GetId().number, receiver.GetId().number));
}

void CTQCountry::RequestOfferVassalization(const CTQCountry& receiver)
{
    Send(*this, COfferVassalizationRequest(GetId().number, receiver.GetId().number));
}

void CTQCountry::RequestPledgeAllegience(const CTQCountry& receiver)
{
    Send(*this, CPledgeAllegienceRequest(GetId().number, receiver.GetId().number));
}

void CTQCountry::RequestOfferMarrige(const CTQCountry& receiver, const CCharacter& first, const CCharacter& second)
{
    Send(*this, COfferMarrigeRequest(GetId().number, receiver.GetId().number, first.GetId(), second.GetId()));
}

void CTQCountry::RequestRevokeTitle(const CTitle& title)
{
    const std::optional<std::int32_t> receiver = CourtSlotOf(title.GetHolder());
    if (receiver) {
        Send(*this, CRevokeTitleRequest(GetId().number, *receiver, title.GetId()));
    }
}

void CTQCountry::RequestSueForPeace(const CPeaceOffer& offer)
{
    const std::optional<std::int32_t> receiver = CourtSlotOf(offer.GetReceiver());
    if (receiver) {
        Send(*this, CSueForPeaceRequest(GetId().number, *receiver, offer));
    }
}

void CTQCountry::RequestMobilizeHost(const CTQCountry& country, std::int32_t level)
{
    if (&country != this) {
        Send(*this, CMobilizeHostRequest(GetId().number, country.GetId().number));
        return;
    }
    using D = CTQCountryIntEventData;
    auto* event = new CTQCountryIntEvent;
    event->SetType(CTQEVT_MOBILIZE_HOST);
    event->SetReceiver(GetId());
    event->Set(D::country, GetId().number);
    event->Set(D::value, level);
    QueueEventOnServer(event);
}

void CTQCountry::MobilizeAllHosts()
{
    if (CanMobilizeHost(*this)) {
        RequestMobilizeHost(*this, kOwnHostLevel);
    }
    for (const std::int32_t slot : GetVassals()) {
        CTQCountry* vassal = GetCountryAt(slot);
        if (vassal != nullptr && CanMobilizeHost(*vassal)) {
            RequestMobilizeHost(*vassal, kVassalHostLevel);
        }
    }
}
