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

/// The first value after the header: the day step's count, the winner, the slot of a
/// ping or of a dropped player. Read through a copy of the record: whatever class the
/// event came as, a short record reads as 0.
std::int32_t FirstValue(const CTQEvent& event)
{
    return CTQIntEvent(event).Get(CTQIntData::value);
}

/// Calls the hook with the event's first value when the hook is installed.
void HandOn(void (*hook)(std::int32_t), const CTQEvent& event)
{
    if (hook != nullptr) {
        hook(FirstValue(event));
    }
}

} // namespace

ClientHooks& GetClientHooks()
{
    static ClientHooks hooks;
    return hooks;
}

CTQClient::CTQClient()
{
    SetId(kClientId);
}

int CTQClient::HandleEvent(CTQEvent* event)
{
    switch (event->GetType()) {
    case CTQEVT_TIMER_DATE:
        StepDays(FirstValue(*event));
        return 0;
    case CTQEVT_EXECUTE_EVENT:
        // A copy: the server may close itself, and empty its hook, while it handles the event.
        if (const EventHook server = GetSystemReceivers().gameEventServer) {
            server(event);
        }
        return 0;
    case CTQEVT_WE_HAVE_A_WINNER:
        if (CTQTimer* clock = GetTimer()) {
            clock->Stop();
        }
        HandOn(GetClientHooks().openEndBox, *event);
        endCode_ = ValueAt(*event, kEndCodeOffset);
        return 0;
    case CTQEVT_PING:
        HandOn(GetClientHooks().reducePlayerLag, *event);
        return 0;
    case CTQEVT_DROP_PLAYER_INGAME:
        HandOn(GetClientHooks().dropPlayerInGame, *event);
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
        const CDate today = clock->GetDate();
        ProcessAndDeleteEvent(event);
        // The tick's game work, once a day right after it on every machine alike.
        auto* tick = new CTQGenericEvent;
        tick->SetType(CTQEVT_TIMER_TICK_LOOP);
        tick->SetReceiver(kSystemId);
        tick->SetDate(today);
        ProcessAndDeleteEvent(tick);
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
