/** @file PlayerRecord.h One player of a session as the emulation keeps him. */
#pragma once

#include "platform/dplay/DirectPlay.h"

#include <enet/enet.h>

#include <cstdint>
#include <memory>
#include <string>

namespace Tarsk {

/// A player, beginning with his name: the player enumeration hands the record itself
/// out as the name. Players are told apart on the wire by their server index, their
/// index on the host; their id is the server index + 1 on every machine.
struct PlayerRecord {
    static constexpr std::uint32_t kUnknownIndex = 0xFFFFFFFFU; ///< the host has not answered yet
    static constexpr std::uint32_t kRefusedIndex = 0xFFFFFFFEU; ///< the host refused him

    /// Copies the names (none stays none).
    PlayerRecord(const char* shortName, const char* longName);
    PlayerRecord(const PlayerRecord&) = delete;
    PlayerRecord& operator=(const PlayerRecord&) = delete;

    /// The id of a player with this server index.
    static Windows::DPID IdOf(std::uint32_t serverIndex) { return serverIndex + 1; }

    Windows::DPNAME name{};
    Windows::DWORD flags = 0;
    Windows::DPID id = 0; ///< 0 while the server index is not known
    Windows::MPEventID event = nullptr; ///< set for each message queued for him; local players only
    std::uint32_t serverIndex = kUnknownIndex;
    bool local = false;
    ENetPeer* peer = nullptr; ///< on the host, the connection he is reached through

private:
    std::unique_ptr<std::string> shortName_;
    std::unique_ptr<std::string> longName_;
};

} // namespace Tarsk
