/** @file CNetwork.h The network facade's senders of raw events. */
#pragma once

#include <cstdint>

class CTQNetEvent;

/// The network facade. Stand-in until the multiplayer issues build the rest of it:
/// the two forwarders that send raw events through the session wrapper, the clearing
/// and dropping of its players, whether this machine hosts, and the players' silence.
class CNetwork {
public:
    /// A player silent for more ticks than this lags.
    static constexpr std::int32_t kLagLimit = 999;

    /// What AddPlayerLag found.
    struct Lag {
        bool lagging = false;     ///< some player's silence is above 999 ticks
        std::int32_t ticks = 0;   ///< the ticks added
    };

    /// SendNetEventToAll with the session wrapper; nothing while no session exists.
    static bool SendNetEventToAll(CTQNetEvent& event);
    /// SendNetEventToPlayer with the session wrapper; nothing while no session exists.
    static bool SendNetEventToPlayer(CTQNetEvent& event, std::uint32_t player);
    /// The session forgets its players, when the menus begin a new game; nothing while
    /// no session exists.
    static void ClearPlayers();
    /// The session drops the player of the session id; nothing while no session exists.
    static void DestroyPlayer(std::uint32_t playerId);
    /// Whether this machine hosts the session; false while no session exists.
    static bool IsHost();
    /// The ticks from `earlier` to `later` added to the silence of every ready player
    /// but this machine's own; lagging once one of them is above 999. Nothing while no
    /// session exists.
    static Lag AddPlayerLag(std::int32_t earlier, std::int32_t later);
    /// A ping from the player of the slot; nothing while no session exists.
    static void ReducePlayerLag(std::int32_t slot);
};
