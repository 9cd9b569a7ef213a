/** @file CNetwork.h The network facade: the narrow door through which the game reaches its one network session. */
#pragma once

#include <cstdint>

class CTQNetEvent;

/// The network facade. It has no state of its own: every operation acts on the one
/// session object (GetDirectPlay), which it makes on demand and deletes at shutdown.
/// The entry point makes the one CNetwork of the run. Where an operation's comment
/// says "nothing without the session" it checks; every other one is called by the
/// pages only after Create, and does nothing either while no session object exists.
class CNetwork {
public:
    /// A player silent for more ticks than this lags.
    static constexpr std::int32_t kLagLimit = 999;

    /// What AddPlayerLag found.
    struct Lag {
        bool lagging = false;   ///< some player's silence is above 999 ticks
        std::int32_t ticks = 0; ///< the ticks added
    };

    /// With `suppress` false and no session object yet, makes it.
    explicit CNetwork(bool suppress);
    virtual ~CNetwork() = default;
    CNetwork(const CNetwork&) = delete;
    CNetwork& operator=(const CNetwork&) = delete;

    /// Makes the session object when none exists (keeping an existing one); true.
    static bool Create();
    /// Deletes the session object; nothing without one.
    static void Destroy();

    static bool HostSession(const char* name);
    /// 0 when joined, 645 when not.
    static std::int32_t JoinSession(const char* playerName, std::int32_t index);
    static std::int32_t EnumSessions();
    static void SetSessionCount(std::int32_t count);
    static std::int32_t GetSessionCount();
    /// False without the session.
    static bool InitializeConnection(std::int32_t kind, std::uint32_t operation, const char* address);
    /// False without the session.
    static bool EnumConnections();
    /// Nothing without the session.
    static void ClearPlayers();
    static bool UpdatePlayers();
    static void DestroyPlayer(std::uint32_t playerId);
    static void MarkPlayerCountries();
    static void SendSetCountry(std::uint32_t playerId);
    static void SendLoadGame();
    static void AnnounceSave(const char* name, std::uint32_t argument);
    /// The session's host flag; false without the session.
    static bool IsHost();
    /// The game is being built / has started: the session's boot-up pending flag.
    static void SetBootUpFlag();
    static void ClearBootUpFlag();
    /// Per game frame: the session's boot-up.
    static void BootUp();
    /// Per frame: the session receives what waits for it; nothing without the session.
    static void HandleNetEvents();

    /// The raw event packed and sent to every player / to the one player; false
    /// without the session.
    static bool SendToAll(CTQNetEvent& event);
    static bool SendToPlayer(CTQNetEvent& event, std::uint32_t playerId);

    /// The ticks from `earlier` to `later` added to the silence of every ready player
    /// but this machine's own; lagging once one of them is above 999. Nothing added
    /// without the session.
    static Lag AddPlayerLag(std::int32_t earlier, std::int32_t later);
    /// A ping from the player of the slot: his silence less 100, not below 0; nothing
    /// for a slot at or beyond the player count, or without the session.
    static void ReducePlayerLag(std::int32_t slot);
};
