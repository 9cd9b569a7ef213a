/** @file EventOrigin.cpp The session's answers about its slots and the checks made with them. */
#include "events/EventOrigin.h"

#include "core/TQEventScope.h"
#include "core/WellKnownIds.h"
#include "data/ByteOrder.h"
#include "events/CTQEvent.h"
#include "events/EventCatalogue.h"

#include <optional>

namespace {

SessionSlotQueries g_queries;
ScopeCountryQuery g_scopeCountry = nullptr;
ProvinceCountryQuery g_provinceCountry = nullptr;

/// Whether the country that the request acts for is the one that the machine in slot
/// `origin` plays; a slot that plays no country acts for none.
bool IsPlayedFrom(std::optional<std::int32_t> country, std::int32_t origin)
{
    const std::int32_t played = GetSessionSlotCountry(origin);
    return played >= 0 && country == played;
}

/// Whether the client in slot `origin` may address a message of its kind to the receiver.
bool MayAddress(EventReceivers receivers, const CTQID& receiver, std::int32_t origin)
{
    switch (receivers) {
    case EventReceivers::None:
        return false;
    case EventReceivers::System:
        return receiver == kSystemId;
    case EventReceivers::ChatLine:
        return receiver == kSystemId || receiver == kAllPlayersId || receiver.type == kCountryKind;
    case EventReceivers::ClientIdentity:
        return receiver == kClientId;
    case EventReceivers::RequestChannels:
        return receiver == kServerId || receiver == kAllHostChannelsId || receiver == kUnitServerId
            || receiver == kRealmRequestId || receiver == kRequestQueueId || receiver == kCharacterServerId;
    case EventReceivers::ScriptedEventManager:
        return receiver == kScriptedEventManagerId;
    case EventReceivers::OwnCountry:
        return receiver.type == kCountryKind && IsPlayedFrom(receiver.number, origin);
    }
    return false;
}

/// The 32-bit field at `offset`; none when the record is too short to hold it.
std::optional<std::int32_t> FieldAt(const CTQEvent& event, std::uint16_t offset)
{
    if (event.GetData() == nullptr || event.GetSize() < offset + 4U) {
        return std::nullopt;
    }
    return LoadI32(event.GetData() + offset);
}

/// The country of the scope at `offset`; none when the record is too short to hold
/// it or no scope has a country.
std::optional<std::int32_t> ScopeCountryAt(const CTQEvent& event, std::uint16_t offset)
{
    if (event.GetData() == nullptr || event.GetSize() < offset + TQEventScope::kRecordSize
        || g_scopeCountry == nullptr) {
        return std::nullopt;
    }
    return g_scopeCountry(TQEventScope::LoadBytes(event.GetData() + offset));
}

/// The country of the province whose id lies at `offset`, in the role given; none when
/// the record is too short to hold it or no province has a country.
std::optional<std::int32_t> ProvinceCountryAt(const CTQEvent& event, std::uint16_t offset, ProvinceRole role)
{
    const std::optional<std::int32_t> province = FieldAt(event, offset);
    if (!province || g_provinceCountry == nullptr) {
        return std::nullopt;
    }
    return g_provinceCountry(*province, role);
}

/// Why the fields that name the sender do not name the machine in slot `origin`;
/// null when they do.
const char* SenderMismatch(const EventTrust& trust, const CTQEvent& event, std::int32_t origin)
{
    if (trust.senderMark != SenderMark::None) {
        const std::optional<std::int32_t> sender = FieldAt(event, trust.senderOffset);
        if (!sender) {
            return "its record is too short";
        }
        if (trust.senderMark == SenderMark::Slot && *sender != origin) {
            return "it names another player's slot";
        }
        if (trust.senderMark == SenderMark::Player
            && !SessionSlotHoldsPlayer(origin, static_cast<std::uint32_t>(*sender))) {
            return "it names another player";
        }
    }
    if (trust.hostFlagOffset != 0 && FieldAt(event, trust.hostFlagOffset).value_or(1) != 0) {
        return "it claims to come from the host";
    }
    if (trust.countryOffset != 0 && !IsPlayedFrom(FieldAt(event, trust.countryOffset), origin)) {
        return "it acts for a country that the sending machine does not play";
    }
    if (trust.scopeCountryOffset != 0 && !IsPlayedFrom(ScopeCountryAt(event, trust.scopeCountryOffset), origin)) {
        return "it acts for a country that the sending machine does not play";
    }
    if (trust.provinceOffset != 0
        && !IsPlayedFrom(ProvinceCountryAt(event, trust.provinceOffset, trust.provinceRole), origin)) {
        return "it acts on a province of a country that the sending machine does not play";
    }
    return nullptr;
}

} // namespace

void SetSessionSlotQueries(const SessionSlotQueries& queries)
{
    g_queries = queries;
}

void SetScopeCountryQuery(ScopeCountryQuery query)
{
    g_scopeCountry = query;
}

void SetProvinceCountryQuery(ProvinceCountryQuery query)
{
    g_provinceCountry = query;
}

std::int32_t GetSessionSlotCountry(std::int32_t slot)
{
    return g_queries.countryOfSlot != nullptr ? g_queries.countryOfSlot(slot) : -1;
}

bool IsHostSessionSlot(std::int32_t slot)
{
    return g_queries.isHostSlot != nullptr && g_queries.isHostSlot(slot);
}

bool SessionSlotHoldsPlayer(std::int32_t slot, std::uint32_t player)
{
    return g_queries.slotHoldsPlayer != nullptr && g_queries.slotHoldsPlayer(slot, player);
}

bool IsFromLocalOrHost(const CTQEvent& event)
{
    return event.IsLocalOrigin() || IsHostSessionSlot(event.GetOrigin());
}

bool IsFromLocalOrOwner(const CTQEvent& event, std::int32_t countryId)
{
    if (IsFromLocalOrHost(event)) {
        return true;
    }
    const std::int32_t country = GetSessionSlotCountry(event.GetOrigin());
    return country >= 0 && country == countryId;
}

const char* RefusalOf(const CTQEvent& event)
{
    if (IsFromLocalOrHost(event)) {
        return nullptr;
    }
    const EventTypeInfo* type = FindEventType(event.GetType());
    if (type == nullptr || type->trust.senders == EventSenders::Host) {
        return "only the host may send it";
    }
    if (!MayAddress(type->trust.receivers, event.GetReceiver(), event.GetOrigin())) {
        return "a client may not address it there";
    }
    return SenderMismatch(type->trust, event, event.GetOrigin());
}
