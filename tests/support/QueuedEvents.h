/** @file QueuedEvents.h The events waiting in the scheduler, for the tests of what a handler posts. */
#pragma once

#include "events/CScheduler.h"
#include "events/CTQEvent.h"

#include <cstdint>
#include <vector>

/// The waiting events of the type, in the scheduler's order.
inline std::vector<CTQEvent*> QueuedOfType(std::uint32_t type)
{
    std::vector<CTQEvent*> found;
    GetScheduler()->ForEach([&found, type](CTQEvent* event) {
        if (event->GetType() == type) {
            found.push_back(event);
        }
    });
    return found;
}
