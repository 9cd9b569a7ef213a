/** @file NetEventReceive.cpp The receiving path of a game-event message up to the rebuilt event. */
#include "events/NetEventReceive.h"

#include "events/CTQNetEvent.h"
#include "events/EventFactory.h"
#include "events/EventNames.h"
#include "events/EventOrigin.h"
#include "events/NetEventPacker.h"

#include <cstdio>
#include <vector>

std::unique_ptr<CTQEvent> RebuildReceivedEvent(const std::uint8_t* message, std::int32_t size,
                                               std::int32_t senderSlot)
{
    const std::vector<std::uint8_t> block = UnpackNetEvent(message, size);
    if (block.empty()) {
        return nullptr;
    }
    CTQNetEvent raw;
    if (raw.SetFromBuffer(block.data(), block.size()) == 0) {
        return nullptr;
    }
    // Stamped before anything is made of it: every copy carries the origin on.
    raw.SetOrigin(senderSlot);
    std::unique_ptr<CTQEvent> event(CreateEventFromNet(&raw));
    if (event == nullptr) {
        return nullptr;
    }
    if (const char* refusal = RefusalOf(*event)) {
        std::fprintf(stderr, "Refused event %d (%s) from session slot %d: %s\n", static_cast<int>(event->GetType()),
                     GetEventName(event.get()), static_cast<int>(senderSlot), refusal);
        return nullptr;
    }
    return event;
}
