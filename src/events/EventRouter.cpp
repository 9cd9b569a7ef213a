/** @file EventRouter.cpp The trace, the network copy, the system route and the object route of processed events. */
#include "events/EventRouter.h"

#include "core/CIdentity.h"
#include "core/CTQDynamicObject.h"
#include "core/CTQStaticObject.h"
#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/WellKnownIds.h"
#include "data/DebugLog.h"
#include "events/CScheduler.h"
#include "events/CTQClient.h"
#include "events/CTQEvent.h"
#include "events/CTQNetEvent.h"
#include "events/EventCatalogue.h"
#include "events/EventNames.h"
#include "events/EventTypes.h"
#include "events/SystemReceivers.h"

#include <cstdint>

namespace {

bool Ask(const StateQuery& query)
{
    return query && query();
}

void Do(const StateAction& action)
{
    if (action) {
        action();
    }
}

/// The hook's result; 0 when it is not installed. The hook is copied first, so the
/// handler may empty or replace the table's hook while it runs.
int Offer(const EventHook& hook, CTQEvent* event)
{
    if (!hook) {
        return 0;
    }
    const EventHook held = hook;
    return held(event);
}

void TraceDay(const CTQEvent* event, const char* line)
{
    if (event->GetType() == CTQEVT_TIMER_DAY && IsDebugFlagSet()) {
        LogSaveDebug("%s", line);
    }
}

/// Step 6: the world of a started game.
int OfferToStartedGame(CTQEvent* event)
{
    const SystemReceivers& receivers = GetSystemReceivers();
    Offer(receivers.gameMap, event);
    Offer(receivers.global, event);

    TraceDay(event, "TimerDay: Before Interface Processes\n");
    int result = Offer(receivers.gameInterface, event);
    TraceDay(event, "TimerDay: Before Country Processes\n");
    if (result == 0) {
        result = Offer(receivers.countries, event);
    }

    if (event->GetType() == CTQEVT_TIMER_DAY) {
        TraceDay(event, "TimerDay: Before Character Execute\n");
        Offer(receivers.characters, event);
        TraceDay(event, "TimerDay: After Character Execute\n");
    }
    Offer(receivers.gameEventServer, event);
    Offer(receivers.scriptedEvents, event);
    Offer(receivers.crusade, event);
    Offer(receivers.papacy, event);
    return result;
}

/// An object created in play: found in the dynamic-object registry first, then in the
/// identity registry.
int RouteToObjectCreatedInPlay(CTQEvent* event, CTQID receiver)
{
    if (CTQDynamicObject* object = FindDynamicObject(receiver)) {
        if (event->GetType() == CTQEVT_KILL) {
            delete object;
            return 3;
        }
        return event->SendToDynamicObject(*object);
    }
    if (CIdentity* identity = FindIdentity(receiver)) {
        if (event->GetType() == CTQEVT_KILL) {
            delete identity;
            return 3;
        }
        return event->SendToIdentity(*identity);
    }
    return 0;
}

} // namespace

void TraceProcessing(const CTQEvent& event)
{
    const std::uint32_t type = event.GetType();
    if (type == CTQEVT_TIMER_TICK_LOOP || !IsDebugFlagSet()) {
        return;
    }
    const CTQID receiver = event.GetReceiver();
    LogSaveDebug("Processing an %d (%s) to %d.%d\n", static_cast<int>(type), GetEventName(&event),
                 static_cast<int>(receiver.type), static_cast<int>(receiver.number));
}

std::unique_ptr<CTQNetEvent> MakeNetworkCopy(const CTQEvent& event)
{
    const EventTypeInfo* info = FindEventType(event.GetType());
    if (info != nullptr && info->staysLocal) {
        return nullptr;
    }
    auto copy = std::make_unique<CTQNetEvent>();
    if (copy->SetFromEvent(event) == 0) {
        return nullptr;
    }
    return copy;
}

void QueueNetworkCopy(const CTQEvent& event)
{
    CScheduler* scheduler = GetScheduler();
    if (scheduler == nullptr) {
        return;
    }
    if (std::unique_ptr<CTQNetEvent> copy = MakeNetworkCopy(event)) {
        scheduler->AddOutgoing(copy.release());
    }
}

int RouteSystemEvent(CTQEvent* event)
{
    const SystemReceivers& receivers = GetSystemReceivers();
    int result = Offer(receivers.optionsPage, event);
    if (result != 0) {
        return result;
    }

    // With no local player (outside a game) the winner has nobody to be announced to.
    if (event->GetType() == CTQEVT_GAME_WINNER) {
        return Offer(receivers.localPlayer, event);
    }

    if (!IsGameRunning()) {
        result = Offer(receivers.optionsPage, event);
        if (result == 0) {
            result = Offer(receivers.frontEnd, event);
        }
        return result;
    }

    Offer(receivers.clock.handleEvent, event);
    Offer(receivers.game.handleEvent, event);
    if (CTQStaticObject* server = FindStaticObject(kServerId)) {
        server->HandleEvent(event);
    }

    if (Offer(receivers.session, event) == 3) {
        return 3;
    }

    // Asked only now: the game object has just seen the game-started event itself.
    if (Ask(receivers.game.hasStarted)) {
        result = OfferToStartedGame(event);
    }

    if (event->GetType() == CTQEVT_START_GAME_TIMER && Ask(receivers.clock.isInstalled)) {
        SetWaitingForPlayers(false);
        Do(receivers.clock.checkRunning);
        return 3;
    }
    return result;
}

int RouteObjectEvent(CTQEvent* event)
{
    const CTQID receiver = event->GetReceiver();
    if (receiver.type >= kFirstDynamicKind) {
        return RouteToObjectCreatedInPlay(event, receiver);
    }

    if (receiver.type == kClientKind || receiver == kGameEventServerId) {
        CTQClient* client = GetClient();
        return client != nullptr ? event->SendToIdentity(*client) : 0;
    }

    // Provinces, scripted game events and the registered world objects that take events.
    switch (receiver.type) {
    case kProvinceKind:
    case kScriptedGameEventKind:
    case 10:
    case 14:
    case 18: {
        CIdentity* identity = FindIdentity(receiver);
        return identity != nullptr ? event->SendToIdentity(*identity) : 0;
    }
    default:
        break;
    }

    if (receiver == kScriptedEventManagerId) {
        // The manager acts on the event, but its answer is not the router's.
        Offer(GetSystemReceivers().scriptedEvents, event);
        return 0;
    }

    CTQStaticObject* object = FindStaticObject(receiver);
    return object != nullptr ? event->SendToStaticObject(*object) : 0;
}
