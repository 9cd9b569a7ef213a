/** @file CAISubscriber.cpp The AI tick, and the subscriptions of a listener of the AI topics. */
#include "ai/CAISubscriber.h"

#include "ai/AITopics.h"
#include "core/CDate.h"
#include "core/GameState.h"
#include "events/CTQEvent.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/MakeEvent.h"
#include "game/CTQGame.h"

#include <cstdint>

static_assert(kAITopicCount <= 32, "a subscriber keeps its topics in one 32-bit mask");

namespace {

/// 1 when the entry was the subscriber's, now cleared.
std::uint32_t ClearEntry(CList<CAISubscriber*>::Node& node, const CAISubscriber* subscriber)
{
    if (node.data != subscriber) {
        return 0;
    }
    node.data = nullptr;
    return 1;
}

/// The subscriber's one entry in the list, sought in from both ends at once: plans lie
/// near the head and the other agents near the tail of a list of every country's agents.
CList<CAISubscriber*>::Node* FindOnlyEntry(CList<CAISubscriber*>& list, const CAISubscriber* subscriber)
{
    using Node = CList<CAISubscriber*>::Node;
    Node* front = list.GetHead();
    Node* back = list.GetTail();
    while (front != nullptr) {
        if (front->data == subscriber) {
            return front;
        }
        if (front == back) {
            return nullptr;
        }
        if (back->data == subscriber) {
            return back;
        }
        front = front->next;
        if (front == back) {
            return nullptr;
        }
        back = back->prev;
    }
    return nullptr;
}

} // namespace

CAISubscriber::~CAISubscriber()
{
    // Every entry, however often it subscribed: a broadcast must never reach it again.
    // Plans' entries lie near the head and the others' near the tail, so the walk goes
    // in from both ends and stops once every counted entry is cleared.
    using Node = CList<CAISubscriber*>::Node;
    for (std::int32_t topic = 0; topic < kAITopicCount; ++topic) {
        if ((topics_ & (1U << topic)) == 0) {
            continue;
        }
        CList<CAISubscriber*>& list = GetAITopic(topic);
        const std::uint16_t entries = entries_[static_cast<std::size_t>(topic)];
        std::uint32_t left = entries < UINT16_MAX ? entries : UINT32_MAX;
        Node* front = list.GetHead();
        Node* back = list.GetTail();
        while (left > 0 && front != nullptr) {
            left -= ClearEntry(*front, this);
            if (front == back) {
                break;
            }
            left -= left > 0 ? ClearEntry(*back, this) : 0;
            front = front->next;
            if (front == back) {
                break;
            }
            back = back->prev;
        }
    }
}


int CAISubscriber::HandleEvent(CTQEvent* event)
{
    if (event->GetType() != CTQEVT_AI_TICK) {
        return 0;
    }
    // A game that is over has no more thinking to do; a stopped agent swallows the tick
    // and must schedule a new one once it is started again.
    const CTQGame* game = GetGame();
    if (IsActive() && IsGameRunning() && (game == nullptr || !game->HasEnded())) {
        Think(CTQIntEvent(*event).Get(CTQIntData::value));
    }
    return 3;
}

void CAISubscriber::Subscribe(std::int32_t topic, bool atHead)
{
    CList<CAISubscriber*>& list = GetAITopic(topic);
    topics_ |= 1U << topic;
    std::uint16_t& entries = entries_[static_cast<std::size_t>(topic)];
    // Saturated, the count sends the walk on to the list's end.
    entries = entries < UINT16_MAX ? static_cast<std::uint16_t>(entries + 1) : entries;
    if (atHead) {
        list.AddHead(this);
    } else {
        list.AddTail(this);
    }
}

void CAISubscriber::Unsubscribe(std::int32_t topic)
{
    // The count is never below the entries in the list (a topic cleared whole leaves
    // it): at 0 there is none to clear, and at 1 the one entry is the head-most.
    std::uint16_t& entries = entries_[static_cast<std::size_t>(topic)];
    if (entries == 0) {
        return;
    }
    CList<CAISubscriber*>& list = GetAITopic(topic);
    CList<CAISubscriber*>::Node* at = entries == 1 ? FindOnlyEntry(list, this) : list.Find(this).node;
    // Only cleared: a broadcast may be walking the list, and removes the entry itself.
    if (at != nullptr) {
        at->data = nullptr;
        entries = entries < UINT16_MAX ? static_cast<std::uint16_t>(entries - 1) : entries;
    }
}

void CAISubscriber::ScheduleTick(std::int32_t days, std::int32_t value)
{
    auto tick = MakeEvent<CTQIntEvent>(CTQEVT_AI_TICK, GetId());
    tick->Set(CTQIntData::value, value);
    CDate date = GetCurrentDate();
    date.AddDays(days);
    QueueEventAtDate(tick.release(), date);
}
