/** @file CTQGameEventServer.cpp The server of the game's database game events. */
#include "script/CTQGameEventServer.h"

#include "core/WellKnownIds.h"
#include "countries/RandomGameEvents.h"
#include "events/CTQEvent.h"
#include "events/EventTypes.h"
#include "events/SystemReceivers.h"

CTQGameEventServer::CTQGameEventServer()
{
    GetSystemReceivers().gameEventServer = [this](CTQEvent* event) { return HandleEvent(event); };
    SetRandomGameEventScheduler([this](std::int32_t country) { ScheduleRandomEvent(country); });
}

CTQGameEventServer::~CTQGameEventServer()
{
    GetSystemReceivers().gameEventServer = nullptr;
    SetRandomGameEventScheduler(nullptr);
}

int CTQGameEventServer::HandleEvent(CTQEvent* event)
{
    if (event->GetType() != CTQEVT_EXECUTE_EVENT || event->GetReceiver() != kGameEventServerId) {
        return 0;
    }
    // Only the host would fire the named event, and only one of its table; the table
    // is empty, so the message is taken and nothing happens on any machine.
    return 3;
}

void CTQGameEventServer::ScheduleRandomEvent(std::int32_t /*country*/)
{
    // The pool of random game events is empty: there is nothing to draw from.
}
