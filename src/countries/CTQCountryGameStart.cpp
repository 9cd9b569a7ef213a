/** @file CTQCountryGameStart.cpp What a country does when play starts. */
#include "countries/CTQCountry.h"

#include "core/GameState.h"
#include "countries/RandomGameEvents.h"

// Stand-in for the other steps of the start of play until the country's day logic
// arrives: only the host's request for the country's random game event is here.
int CTQCountry::OnGameStarted(CTQEvent* /*event*/)
{
    if (IsServer()) {
        ScheduleRandomGameEvent(GetId().number);
    }
    return 0;
}
