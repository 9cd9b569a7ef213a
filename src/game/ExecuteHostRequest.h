/** @file ExecuteHostRequest.h The host's execution of the realm requests of channel {2, 6}. */
#pragma once

class CTQEvent;

/// On the authoritative machine: checks a realm request (budget, investment,
/// maintenance, improvements, advances, effects, privileges, religion, culture, won
/// sieges, laws, focus, new divisions, new countries) against the game and has the
/// country concerned carry it out here and on every machine. A request whose numbers
/// lie outside their tables (religion 0..5, culture 0..49, the improvement, effect,
/// advance and law indexes, country slots, province ids) is dropped with a warning on
/// standard error before anything is looked up; one the game does not allow is dropped
/// silently. Elsewhere nothing happens. Always 0; the caller keeps the request.
int ExecuteHostRequest(CTQEvent* event);

/// The realm-request handler of a running game: it answers channel {2, 6} with
/// ExecuteHostRequest while it exists, and tells the network's check of a received
/// request whose province's owner or controller it acts for.
class CRealmRequestHandler {
public:
    CRealmRequestHandler();
    ~CRealmRequestHandler();

    CRealmRequestHandler(const CRealmRequestHandler&) = delete;
    CRealmRequestHandler& operator=(const CRealmRequestHandler&) = delete;
};
