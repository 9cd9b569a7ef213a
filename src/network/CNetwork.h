/** @file CNetwork.h The network facade's senders of raw events. */
#pragma once

#include <cstdint>

class CTQNetEvent;

/// The network facade. Stand-in until the multiplayer issues build the rest of it:
/// the two forwarders that send raw events through the session wrapper, and the
/// clearing of its players.
class CNetwork {
public:
    /// SendNetEventToAll with the session wrapper; nothing while no session exists.
    static bool SendNetEventToAll(CTQNetEvent& event);
    /// SendNetEventToPlayer with the session wrapper; nothing while no session exists.
    static bool SendNetEventToPlayer(CTQNetEvent& event, std::uint32_t player);
    /// The session forgets its players, when the menus begin a new game; nothing while
    /// no session exists.
    static void ClearPlayers();
};
