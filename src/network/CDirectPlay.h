/** @file CDirectPlay.h The game's one network session: hosting, joining, searching, its player table, its messages and the game's start. */
#pragma once

#include "platform/dplay/DirectPlay.h"
#include "widgets/ChatRecipients.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CTQEvent;

/// Makes the session interface that a new CDirectPlay works through, or null when
/// there is none. The ENet emulation is the default; tests install a recording fake
/// here before they make the session object, and the empty factory (null) puts the
/// default back. The object Releases what the factory made when it lets go of it.
using DirectPlayFactory = std::function<Windows::IDirectPlay4*()>;
void SetDirectPlayFactory(DirectPlayFactory factory);

/// Hears each session a search lists: its name, its index among the found sessions,
/// and whether its host runs the same program on the same tables. The local-network
/// page installs it while it lives; with none installed the search lists silently.
using FoundSessionListener = std::function<void(const char* name, std::int32_t index, bool sameVersion)>;
void SetFoundSessionListener(FoundSessionListener listener);

/// Whether a found session's two user words name this program's data checksum and
/// version: the search and the pages join only a host that plays the same game.
bool IsSameVersionAsHere(std::uint32_t checksum, std::uint32_t version);

/// The game's network session. It hosts or joins one session through the session
/// interface, lists the sessions a search finds, sends packed game events to every
/// player or to one, and keeps the console's chat groups. It owns the table of session
/// players with the country each plays, kept the same on every machine: the host
/// learns its players from the interface and sends each slot to the clients, who copy
/// them. Each frame it receives the waiting messages: game messages go to the
/// scheduler as events, the interface's own messages (a player joined or left, the
/// session was lost) become chat lines and changes of the table. It runs the start of
/// a game: every machine reports ready, the host starts it and closes the session.
///
/// Without a session interface every operation returns at once with the value its
/// comment gives. Everything runs on the main thread.
class CDirectPlay : public ChatRecipients {
public:
    /// The player id that stands for every player of the session.
    static constexpr std::uint32_t kAllPlayers = 0;
    /// Player slots of a session, and the sessions a search keeps.
    static constexpr std::int32_t kMaxPlayers = 32;
    /// Chat group slots 0..kGroupSlots - 1.
    static constexpr std::int32_t kGroupSlots = 10;
    /// What JoinSession gives when the session cannot be joined.
    static constexpr std::int32_t kJoinFailed = 645;
    /// The name of a session hosted without one.
    static constexpr const char* kDefaultSessionName = "TQ2";

    /// Connection kinds InitializeConnection takes.
    static constexpr std::int32_t kConnectionIpx = 0;
    static constexpr std::int32_t kConnectionTcpIp = 1;
    /// InitializeConnection's operations: whether the kind was enumerated, and
    /// initialising it.
    static constexpr std::uint32_t kConnectionQuery = 0x10000;
    static constexpr std::uint32_t kConnectionInitialise = 0x10001;

    /// One player of the session, as every machine keeps it.
    struct PlayerSlot {
        std::uint32_t playerId = 0;  ///< the player's id in the session: his place in the host's table + 1
        std::string name;            ///< the player's short name
        std::uint32_t flags = 0;     ///< player flags, as the interface reports them
        std::int32_t country = -1;   ///< the country slot he plays; -1 for none
        bool ready = false;          ///< his game has booted up (and while it runs: he is still in it)
        bool started = false;        ///< his game's start has reached the host (host only)
        bool present = false;        ///< the slot has been filled
        std::int32_t silence = 0;    ///< ticks he has been silent, less 100 per ping
        std::int32_t chatMark = 0;   ///< 1 when this machine's chat lines go to him
    };

    /// One session a search found.
    struct FoundSession {
        std::string name;
        std::uint32_t flags = 0;
        std::uint32_t userWord1 = 0; ///< the host's data checksum
        std::uint32_t userWord2 = 0; ///< the host's data version
        Windows::GUID instance{}; ///< what a join hands back to find the host
    };

    /// Makes the session interface through the factory; no session yet, one player.
    CDirectPlay();
    /// Leaves an open session (its local player destroyed) and lets go of the interface.
    ~CDirectPlay() override;
    CDirectPlay(const CDirectPlay&) = delete;
    CDirectPlay& operator=(const CDirectPlay&) = delete;

    // --- connections and sessions ---

