/** @file LobbyConnections.cpp A lobby server's connected clients, each its endpoint and its session, under one mutex. */
#include "network/lobby/LobbyConnections.h"

#include <algorithm>

LobbyConnections::LobbyConnections() : mutex_("Connections mutex")
{
}

void LobbyConnections::add(NetLobbyWrapper& session)
{
    const MutexHold held(mutex_);
    sessions_.push_back(&session);
}

void LobbyConnections::remove(const NetLobbyWrapper& session)
{
    const MutexHold held(mutex_);
    sessions_.erase(std::remove(sessions_.begin(), sessions_.end(), &session), sessions_.end());
}
