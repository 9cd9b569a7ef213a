/** @file CTQGameEventServer.h The server of the game's database game events, receiver of the execute-event message. */
#pragma once

#include <cstdint>

class CTQEvent;

/// The holder of the game's table of database game events and their pool of random
/// ones, and the receiver of "_CTQEVT_EXECUTE_EVENT_" (149) addressed to its id
/// {2, 7}. The scripted events that happen in play are those of the event files and
/// their daily pass: no step of the game fills this server's table or pool, so what it
/// is asked finds nothing to fire. One exists per game; while it lives, the router
/// offers it the system's events and the client identity hands it 149.
class CTQGameEventServer {
public:
    /// Installs the server in the router.
    CTQGameEventServer();
    /// Takes it out of the router.
    ~CTQGameEventServer();
    CTQGameEventServer(const CTQGameEventServer&) = delete;
    CTQGameEventServer& operator=(const CTQGameEventServer&) = delete;

    /// 3 for a 149 addressed to the server, which changes nothing on any machine (on
    /// the host the event it names is not in the empty table); 0 for every other event.
    int HandleEvent(CTQEvent* event);

    /// Called for each country when play starts on the authoritative machine. The pool
    /// of random game events is empty, so nothing is drawn and nothing is queued.
    void ScheduleRandomEvent(std::int32_t country);
};
