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

static_assert(kAITopicCount <= 32, "a subscriber keeps its topics in one 32-bit mask");

CAISubscriber::~CAISubscriber()
{
    // Every entry, however often it subscribed: a broadcast must never reach it again.
    for (std::int32_t topic = 0; topic < kAITopicCount; ++topic) {
        if ((topics_ & (1U << topic)) == 0) {
            continue;
        }
        for (CAISubscriber*& subscriber : GetAITopic(topic)) {
            if (subscriber == this) {
                subscriber = nullptr;
            }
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
    if (atHead) {
        list.AddHead(this);
    } else {
        list.AddTail(this);
    }
}

void CAISubscriber::Unsubscribe(std::int32_t topic)
{
    // Only cleared: a broadcast may be walking the list, and removes the entry itself.
    CList<CAISubscriber*>& list = GetAITopic(topic);
    if (const CList<CAISubscriber*>::Position at = list.Find(this)) {
        at.node->data = nullptr;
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
