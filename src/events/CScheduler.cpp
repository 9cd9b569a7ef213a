/** @file CScheduler.cpp Posting, releasing, draining and sending of game events. */
#include "events/CScheduler.h"

#include "core/GameState.h"
#include "core/WellKnownIds.h"
#include "data/DebugLog.h"
#include "events/CTQInputEvent.h"
#include "events/CTQNetEvent.h"
#include "events/EventNames.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"

#include <memory>
#include <optional>
#include <vector>

namespace {

// Stores game events in several queues and decides which runs next. PostEvent fills the immediate
// queue or the dated heap, while PostReceived may hold events back behind a day step; Pop looks at
// the immediate queue, then the heap, then releases one received day. Input and outgoing events
// bypass Pop and leave through DrainPosted and SendOutgoing. Pop and Clear advance a shared
// removal counter, which tells a ForEach walk that its gathered pointers may be stale.
std::unique_ptr<CScheduler> g_scheduler;

/// Takes the head of a list out of it; null when the list is empty.
template <typename T>
T TakeHead(CList<T>& list)
{
    typename CList<T>::Node* head = list.GetHead();
    if (head == nullptr) {
        return nullptr;
    }
    T value = head->data;
    list.RemoveNode(typename CList<T>::Position(head));
    return value;
}

template <typename T>
void DeleteAll(CList<T>& list)
{
    while (T event = TakeHead(list)) {
        delete event;
    }
}

} // namespace

// Clear spares the posted input, so that list has to be emptied here or its events would leak.
CScheduler::~CScheduler()
{
    DeleteAll(posted_);
    Clear();
}

CTQEvent* CScheduler::Pop()
{
    if (const std::optional<CTQEvent*> head = immediate_.Pop()) {
        ++removals_;
        return *head;
    }
    if (IsTopDue(GetCurrentDate())) {
        ++removals_;
        return CDynamicHeap<CTQEvent>::Pop();
    }
    // A successful release puts at least the day step into the immediate queue, so the repeated
    // call returns from its first branch and recursion goes one level deep.
    return ReleaseReceivedDay() ? Pop() : nullptr;
}

void CScheduler::PostReceived(CTQEvent* event)
{
    if (event->GetType() == CTQEVT_TIMER_DATE || !received_.IsEmpty()) {
        received_.AddTail(event);
        return;
    }
    immediate_.Push(event);
}

bool CScheduler::ReleaseReceivedDay()
{
    if (receivedDayLimit_ == 0) {
        return false;
    }
    CTQEvent* day = TakeHead(received_);
    if (day == nullptr) {
        return false;
    }
    // Counted only after a day was really taken, so an empty list uses up nothing. A negative
    // limit is left alone and never runs out.
    if (receivedDayLimit_ > 0) {
        --receivedDayLimit_;
    }
    // With day A, order, day B waiting, A and the order move and B becomes the head. The list is
    // thus either empty or headed by a day step, which PostReceived relies on.
    immediate_.Push(day);
    while (received_.GetHead() != nullptr && received_.GetHead()->data->GetType() != CTQEVT_TIMER_DATE) {
        immediate_.Push(TakeHead(received_));
    }
    return true;
}

void CScheduler::Clear()
{
    // Advanced even when nothing is queued, so a walk in progress stops before it touches a
    // deleted event.
    ++removals_;
    while (const std::optional<CTQEvent*> event = immediate_.Pop()) {
        delete *event;
    }
    while (!IsEmpty()) {
        delete RemoveLast();
    }
    DeleteAll(outgoing_);
    DeleteAll(received_);
}

void CScheduler::ForEach(const EventFunction& function)
{
    // The walk runs over a copy of the pointers, so the function may post events without
    // disturbing the iteration.
    std::vector<CTQEvent*> events;
    events.reserve(GetTotalCount());
    for (CTQEvent* event : immediate_) {
        events.push_back(event);
    }
    const std::vector<CTQEvent*> dated = PreOrder();
    events.insert(events.end(), dated.begin(), dated.end());

    const std::uint64_t removals = removals_;
    for (CTQEvent* event : events) {
        if (removals_ != removals) {
            return;
        }
        function(event);
    }
}

