/** @file RandomGameEvents.cpp The hook through which the countries reach the game-event server. */
#include "countries/RandomGameEvents.h"

#include <utility>

namespace {

RandomGameEventScheduler g_scheduler;

} // namespace

void SetRandomGameEventScheduler(RandomGameEventScheduler scheduler)
{
    g_scheduler = std::move(scheduler);
}

void ScheduleRandomGameEvent(std::int32_t country)
{
    if (g_scheduler) {
        const RandomGameEventScheduler held = g_scheduler;
        held(country);
    }
}
