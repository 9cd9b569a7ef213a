/** @file CDirectPlay.h The session wrapper: a stand-in that keeps what it is asked to send. */
#pragma once

#include <cstdint>
#include <vector>

/// The game's network session. Stand-in until the multiplayer issues build the
/// session over the platform's DirectPlay: it has no connection and sends nothing,
/// but keeps every message handed to it, in order, as the session would put it on
/// the wire, so that the senders can be built and watched now.
class CDirectPlay {
public:
    /// The player id that stands for every player of the session.
    static constexpr std::uint32_t kAllPlayers = 0xFFFFFFFFU;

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

private:
    bool Send(std::uint32_t player, std::uint32_t byteCount, const std::uint8_t* bytes);

    std::vector<SentMessage> sent_;
};

/// The session wrapper; null while no session object exists.
CDirectPlay* GetDirectPlay();
CDirectPlay* CreateDirectPlay();
void DeleteDirectPlay();
