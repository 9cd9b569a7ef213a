/** @file CScheduler.h The one queue of game events: immediate, dated, posted input and outgoing network events. */
#pragma once

#include "core/CDynamicHeap.h"
#include "core/CQueue.h"
#include "data/CList.h"
#include "data/CTQID.h"
#include "events/CTQEvent.h"

#include <cstdint>
#include <functional>

/// Every event that is not processed on the spot waits here. Immediate events run
/// first, in the order posted; dated events wait in the heap until the clock's date
/// reaches theirs; input events gather in the posted list until the frame drains it;
/// network events gather in the out-list until the frame sends them. Since every
/// machine posts the same events in the same order and releases them by these same
/// rules, all machines run the same events in the same order.
///
/// An event belongs to the scheduler from posting until it is popped; whoever pops it
/// processes and deletes it. Whatever is still queued when the scheduler goes is
/// deleted with it.
class CScheduler : public CDynamicHeap<CTQEvent> {
public:
    using EventFunction = std::function<void(CTQEvent*)>;
    using EventPredicate = std::function<bool(CTQEvent*)>;

    CScheduler() = default;
    ~CScheduler() override;

    /// The next event to run: the head of the immediate queue if any, else the
    /// earliest dated event once the clock's date has reached it; null when nothing
    /// is due (and always for dated events while there is no clock).
    CTQEvent* Pop() override;
    /// Deletes every immediate, dated and outgoing event. The posted input is kept:
    /// it belongs to the frame, not to the game being left.
    void Clear() override;
    /// Calls the function with every queued event: the immediate queue in order, then
    /// the heap in pre-order. Events posted during the walk are not visited; once an
    /// event is popped or cleared during the walk, the walk ends, since the events it
    /// has not reached may be gone.
    void ForEach(const EventFunction& function) override;

    /// What Pop would consider first, without removing it and without looking at
    /// dates; null when neither an immediate nor a dated event waits.
    virtual CTQEvent* Peek();
    /// The earliest dated event, due or not; null when none waits.
    virtual CTQEvent* HeapTop() const;
    /// Dated plus immediate events; neutralised ones count until they are popped.
    virtual std::uint32_t GetTotalCount() const;
    virtual bool IsAllEmpty() const;
    virtual bool IsImmediateEmpty() const;
    virtual std::uint32_t GetImmediateCount() const;
    /// Takes the event over. A forced event, and one without a date (an all-zero
    /// date, or any whose day ordinal is not above 0), joins the tail of the
    /// immediate queue; any other goes into the dated heap.
    virtual void PostEvent(CTQEvent* event, bool forced);
    /// Takes over an event received from another machine. A day step waits, and every
    /// event received after it waits behind it, until nothing else is due here: the
    /// host ran everything due before it sent its next day, so the client keeps the
    /// host's order however many days arrive in one frame. Any other event received
    /// while nothing waits joins the immediate queue.
    void PostReceived(CTQEvent* event);
    /// At most `days` more received day steps are released (negative: no limit): a
    /// machine that is to play so many days keeps any further day unplayed.
    void LimitReceivedDays(std::int64_t days) { receivedDayLimit_ = days; }
    /// Whether a received day step waits.
    bool IsReceivedDayWaiting() const { return !received_.IsEmpty(); }

    /// Pops one event and, if there is one, processes and deletes it: 1; else 0.
    int ExecuteNext();
    /// Runs events until none is due.
    void ExecuteDue();

    /// Takes over an input event until the frame drains the posted list.
    void AddPosted(CTQInputEvent* event);
    /// Processes and deletes the posted events in the order posted, including those
    /// posted while the drain runs; the list is empty afterwards.
    void DrainPosted();

    /// Takes over a network event until the frame sends the out-list.
    void AddOutgoing(CTQNetEvent* event);
    /// Stamps each outgoing event with today's date and sends it, in order, while a
    /// session is connected; deletes every one of them in any case.
    void SendOutgoing();

    /// Readdresses to the null id every queued event of the type, addressed to the
    /// receiver, that the predicate accepts, and returns how many: they stay queued
    /// and are dropped when their turn comes. Each pass keeps its state to itself, so
    /// the predicate may start another.
    int RemoveEventsOf(std::uint32_t type, const CTQID& receiver, const EventPredicate& accept);
    /// Readdresses to the null id every queued event addressed to the party or sent by
    /// it, and returns how many: what waited between a country and the game dies with it.
    int RemoveEventsOf(const CTQID& party);

private:
    /// Readdresses to the null id, with a debug line each, every queued event the
    /// predicate picks; how many.
    int DropEvents(const EventPredicate& which);

    /// Moves the first waiting day step, and what was received after it up to the
    /// next day step, to the immediate queue; false when no day step waits or the
    /// limit allows no more.
    bool ReleaseReceivedDay();

    CQueue<CTQEvent*> immediate_;
    /// Received events waiting behind a day step, in the order received.
    CList<CTQEvent*> received_;
    std::int64_t receivedDayLimit_ = -1;
    CList<CTQNetEvent*> outgoing_;
    CList<CTQInputEvent*> posted_;
    /// Pops and clears so far; a walk that sees it change knows its gathered events may be gone.
    std::uint64_t removals_ = 0;
};

/// The predicate that accepts every event.
bool AcceptAnyEvent(CTQEvent* event);

/// The process's scheduler; null while none exists.
CScheduler* GetScheduler();
/// Makes a fresh, empty scheduler (deleting any earlier one with its events) and returns it.
CScheduler* CreateScheduler();
/// Deletes the scheduler with every event it still holds and clears the pointer.
void DeleteScheduler();
