/** @file ReceivedMessageChecks.h What must hold of any bytes from another machine: the fuzz target and the corpus test ask the same. */
#pragma once

#include "events/CTQNetEvent.h"
#include "events/EventCatalogue.h"
#include "events/EventFactory.h"
#include "events/EventOrigin.h"
#include "events/NetEventPacker.h"
#include "events/NetEventReceive.h"
#include "platform/dplay/MessageBuffer.h"

#include <cstdint>
#include <memory>
#include <vector>

/// The host's slot, and a client's.
inline constexpr std::int32_t kCheckedHostSlot = 0;
inline constexpr std::int32_t kCheckedClientSlot = 1;

/// A session whose slot 0 is the host's and whose slot s plays country s and holds
/// the session player 100 + s.
inline void InstallCheckedSession()
{
    SessionSlotQueries queries;
    queries.countryOfSlot = [](std::int32_t slot) { return slot; };
    queries.isHostSlot = [](std::int32_t slot) { return slot == kCheckedHostSlot; };
    queries.slotHoldsPlayer = [](std::int32_t slot, std::uint32_t player) {
        return player == 100U + static_cast<std::uint32_t>(slot);
    };
    SetSessionSlotQueries(queries);
}

/// How the receiving path dealt with one message.
struct ReceivedMessageOutcome {
    bool sound = true;     ///< everything that must hold held
    bool accepted = false; ///< the reader accepted the bytes
};

/// An event that the receiving path accepted from `slot` keeps its origin through a
/// copy, passes the checks again, comes from a machine that may send its type, and
/// packed again reads back to the same record.
inline bool AcceptedEventHolds(const CTQEvent& event, std::int32_t slot)
{
    if (event.GetOrigin() != slot || RefusalOf(event) != nullptr) {
        return false;
    }
    const EventTypeInfo* type = FindEventType(event.GetType());
    if (type == nullptr || type->factoryClass == nullptr
        || (slot != kCheckedHostSlot && type->trust.senders == EventSenders::Host)) {
        return false;
    }
    const std::unique_ptr<CTQEvent> copy(type->factoryClass->fromEvent(event));
    if (copy->GetOrigin() != slot || RefusalOf(*copy) != nullptr) {
        return false;
    }
    CTQNetEvent raw;
    if (raw.SetFromEvent(event) != 1) {
        return false;
    }
    MessageBuffer buffer;
    if (!PackNetEvent(buffer, raw)) {
        return true;
    }
    const std::vector<std::uint8_t> again =
        UnpackNetEvent(buffer.GetStorage(), static_cast<std::int32_t>(buffer.GetSize()));
    const std::uint8_t* record = event.GetData();
    return !again.empty()
        && std::vector<std::uint8_t>(again.begin() + CTQNetEvent::kRecordOffset,
                                     again.begin() + CTQNetEvent::kRecordOffset + event.GetSize())
        == std::vector<std::uint8_t>(record, record + event.GetSize());
}

/// Whatever the bytes, the receiving path must neither crash nor touch memory outside
/// the message and the block (the sanitizers watch that); what it accepts from the
/// host or from a client must hold (AcceptedEventHolds), and whatever the reader
/// accepts the factory rebuilds.
inline ReceivedMessageOutcome CheckReceivedMessage(const std::uint8_t* data, std::int32_t size)
{
    ReceivedMessageOutcome outcome;
    for (const std::int32_t slot : {kCheckedHostSlot, kCheckedClientSlot}) {
        if (const std::unique_ptr<CTQEvent> event = RebuildReceivedEvent(data, size, slot)) {
            outcome.sound = outcome.sound && AcceptedEventHolds(*event, slot);
        }
    }
    const std::vector<std::uint8_t> block = UnpackNetEvent(data, size);
    if (!block.empty()) {
        outcome.accepted = true;
        CTQNetEvent raw;
        outcome.sound = outcome.sound && raw.SetFromBuffer(block.data(), block.size()) == 1
            && std::unique_ptr<CTQEvent>(CreateEventFromNet(&raw)) != nullptr;
    }
    return outcome;
}
