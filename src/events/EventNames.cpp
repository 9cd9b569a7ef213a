/** @file EventNames.cpp Looking up the name of an event's type id. */
#include "events/EventNames.h"

#include "events/CTQEvent.h"
#include "events/EventCatalogue.h"

#include <cstdio>

const char* GetEventName(const CTQEvent* event)
{
    const EventTypeInfo* type = FindEventType(event->GetType());
    if (type != nullptr && type->name != nullptr) {
        return type->name;
    }
    static char unnamed[32];
    std::snprintf(unnamed, sizeof unnamed, "Uknown event %d", static_cast<int>(event->GetType()));
    return unnamed;
}
