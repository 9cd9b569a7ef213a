/** @file CNetwork.h The network facade's senders of raw events. */
#pragma once

#include <cstdint>

class CTQNetEvent;

/// The network facade. Stand-in until the multiplayer issues build the rest of it:
/// only the two forwarders that send raw events through the session wrapper.
class CNetwork {
public:
    /// SendNetEventToAll with the session wrapper; nothing while no session exists.
    static bool SendNetEventToAll(CTQNetEvent& event);
    /// SendNetEventToPlayer with the session wrapper; nothing while no session exists.
    static bool SendNetEventToPlayer(CTQNetEvent& event, std::uint32_t player);
};
