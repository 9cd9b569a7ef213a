/** @file EventPosting.cpp The posting operations: flags by the authority rule, then processing or queueing. */
#include "events/EventPosting.h"

#include "core/CDate.h"
#include "core/GameState.h"
#include "events/CScheduler.h"
#include "events/CTQEvent.h"
#include "events/EventCatalogue.h"

#include <memory>

namespace {

/// Types that code posts for every machine although no receiver could rebuild them.
bool StaysLocal(const CTQEvent& event)
{
    const EventTypeInfo* info = FindEventType(event.GetType());
    return info != nullptr && info->staysLocal;
}

/// Whatever the flags say, a type that stays local gets no network copy.
void KeepOffNetIfLocal(CTQEvent& event)
{
    if (StaysLocal(event)) {
        event.SetSendToNet(false);
    }
}

void MarkLocalAndNet(CTQEvent& event)
{
    event.SetProcessLocal(true);
    event.SetSendToNet(true);
    KeepOffNetIfLocal(event);
}

/// The authority rule for a request: handled here on the authoritative machine,
/// otherwise only sent; the flag that a case does not set keeps its value.
void MarkForServer(CTQEvent& event)
{
    event.SetProcessLocal(false);
    if (IsServer()) {
        event.SetProcessLocal(true);
    } else {
        event.SetSendToNet(true);
    }
    KeepOffNetIfLocal(event);
}

/// The scheduler exists for the whole run; an event posted without one could never
/// run and is dropped.
void Post(CTQEvent* event, bool immediate)
{
    CScheduler* scheduler = GetScheduler();
    if (scheduler == nullptr) {
        delete event;
        return;
    }
    scheduler->PostEvent(event, immediate);
}

/// Processing may end the program through a fatal error; the event goes in any case.
int ProcessAndDelete(CTQEvent* event)
{
    const std::unique_ptr<CTQEvent> owned(event);
    return owned->Process();
}

} // namespace

int ProcessAndDeleteEvent(CTQEvent* event)
{
    KeepOffNetIfLocal(*event);
    return ProcessAndDelete(event);
}

int ProcessEventLocalAndNet(CTQEvent* event)
{
    MarkLocalAndNet(*event);
    return ProcessAndDelete(event);
}

int ProcessEventOnServer(CTQEvent* event)
{
    MarkForServer(*event);
    return ProcessAndDelete(event);
}

void SendEventToNetNow(CTQEvent* event)
{
    event->SetSendToNet(true);
    event->SetProcessLocal(false);
    KeepOffNetIfLocal(*event);
    ProcessAndDelete(event);
}

int ProcessEventToday(CTQEvent* event)
{
    event->SetDate(GetCurrentDate());
    return event->Process();
}

void QueueEvent(CTQEvent* event)
{
    KeepOffNetIfLocal(*event);
    Post(event, true);
}

void QueueReceivedEvent(CTQEvent* event)
{
    KeepOffNetIfLocal(*event);
    CScheduler* scheduler = GetScheduler();
    if (scheduler == nullptr) {
        delete event;
        return;
    }
    scheduler->PostReceived(event);
}

void QueueEventLocalAndNet(CTQEvent* event)
{
    MarkLocalAndNet(*event);
    Post(event, true);
}

void QueueEventOnServer(CTQEvent* event)
{
    event->SetSendToNet(false);
    MarkForServer(*event);
    Post(event, true);
}

void QueueEventAtDate(CTQEvent* event, const CDate& date)
{
    event->SetDate(date);
    event->SetProcessLocal(true);
    event->SetSendToNet(false);
    Post(event, false);
}

void QueueEventOnServerAtDate(CTQEvent* event, const CDate& date)
{
    event->SetDate(date);
    MarkForServer(*event);
    Post(event, false);
}
