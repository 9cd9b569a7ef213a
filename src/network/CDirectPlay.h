/** @file CDirectPlay.h The session wrapper: a stand-in that keeps what it is asked to send and its players' slots. */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

/// The game's network session. Stand-in until the multiplayer issues build the
/// session over the platform's DirectPlay: it has no connection and sends nothing,
/// but keeps every message handed to it, in order, as the session would put it on
/// the wire, so that the senders can be built and watched now. Of its player slots it
/// keeps each player's name, chosen country and ready mark, and what the client
/// identity changes: his silence and whether he is still in the game.
class CDirectPlay {
public:
    /// The player id that stands for every player of the session.
    static constexpr std::uint32_t kAllPlayers = 0xFFFFFFFFU;
    /// Player slots of a session.
    static constexpr std::int32_t kMaxPlayers = 32;

    /// What the session keeps of one player.
    struct PlayerSlot {
        std::string name;         ///< the player's name
        std::int32_t country = -1; ///< the country id he chose; -1 for none
        bool ready = false;       ///< he has loaded the game and waits for it to start
        std::int32_t silence = 0; ///< clock ticks the player has been silent, less 100 per ping
        bool inGame = false;      ///< false once the player has been dropped from the game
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
    std::int32_t GetPlayerCount() const { return playerCount_; }
    void SetPlayerCount(std::int32_t count);
    /// The slot 0..kMaxPlayers - 1; null for any other number.
    PlayerSlot* GetPlayerSlot(std::int32_t slot);
    /// A ping from the player of the slot: his silence drops by 100, not below 0. A
    /// slot outside the session's players is ignored.
    void ReducePlayerLag(std::int32_t slot);
    /// The player of the slot is out of the game; a slot outside the session's
    /// players is ignored.
    void DropPlayerInGame(std::int32_t slot);

private:
    bool Send(std::uint32_t player, std::uint32_t byteCount, const std::uint8_t* bytes);
    bool IsPlayer(std::int32_t slot) const { return slot >= 0 && slot < playerCount_; }

    std::vector<SentMessage> sent_;
    std::int32_t playerCount_ = 1;
    std::array<PlayerSlot, kMaxPlayers> slots_ = {};
};

/// The session wrapper; null while no session object exists.
CDirectPlay* GetDirectPlay();
/// Makes the session wrapper (deleting any earlier one) and installs the client
/// identity's session hooks.
CDirectPlay* CreateDirectPlay();
/// Deletes the session wrapper and removes its hooks.
void DeleteDirectPlay();
