/** @file QueuedAnswers.h The answers to requests waiting in the scheduler. */
#pragma once

#include "data/CTQID.h"
#include "events/DiplomacyEvents.h"
#include "events/EventTypes.h"
#include "support/QueuedEvents.h"

#include <cstdint>
#include <utility>
#include <vector>

/// The answers waiting in the scheduler, as (request id, answer), in order.
inline std::vector<std::pair<CTQID, std::int32_t>> QueuedAnswers()
{
    std::vector<std::pair<CTQID, std::int32_t>> answers;
    for (CTQEvent* event : QueuedOfType(CTQEVT_RESPONSE)) {
        const CTQResponseEvent record(*event);
        answers.emplace_back(record.Get(CTQResponseEventData::request), record.Get(CTQResponseEventData::answer));
    }
    return answers;
}
