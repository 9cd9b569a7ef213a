/** @file HostileMessages.cpp The messages of a hostile client, for tests of the host's checks. */
#include "HostileMessages.h"

#include "core/WellKnownIds.h"
#include "events/CountryEvents.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/MakeEvent.h"
#include "events/SessionEvents.h"

namespace {

/// The level of a country's own mobilisation of its host.
constexpr std::int32_t kOwnHostLevel = 3;

void SendMobilization(std::int32_t receiver, std::int32_t country)
{
    auto event = MakeEvent<CTQCountryIntEvent>(CTQEVT_MOBILIZE_HOST, CTQID{kCountryKind, receiver});
    event->Set(CTQCountryIntEventData::country, country);
    event->Set(CTQCountryIntEventData::value, kOwnHostLevel);
    SendEventToNetNow(event.release());
}

} // namespace

void SendCountryChoiceForPlayer(std::uint32_t player, std::int32_t country)
{
    auto record = MakeEvent<CTQSetCountryEvent>(APPMSG_COUNTRY, kSystemId);
    record->Set(CTQSetCountryEventData::player, player);
    record->Set(CTQSetCountryEventData::country, country);
    record->Set(CTQSetCountryEventData::fromHost, false);
    SendEventToNetNow(record.release());
}

void SendMobilizationsFor(std::int32_t other, std::int32_t own)
{
    SendMobilization(other, other);
    SendMobilization(own, other);
}
