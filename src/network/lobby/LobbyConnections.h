/** @file LobbyConnections.h A lobby server's connected clients, each its endpoint and its session, under one mutex. */
#pragma once

#include "network/lobby/Mutex.h"

#include <vector>

class NetLobbyWrapper;

/// The clients of one channel's server. A session joins when it has told its client the
/// channel and leaves as it ends, so a broadcast reaches every client that can hear it.
class LobbyConnections {
public:
    LobbyConnections();

    void add(NetLobbyWrapper& session);
    void remove(const NetLobbyWrapper& session);

    /// Calls the function with every session, holding the table's mutex.
    template <class Function>
    void forEach(Function&& function)
    {
        const MutexHold held(mutex_);
        for (NetLobbyWrapper* session : sessions_) {
            function(*session);
        }
    }

private:
    Mutex mutex_;
    std::vector<NetLobbyWrapper*> sessions_;
};
