/** @file NetEventUnpackFuzz.cpp Fuzzing the receiving path of game-event messages from other machines. */
#include "events/CTQNetEvent.h"
#include "events/EventCatalogue.h"
#include "events/EventFactory.h"
#include "events/EventOrigin.h"
#include "events/MessageBuffer.h"
#include "events/NetEventPacker.h"
#include "events/NetEventReceive.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

/// The host's slot, and a client's that plays country 1 and holds player 101.
constexpr std::int32_t kHostSlot = 0;
constexpr std::int32_t kClientSlot = 1;

void Check(bool holds)
{
    if (!holds) {
        __builtin_trap();
    }
}

/// An event that the receiving path accepted from `slot` keeps its origin through a
/// copy, passes the checks again, and packed again reads back to the same record.
void CheckAccepted(const CTQEvent& event, std::int32_t slot)
{
    Check(event.GetOrigin() == slot && RefusalOf(event) == nullptr);
    const EventTypeInfo* type = FindEventType(event.GetType());
    Check(type != nullptr && type->factoryClass != nullptr);
    Check(slot == kHostSlot || type->trust.senders != EventSenders::Host);
    const std::unique_ptr<CTQEvent> copy(type->factoryClass->fromEvent(event));
    Check(copy->GetOrigin() == slot && RefusalOf(*copy) == nullptr);

    CTQNetEvent raw;
    Check(raw.SetFromEvent(event) == 1);
    MessageBuffer buffer;
    if (PackNetEvent(buffer, raw)) {
        const std::vector<std::uint8_t> again =
            UnpackNetEvent(buffer.GetStorage(), static_cast<std::int32_t>(buffer.GetSize()));
        Check(!again.empty());
        Check(std::vector<std::uint8_t>(again.begin() + CTQNetEvent::kRecordOffset,
                                        again.begin() + CTQNetEvent::kRecordOffset + event.GetSize())
              == std::vector<std::uint8_t>(event.GetData(), event.GetData() + event.GetSize()));
    }
}

} // namespace

// Whatever the bytes, the receiving path must neither crash nor touch memory outside
// the message and the block; what it accepts, from the host or from a client, must
// be whole and held to the machine that sent it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 0x20000) {
        return 0;
    }
    static const bool session = [] {
        SessionSlotQueries queries;
        queries.countryOfSlot = [](std::int32_t slot) { return slot; };
        queries.isHostSlot = [](std::int32_t slot) { return slot == kHostSlot; };
        queries.slotHoldsPlayer = [](std::int32_t slot, std::uint32_t player) {
            return player == 100U + static_cast<std::uint32_t>(slot);
        };
        SetSessionSlotQueries(queries);
        return true;
    }();
    (void)session;

    const auto length = static_cast<std::int32_t>(size);
    for (const std::int32_t slot : {kHostSlot, kClientSlot}) {
        if (const std::unique_ptr<CTQEvent> event = RebuildReceivedEvent(data, length, slot)) {
            CheckAccepted(*event, slot);
        }
    }

    // Whatever the reader accepts, the factory rebuilds.
    const std::vector<std::uint8_t> block = UnpackNetEvent(data, length);
    if (!block.empty()) {
        CTQNetEvent raw;
        Check(raw.SetFromBuffer(block.data(), block.size()) == 1);
        Check(std::unique_ptr<CTQEvent>(CreateEventFromNet(&raw)) != nullptr);
    }
    return 0;
}
