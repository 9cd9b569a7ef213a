/** @file ChannelServer.h One lobby channel's server: its records, its clients, a session each. */
#pragma once

#include "network/lobby/GameProvider.h"
#include "network/lobby/LobbyConnections.h"

#include <cstdint>
#include <list>
#include <memory>
#include <thread>

/// The channel's users and games, shared by the sessions of every client connected to it.
/// Each client has its socket, its endpoint and its session; when its connection ends the
/// session goes, and the others hear of it.
class ChannelServer {
public:
    /// Reads calls of at most this many bytes.
    static constexpr std::int32_t kLongestCall = 10000;

    ChannelServer();
    /// Ends every connection and waits for their sessions to go.
    ~ChannelServer();
    ChannelServer(const ChannelServer&) = delete;
    ChannelServer& operator=(const ChannelServer&) = delete;

    /// Gives a connected client its session and starts its endpoint.
    void admit(int descriptor);
    /// Frees what the clients that left held.
    void sweep();

private:
    struct Client;

    GameProvider provider_;
    LobbyConnections connections_;
    std::list<std::unique_ptr<Client>> clients_;
};