CTQEvent* CScheduler::Peek()
{
    if (const CQueue<CTQEvent*>::Node* head = immediate_.Head()) {
        return head->data;
    }
    return Top();
}

CTQEvent* CScheduler::HeapTop() const
{
    return Top();
}

std::uint32_t CScheduler::GetTotalCount() const
{
    return GetCount() + immediate_.GetCount();
}

bool CScheduler::IsAllEmpty() const
{
    return IsEmpty() && immediate_.IsEmpty();
}

bool CScheduler::IsImmediateEmpty() const
{
    return immediate_.IsEmpty();
}

std::uint32_t CScheduler::GetImmediateCount() const
{
    return immediate_.GetCount();
}

void CScheduler::PostEvent(CTQEvent* event, bool forced)
{
    if (!forced && event->GetDate().GetOrdinal() > 0) {
        Insert(event);
        return;
    }
    immediate_.Push(event);
}

int CScheduler::ExecuteNext()
{
    CTQEvent* event = Pop();
    if (event == nullptr) {
        return 0;
    }
    ProcessAndDeleteEvent(event);
    return 1;
}

void CScheduler::ExecuteDue()
{
    // Handlers may post more work; whatever is due by then runs in this same loop.
    while (ExecuteNext() != 0) {
    }
}

void CScheduler::AddPosted(CTQInputEvent* event)
{
    posted_.AddTail(event);
}

void CScheduler::DrainPosted()
{
    // The head is taken out before its event runs, so whatever the event does to
    // the list, no node is freed under the drain and nothing posted meanwhile is lost.
    while (CTQInputEvent* event = TakeHead(posted_)) {
        ProcessAndDeleteEvent(event);
    }
}

void CScheduler::AddOutgoing(CTQNetEvent* event)
{
    outgoing_.AddTail(event);
}

void CScheduler::SendOutgoing()
{
    while (CTQNetEvent* taken = TakeHead(outgoing_)) {
        // Ownership is taken before the session check, so the skipped event is deleted too.
        const std::unique_ptr<CTQNetEvent> event(taken);
        if (!IsSessionConnected()) {
            continue;
        }
        ProcessEventToday(event.get());
    }
}

int CScheduler::RemoveEventsOf(std::uint32_t type, const CTQID& receiver, const EventPredicate& accept)
{
    // The predicate comes last and sees only events whose type and receiver already match.
    return DropEvents([&](CTQEvent* event) {
        return event->GetType() == type && event->GetReceiver() == receiver && accept(event);
    });
}

int CScheduler::RemoveEventsOf(const CTQID& party)
{
    return DropEvents([&](CTQEvent* event) { return event->GetReceiver() == party || event->GetSender() == party; });
}

int CScheduler::DropEvents(const EventPredicate& which)
{
    int count = 0;
    ForEach([&](CTQEvent* event) {
        if (!which(event)) {
            return;
        }
        const CTQID receiver = event->GetReceiver();
        const CDate date = event->GetDate();
        DebugMessage("Scheduler: Event removed! (%s, Receiver %d.%d, Timestamp %d-%d-%d\n", GetEventName(event),
                     receiver.type, receiver.number, date.year, date.month, date.day);
        // Nothing leaves a queue here, so the removal counter stands still and the walk goes on to
        // the remaining events.
        event->SetReceiver(kNullId);
        ++count;
    });
    return count;
}

bool AcceptAnyEvent(CTQEvent*)
{
    return true;
}

CScheduler* GetScheduler()
{
    return g_scheduler.get();
}

CScheduler* CreateScheduler()
{
    // The old scheduler and its events are destroyed before the new one is built, so the two never
    // coexist.
    DeleteScheduler();
    g_scheduler = std::make_unique<CScheduler>();
    return g_scheduler.get();
}

void DeleteScheduler()
{
    g_scheduler.reset();
}
