/** @file CCycleCounter.cpp The stopwatch over the system tick count. */
#include "events/CCycleCounter.h"

#include "platform/win32/Timer.h"

void CCycleCounter::Start()
{
    count_ = Tarsk::TickCount();
}

void CCycleCounter::Stop()
{
    // Unsigned: a count that wrapped around since Start still gives the ticks elapsed.
    count_ = Tarsk::TickCount() - count_;
}