    /// Closes and lets go of the interface; afterwards every session operation finds
    /// none. Clears players-changed, session-open and host. Harmless twice.
    void ReleaseLobby();
    /// Finds the connections the interface offers; false without an interface or when
    /// the call failed.
    bool EnumConnections();
    /// Clears the slots, then: kConnectionQuery: whether that kind was enumerated;
    /// kConnectionInitialise: initialises it (with the address, or none); false for any
    /// other operation, or without an interface.
    bool InitializeConnection(std::int32_t kind, std::uint32_t operation, const char* address);
    /// Starts or continues the search: 0 when the call succeeded, 2 otherwise; 0
    /// without an interface. Sessions that take no joins or no new players are never
    /// listed; at most kMaxPlayers are kept.
    std::int32_t EnumSessions();
    /// The sessions found so far; the facade resets their count.
    std::int32_t GetSessionCount() const { return sessionCount_; }
    void SetSessionCount(std::int32_t count);
    /// The found session; null outside 0..count - 1.
    const FoundSession* GetFoundSession(std::int32_t index) const;
    /// Hosts a session of the name ("TQ2" when null) with the local player in it.
    bool HostSession(const char* name);
    /// Joins found session `index` as the player: 0 when joined, kJoinFailed when it
    /// cannot be (no answer within 5000 ms included); 0 without an interface.
    std::int32_t JoinSession(const char* playerName, std::int32_t index);
    /// The session's answer to the last Open, CreatePlayer, EnumPlayers,
    /// InitializeConnection or DestroyPlayer.
    Windows::HRESULT GetLastResult() const { return lastResult_; }

    // --- messages ---

    /// Sends from the local player to every player; true when sent.
    bool SendToAll(std::uint32_t byteCount, const std::uint8_t* bytes);
    /// Sends from the local player to the one session player; true when sent.
    bool SendToPlayer(std::uint32_t byteCount, const std::uint8_t* bytes, std::uint32_t player);
    /// Lets the interface service its connection during a long load.
    void ServiceNetwork();
    /// Per frame: receives every waiting message; game messages are queued as events.
    void HandleNetEvents();
    /// An event addressed to the system: 3 when handled (a player's boot-up ready, and
    /// on the host a player's start), else 0.
    int HandleEvent(CTQEvent* event);

    // --- players ---

    /// Players in the session: slots 0..count - 1 are theirs.
    std::int32_t GetPlayerCount() const override { return playerCount_; }
    /// The slot 0..kMaxPlayers - 1; null for any other number.
    PlayerSlot* GetPlayerSlot(std::int32_t slot);
    const PlayerSlot* GetPlayerSlot(std::int32_t slot) const;
    /// The slot 0..count - 1 that holds the player id; -1 for none.
    std::int32_t FindSlotOfPlayer(std::uint32_t playerId) const;
    /// This machine's player slot, the sender of its chat lines.
    std::int32_t GetLocalIndex() const override { return localIndex_; }
    std::uint32_t GetLocalPlayerId() const { return localPlayerId_; }
    /// Host: refreshes the slots from the session's players (each new one sent to the
    /// clients), true on success. Every machine: finds its local slot again.
    bool UpdatePlayers();
    /// A received "_CTQEVT_PLAYER_DATA_": fills the slot it names (clients). A record
    /// that names a slot outside the table changes nothing.
    void ApplyPlayerData(const CTQEvent& event);
    /// Removes the slot, the later ones move down; with `resend`, sends every
    /// remaining slot's data again.
    void RemovePlayerSlot(std::int32_t slot, bool resend);
    /// Every slot's name, country, ready and started cleared; player count 0 while a
    /// session is open, else 1.
    void ClearPlayers();
    /// Drops the player of the id from the session: true with no session open, else
    /// whether the interface did.
    bool DestroyPlayer(std::uint32_t playerId);
    /// The country control table reset, then each slot's country marked: 1 for the
    /// local slot, 2 for every other.
    void MarkPlayerCountries();
    /// A ping from the slot's player: his silence drops by 100, not below 0. A slot
    /// outside the players is ignored.
    void ReducePlayerLag(std::int32_t slot);
    /// The slot's player is out of the running game: no longer ready, so his silence
    /// no longer counts. A slot outside the players is ignored.
    void DropPlayerInGame(std::int32_t slot);
    /// Set whenever the player table changes; the host page clears it when it redraws.
    bool HavePlayersChanged() const { return playersChanged_; }
    void ClearPlayersChanged() { playersChanged_ = false; }

    /// The chat's view of the slots: the country identity of each player (none outside
    /// the players) and whether he is marked to receive the line.
    CTQID GetPlayerCountry(std::int32_t index) const override;
    bool IsMarked(std::int32_t index) const override;

    // --- session state ---

    /// Whether this machine created the session.
    bool IsHost() const { return host_; }
    /// Whether a session is hosted or joined.
    bool IsSessionOpen() const { return sessionOpen_; }
    /// The game is being built: BootUp reports ready until it starts.
    void SetBootUpPending(bool pending) { bootUpPending_ = pending; }
    bool IsBootUpPending() const { return bootUpPending_; }

