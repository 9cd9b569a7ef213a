/** @file HeadlessSteps.cpp Starting the timer and stepping one day without display. */
#include "game/HeadlessSteps.h"

#include "core/WellKnownIds.h"
#include "events/CScheduler.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "game/CTQGame.h"

void RunFrameEnd(CTQGame& game)
{
    // Due events run before the out-list is sent, so what they post for the network leaves in the
    // same frame.
    GetScheduler()->ExecuteDue();
    GetScheduler()->SendOutgoing();
    auto* tick = new CTQGenericEvent;
    tick->SetType(CTQEVT_TIMER_TICK_LOOP);
    tick->SetReceiver(kSystemId);
    ProcessAndDeleteEvent(tick);
    game.ProcessPending();
}

void StartGameTimer(CTQGame& game)
{
    auto* start = new CTQGenericEvent;
    start->SetType(CTQEVT_START_GAME_TIMER);
    start->SetReceiver(kSystemId);
    // Only queued here; ExecuteDue in RunFrameEnd is what runs it.
    QueueEvent(start);
    RunFrameEnd(game);
}

void StepOneDay(CTQGame& game)
{
    auto* step = new CTQIntEvent;
    step->SetType(CTQEVT_TIMER_DATE);
    step->SetReceiver(kClientId);
    step->Set(CTQIntData::value, 1);
    // Queued for this machine and the network alike; the RunFrameEnd below runs the one and sends
    // the other.
    QueueEventLocalAndNet(step);
    RunFrameEnd(game);
}
