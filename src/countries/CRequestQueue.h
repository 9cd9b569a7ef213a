/** @file CRequestQueue.h The host's queue of open diplomatic requests, in the order of their dates, and its handler. */
#pragma once

#include "countries/CRequest.h"
#include "data/CSortedList.h"

#include <cstdint>

class CTQEvent;

/// Requests go in the order of their dates; one of the same day as others goes after
/// them, so equal dates keep the order in which the requests arrived.
struct DateComparer {
    bool operator()(const CRequest* newRequest, const CRequest* request) const
    {
        return request->GetDate() > newRequest->GetDate();
    }
};

/// The open requests of the game, kept by the authoritative machine, which decides
/// every one of them. The queue owns its requests. Its daily pass holds the list's
/// lock, so that a request settled during the walk leaves the list only at Unlock.
using CRequestQueue = CSortedList<CRequest*, DateComparer>;

/// Deletes every queued request, answered or not, and empties the queue.
void DeleteRequestQueue(CRequestQueue& queue);

/// Everything addressed to the request server {2, 9}, and every system event. On the
/// authoritative machine: the title commands (484..488) and the character transfer
/// (490) go on to their country; the annexation request (191) becomes its execution
/// (203) and the war request (196) a new war (216) between countries not yet at war;
/// an answer (467) settles its request and goes on to the sender, when it comes from
/// here, from the host or from the machine that plays the request's receiver; the day
/// (22) answers in the receiver's place what timed out or can no longer be accepted;
/// a new request is dated, queued and handed to its receiver on every machine. Nothing
/// on any other machine. 0.
int RequestQueueHandleEvent(CRequestQueue& queue, CTQEvent* event);

/// A country that moves to another slot takes its queued requests along.
void ReplaceRequestCountryIds(CRequestQueue& queue, std::int32_t oldSlot, std::int32_t newSlot);
