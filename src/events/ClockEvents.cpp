/** @file ClockEvents.cpp The animation ticks' way to the display list. */
#include "events/ClockEvents.h"

#include "events/EventTypes.h"
#include "events/SystemReceivers.h"

int CTQAnimTickEvent::Process()
{
    // A copy: a drawable may close the display list while it takes the ticks.
    const EventHook displayList = GetSystemReceivers().displayList;
    return displayList ? displayList(this) : 0;
}

bool IsDayTickLoop(const CTQEvent& event)
{
    return event.GetType() == CTQEVT_TIMER_TICK_LOOP && event.GetDate().GetOrdinal() > 0;
}
