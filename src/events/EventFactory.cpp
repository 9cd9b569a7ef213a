/** @file EventFactory.cpp Turning received records back into events of their classes. */
#include "events/EventFactory.h"

#include "events/CTQEvent.h"
#include "events/EventCatalogue.h"
#include "events/EventNames.h"
#include "events/EventTypes.h"
#include "events/NetEventLock.h"
#include "events/NetTrace.h"
#include "platform/shell/TarskAssert.h"

#include <cstdio>

CTQEvent* CreateEventFromNet(const CTQEvent* received)
{
    NetEventLockHolder lock;
    const std::uint32_t id = received->GetType();
    const EventTypeInfo* type = FindEventType(id);
    if (type == nullptr || type->factoryClass == nullptr) {
        // Another machine's mistake must not end this one's game: the event is lost.
        // A voice block is listed as having no network support, and is refused
        // without the complaint about a bad type.
        if (id != APPMSG_NETSPEECH) {
            std::fputs("Bad event type received in CDirectPlay::HandleNetEvents()\n", stderr);
            NetTrace("Recieved unsupported event %d, go blame someone else..\n", static_cast<int>(id));
        }
        std::fprintf(stderr, "Event %d has no network support! Needs fix\n", static_cast<int>(id));
        return nullptr;
    }
    // No machine should send a retreat morale; one that does is reported, and the
    // event is rebuilt all the same.
    if (id == CTQEVT_SET_RETREAT_MORALE) {
        Tarsk::ReportAssert("false", "WindowsSources/event", 1534);
    }
    const EventClassInfo& eventClass = *type->factoryClass;
    if (received->GetData() == nullptr || !eventClass.record->Fits(received->GetData(), received->GetSize())) {
        std::fprintf(stderr, "Event %d (%s) received with a record of %u bytes that does not fit its type, dropped\n",
                     static_cast<int>(id), GetEventName(received), received->GetSize());
        return nullptr;
    }
    CTQEvent* event = eventClass.fromEvent(*received);
    NetTrace("Recieved %d (%s)\n", static_cast<int>(event->GetType()), GetEventName(event));
    return event;
}
