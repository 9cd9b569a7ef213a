/** @file EventOrigin.cpp The session's answers about its slots and the checks made with them. */
#include "events/EventOrigin.h"

#include "events/CTQEvent.h"
#include "events/EventCatalogue.h"

namespace {

SessionSlotQueries g_queries;

} // namespace

void SetSessionSlotQueries(const SessionSlotQueries& queries)
{
    g_queries = queries;
}

std::int32_t GetSessionSlotCountry(std::int32_t slot)
{
    return g_queries.countryOfSlot != nullptr ? g_queries.countryOfSlot(slot) : -1;
}

bool IsHostSessionSlot(std::int32_t slot)
{
    return g_queries.isHostSlot != nullptr && g_queries.isHostSlot(slot);
}

bool IsFromLocalOrOwner(const CTQEvent& event, std::int32_t countryId)
{
    if (event.IsLocalOrigin() || IsHostSessionSlot(event.GetOrigin())) {
        return true;
    }
    const std::int32_t country = GetSessionSlotCountry(event.GetOrigin());
    return country >= 0 && country == countryId;
}

bool MayCarryOut(const CTQEvent& event)
{
    if (event.IsLocalOrigin() || IsHostSessionSlot(event.GetOrigin())) {
        return true;
    }
    const EventTypeInfo* type = FindEventType(event.GetType());
    if (type == nullptr) {
        return false;
    }
    switch (type->senders) {
    case EventSenders::AnyMachine:
        return true;
    case EventSenders::Request:
        return event.GetReceiver().type == kServerKind;
    case EventSenders::Host:
        break;
    }
    return false;
}
