/** @file CDirectPlay.h The session wrapper: a stand-in that keeps what it is asked to send and its players' slots. */
#pragma once

#include "widgets/ChatRecipients.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

/// The game's network session. Stand-in until the multiplayer issues build the
/// session over the platform's DirectPlay: it has no connection and sends nothing,
/// but keeps every message handed to it, in order, as the session would put it on
/// the wire, so that the senders can be built and watched now. Of its player slots it
/// keeps each player's name, chosen country and ready mark, and what the client
/// identity changes: his silence and whether he is still in the game. It lends the
/// chat its player table, and keeps the chat groups that the console makes and fills.
class CDirectPlay : public ChatRecipients {
public:
    /// The player id that stands for every player of the session.
    static constexpr std::uint32_t kAllPlayers = 0xFFFFFFFFU;
    /// Player slots of a session.
    static constexpr std::int32_t kMaxPlayers = 32;
    /// Chat group slots 0..kGroupSlots - 1.
    static constexpr std::int32_t kGroupSlots = 11;

    /// What the session keeps of one player.
    struct PlayerSlot {
        std::string name;         ///< the player's name
        std::int32_t country = -1; ///< the country id he chose; -1 for none
        bool ready = false;       ///< he has loaded the game and waits for it to start
        std::int32_t silence = 0; ///< clock ticks the player has been silent, less 100 per ping
        bool inGame = false;      ///< false once the player has been dropped from the game
        std::uint32_t playerId = 0; ///< the player's id in the session
        std::int32_t chatMark = 0;  ///< 1 when this machine's chat lines go to him
    };

    /// One chat group: a named set of session players that a line can be sent to.
    struct ChatGroup {
        std::int32_t id = 0;  ///< the session's id of the group
        bool open = false;    ///< true while the group exists
        std::string name;
        std::vector<std::uint32_t> members; ///< session player ids, in the order added
        /// While the group is open: a chat line from this machine's player to the group,
        /// processed here and sent on. A closed group sends nothing.
        void SendText(const char* text, std::int32_t sender) const;
    };

    /// One message as it went out: its player (or kAllPlayers) and its bytes, rounded
    /// up to a multiple of four with zero bytes.
    struct SentMessage {
        std::uint32_t player;
        std::vector<std::uint8_t> bytes;
    };

    /// Sends `byteCount` bytes to every player. True when sent.
    bool SendToAll(std::uint32_t byteCount, const std::uint8_t* bytes);
    /// Sends `byteCount` bytes to the one session player. True when sent.
    bool SendToPlayer(std::uint32_t byteCount, const std::uint8_t* bytes, std::uint32_t player);

    const std::vector<SentMessage>& GetSentMessages() const { return sent_; }

    /// Lets the session send and receive its queued packets during a long load. There
    /// is no connection yet, so nothing waits.
    void ServiceNetwork() {}

    /// Players in the session, 1..kMaxPlayers: slots 0..count - 1 are theirs.
    std::int32_t GetPlayerCount() const override { return playerCount_; }
    void SetPlayerCount(std::int32_t count);
    /// The slot 0..kMaxPlayers - 1; null for any other number.
    PlayerSlot* GetPlayerSlot(std::int32_t slot);
    /// A ping from the player of the slot: his silence drops by 100, not below 0. A
    /// slot outside the session's players is ignored.
    void ReducePlayerLag(std::int32_t slot);
    /// The player of the slot is out of the game; a slot outside the session's
    /// players is ignored.
    void DropPlayerInGame(std::int32_t slot);

    /// Whether this machine hosts the session.
    bool IsHost() const { return host_; }
    void SetHost(bool host) { host_ = host; }
    /// Drops the player of the session id from the session. The stand-in has no one
    /// to drop: it keeps the ids, in order.
    void DestroyPlayer(std::uint32_t playerId) { destroyedPlayers_.push_back(playerId); }
    const std::vector<std::uint32_t>& GetDestroyedPlayers() const { return destroyedPlayers_; }

    /// Whether the session is connected: groups are made only then.
    bool IsConnected() const { return connected_; }
    void SetConnected(bool connected) { connected_ = connected; }
    /// This machine's player slot, the sender of its chat lines.
    std::int32_t GetLocalIndex() const override { return localIndex_; }
    void SetLocalIndex(std::int32_t slot) { localIndex_ = slot; }

    /// The chat's view of the slots: the country identity of each player (none outside
    /// the players) and whether he is marked to receive the line.
    CTQID GetPlayerCountry(std::int32_t index) const override;
    bool IsMarked(std::int32_t index) const override;

    /// Closes the slot's group and, while connected, opens a new one of the name there.
    /// A slot outside 0..10 is ignored.
    void CreateGroup(const char* name, std::int32_t slot);
    /// Closes the slot's group; a slot outside 0..10 is ignored.
    void CloseGroup(std::int32_t slot);
    /// Adds the player to the slot's open group (once); nothing without one.
    void AddPlayerToGroup(std::uint32_t player, std::int32_t slot);
    /// Takes the player out of the slot's open group; nothing without one.
    void RemovePlayerFromGroup(std::uint32_t player, std::int32_t slot);
    /// The text to the slot's group from this machine's player; nothing for a slot
    /// outside 0..10 or without a group.
    void SendGroupMessage(const char* text, std::int32_t slot) const;
    /// The slot's group; null outside 0..10.
    const ChatGroup* GetGroup(std::int32_t slot) const;

    /// Tells the other machines the country of this machine's slot. The stand-in has no
    /// one to tell: it counts the sends.
    void SendLocalCountry() { ++localCountrySends_; }
    std::int32_t GetLocalCountrySends() const { return localCountrySends_; }
    /// Lets go of the lobby that launched the session, once a game is over. The
    /// stand-in holds no lobby: it counts the releases.
    void ReleaseLobby() { ++lobbyReleases_; }
    std::int32_t GetLobbyReleases() const { return lobbyReleases_; }
    /// Every slot empty again and one player, as before anyone joined.
    void ClearPlayers();

private:
    bool Send(std::uint32_t player, std::uint32_t byteCount, const std::uint8_t* bytes);
    bool IsPlayer(std::int32_t slot) const { return slot >= 0 && slot < playerCount_; }

    /// The slot's group while it is open; null otherwise.
    ChatGroup* OpenGroup(std::int32_t slot);

    std::vector<SentMessage> sent_;
    std::int32_t playerCount_ = 1;
    std::array<PlayerSlot, kMaxPlayers> slots_ = {};
    bool connected_ = false;
    bool host_ = false;
    std::vector<std::uint32_t> destroyedPlayers_;
    std::int32_t localIndex_ = 0;
    std::array<ChatGroup, kGroupSlots> groups_ = {};
    /// The id the next group takes.
    std::int32_t nextGroupId_ = 1;
    std::int32_t localCountrySends_ = 0;
    std::int32_t lobbyReleases_ = 0;
};

/// The session wrapper; null while no session object exists.
CDirectPlay* GetDirectPlay();
/// Makes the session wrapper (deleting any earlier one) and installs the client
/// identity's session hooks and the chat's player table.
CDirectPlay* CreateDirectPlay();
/// Deletes the session wrapper and removes its hooks.
void DeleteDirectPlay();
