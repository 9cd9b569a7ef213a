/** @file StartupBoxStandIn.cpp Stand-in of the start-up box: closed as soon as it would open. */
#include "app/StartupBoxStandIn.h"

#include "core/WellKnownIds.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/MakeEvent.h"
#include "game/GameHooks.h"

void InstallStartupBoxStandIn()
{
    GetGameHooks().showStartupBox = [] {
        QueueEvent(MakeEvent<CTQGenericEvent>(CTQEVT_START_GAME_TIMER, kSystemId).release());
    };
}
