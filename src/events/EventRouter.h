/** @file EventRouter.h The roads of a processed event: trace, network copy, system handlers, the object an id names. */
#pragma once

#include <memory>

class CTQEvent;
class CTQNetEvent;

/// Writes "Processing an <type> (<name>) to <kind>.<number>" to the debug log while the
/// debug flag is set; the frame's loop event (25), which comes every frame, never.
void TraceProcessing(const CTQEvent& event);

/// The raw copy of the event that goes to the other machines: its record as it stands
/// now, so later changes to the event do not travel. Null for the types that must stay
/// on this machine and for a record that cannot travel.
std::unique_ptr<CTQNetEvent> MakeNetworkCopy(const CTQEvent& event);

/// Puts the event's network copy on the scheduler's out-list, which sends it at the end
/// of the frame. Without a scheduler there is nothing to send it with, and no copy is made.
void QueueNetworkCopy(const CTQEvent& event);

/// Offers an event addressed to the system to the system receivers (SystemReceivers.h)
/// and the server object in their fixed order:
///  1. the open options page; a taking result ends the route;
///  2. the winner event (76) goes to the local player alone, and nowhere without one;
///  3. while no game runs: the options page once more, then the front end if the
///     page did not take it; nothing else;
///  4. the clock, the game object and the server object, results ignored;
///  5. the session wrapper, whose 3 ends the route;
///  6. once the game has started: the game map, the global data, the interface, the
///     countries (unless the interface took it), every character (day event only),
///     the game-event server, the scripted-event manager, the crusade and the papacy;
///     only the interface's and the countries' results count;
///  7. the start-game-timer event (261) lets an installed clock run: 3.
/// The result is the last counted handler's, 0 when none took the event.
int RouteSystemEvent(CTQEvent* event);

/// Hands an event to the one object that its receiver id names, found by the id's kind:
/// objects created in play through the dynamic-object and identity registries (the kill
/// event, 169, deletes such an object instead: 3); kind 8 and (2, 7) the client
/// identity; provinces (4) and the registered kinds 7, 10, 14 and 18 through the
/// identity lookup; (2, 11) the scripted-event manager, whose result is not passed on
/// (0); any other id through the static-object lookup (the servers, the countries).
/// 0 when the receiver does not exist. A scripted game event (kind 7) is reached through
/// its identity, so its identity's handler must be its own.
int RouteObjectEvent(CTQEvent* event);
