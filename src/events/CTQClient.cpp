/** @file CTQClient.cpp The client identity: the day step on every machine, the end of the game, its pointer. */
#include "events/CTQClient.h"

#include "core/WellKnownIds.h"
#include "data/ByteOrder.h"
#include "events/CTQEvent.h"
#include "events/CTQTimer.h"
#include "events/ClockEvents.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/SystemReceivers.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kWeHaveAWinner = 263;
constexpr std::uint32_t kDropPlayerInGame = 278;

/// Where the winner announcement keeps its end code (whichever class carries it).
constexpr std::uint32_t kEndCodeOffset = 24;

/// The 32-bit value at `offset` of the event's record; 0 when the record is shorter.
std::int32_t ValueAt(const CTQEvent& event, std::uint32_t offset)
{
    if (event.GetData() == nullptr || event.GetSize() < offset + 4) {
        return 0;
    }
    return LoadI32(event.GetData() + offset);
}

CTQClient* g_client = nullptr;

} // namespace

CTQClient::CTQClient()
{
    SetId(kClientId);
}

int CTQClient::HandleEvent(CTQEvent* event)
{
    switch (event->GetType()) {
    case CTQEVT_TIMER_DATE:
        // Read through a copy of the record: whatever class the step came as, a short
        // record reads as no days.
        StepDays(CTQIntEvent(*event).Get(CTQIntData::value));
        return 0;
    case CTQEVT_EXECUTE_EVENT:
        // A copy: the server may close itself, and empty its hook, while it handles the event.
        if (const EventHook server = GetSystemReceivers().gameEventServer) {
            server(event);
        }
        return 0;
    case kWeHaveAWinner:
        if (CTQTimer* clock = GetTimer()) {
            clock->Stop();
        }
        endCode_ = ValueAt(*event, kEndCodeOffset);
        return 0;
    case kDropPlayerInGame:
        return 3;
    default:
        return 0;
    }
}

void CTQClient::StepDays(std::int32_t days)
{
    // The host never sends more; a count beyond it came from a broken peer and must
    // not hold this machine in the loop.
    days = std::min(days, kMostDaysPerStep);
    for (std::int32_t day = 0; day < days; ++day) {
        // A day's handlers may take the clock away.
        CTQTimer* clock = GetTimer();
        if (clock == nullptr) {
            return;
        }
        clock->AdvanceDays(1);
        auto* event = new CTQTimerEvent;
        event->SetType(CTQEVT_TIMER_DAY);
        event->SetReceiver(kSystemId);
        event->Set(CTQTimerEventData::date, clock->GetDate());
        ProcessAndDeleteEvent(event);
    }
}

CTQClient* GetClient()
{
    return g_client;
}

CTQClient* CreateClient()
{
    DeleteClient();
    g_client = new CTQClient;
    return g_client;
}

void DeleteClient()
{
    delete g_client;
    g_client = nullptr;
}