    // --- the session's own messages and the game's start ---

    /// Session open: tells every machine the local slot's country.
    void SendLocalCountry();
    /// Session open, host: tells every machine the country of that player's slot;
    /// nothing for an unknown id.
    void SendSetCountry(std::uint32_t playerId);
    /// Session open, host: every machine loads the game; every slot unready but the host's.
    void SendLoadGame();
    /// Session open: announces the save "<name>.tqg" with its size and byte sum.
    void AnnounceSave(const char* name, std::uint32_t argument);
    /// Per game frame while the boot-up is pending: reports ready; the host starts the
    /// game once every slot is ready. Returns 0.
    int BootUp();

    // --- chat groups (index 0..kGroupSlots - 1; any other changes nothing) ---

    /// Destroys the index's group and, with a session open, creates one of the name.
    void CreateGroup(const char* name, std::int32_t index);
    void DestroyGroup(std::int32_t index);
    /// The interface's answer; 0 without a group there.
    Windows::HRESULT AddPlayerToGroup(std::uint32_t playerId, std::int32_t index);
    Windows::HRESULT DeletePlayerFromGroup(std::uint32_t playerId, std::int32_t index);
    /// A chat line from this machine's player to the index's group; nothing without one.
    void SendGroupChat(const char* text, std::int32_t index);
    /// Whether the index holds a group.
    bool HasGroup(std::int32_t index) const;

private:
    struct Group {
        std::uint32_t id = 0;
        bool valid = false;
    };

    bool Send(std::uint32_t player, std::uint32_t byteCount, const std::uint8_t* bytes);
    bool IsPlayer(std::int32_t slot) const { return slot >= 0 && slot < playerCount_; }
    void ResetSlots();
    void FindLocalIndex();
    void SendPlayerData(std::int32_t slot);
    void StartGame();
    bool ReceiveNetEvent();
    void HandleSystemMessage(const std::uint8_t* message, std::uint32_t size);
    void PlayerLeft(std::uint32_t playerId, const char* name);
    /// The slot a received message's sender plays from; kMaxPlayers (no slot, never
    /// this machine) for an id the table does not hold.
    std::int32_t SlotOfSender(std::uint32_t playerId) const;
    void FillSessionDesc(Windows::DPSESSIONDESC2& desc) const;
    bool CreateLocalPlayer(const char* name);

    static Windows::BOOL OnConnectionFound(const Windows::GUID* provider, void* connection, Windows::DWORD size,
                                           const Windows::DPNAME* name, Windows::DWORD flags, void* context);
    static Windows::BOOL OnSessionFound(const Windows::DPSESSIONDESC2* session, Windows::DWORD* timeOut,
                                        Windows::DWORD flags, void* context);
    static Windows::BOOL OnPlayerEnumerated(Windows::DPID id, Windows::DWORD playerType, const Windows::DPNAME* name,
                                            Windows::DWORD flags, void* context);

    Windows::IDirectPlay4* session_ = nullptr;
    Windows::IDirectPlayLobby3* lobby_ = nullptr;
    /// Set by the interface for every message queued for the local player.
    Windows::MPEventID signal_ = nullptr;
    /// The session as this machine published or asked for it.
    Windows::DPSESSIONDESC2 ownDesc_{};
    std::string ownName_;
    std::int32_t sessionCount_ = 0;
    std::vector<FoundSession> found_;
    std::array<Group, kGroupSlots> groups_ = {};
    bool bootUpPending_ = false;
    bool host_ = false;
    bool sessionOpen_ = false;
    std::uint32_t localPlayerId_ = 0;
    std::int32_t localIndex_ = 0;
    std::uint32_t connectionMask_ = 0;
    std::array<std::vector<std::uint8_t>, 4> connections_ = {};
    Windows::HRESULT lastResult_ = 0;
    std::array<PlayerSlot, kMaxPlayers> slots_ = {};
    std::int32_t playerCount_ = 1;
    bool playersChanged_ = false;
    std::vector<std::uint8_t> receiveBuffer_;
};

/// The session object; null while none exists.
CDirectPlay* GetDirectPlay();
/// Makes the session object (deleting any earlier one) and installs its seams: the
/// event senders, the long load's servicing, the client identity's pings and drops,
/// the chat's player table, the game state's session questions, the router's session
/// receiver, the game's player count and boot-up flag.
CDirectPlay* CreateDirectPlay();
/// Deletes the session object and removes its seams.
void DeleteDirectPlay();
