/** @file NetLobbyWrapper.h The lobby server's side of one connected client: its requests and what they tell the others. */
#pragma once

#include "network/lobby/CQLIdentity.h"
#include "network/lobby/UInteger4.h"

#include <cstdint>
#include <string>

class CRPC;
class GameProvider;
class LobbyConnections;
class User;

/// One client of a lobby server. It numbers the client's session, tells it the channel's
/// users and games, and answers its requests on the shared provider, telling every client
/// (or a game's members) what changed.
class NetLobbyWrapper : public CQLIdentity {
public:
    /// Keys the session, sends the client its number and the channel as it is, and joins
    /// the connections so that it hears every change from then on.
    NetLobbyWrapper(GameProvider& provider, LobbyConnections& connections, CQLIdentity& peer,
                    const std::string& clientAddress, CRPC& endpoint);
    /// Closes the game the user hosts, takes the user out of the channel and tells everyone.
    ~NetLobbyWrapper() override;
    NetLobbyWrapper(const NetLobbyWrapper&) = delete;
    NetLobbyWrapper& operator=(const NetLobbyWrapper&) = delete;

    /// The client's user record; null until it logged in.
    User* user() const { return user_; }
    CQLIdentity& peer() const { return peer_; }
    CRPC& endpoint() const { return endpoint_; }

    // The client's calls, run on its endpoint's reader.
    void onHostGame(const char* name, const char* version, UInteger4 playerLimit, const char* extraText);
    void onJoinGame(UInteger4 gameId);
    void onLeaveGame();
    void onCloseGame();
    void onStartGame();
    void onLogin(const char* name);
    void onChat(const char* text);

private:
    /// Every user and game with its members, to this client; the caller holds the provider's mutex.
    void sendChannel();
    void reply(std::uint32_t method, std::uint32_t code);
    /// The kind and game id to every connection whose user is a member of the game.
    void noticeMembers(std::uint32_t kind, std::uint32_t gameId);

    std::string clientAddress_;
    GameProvider& provider_;
    CQLIdentity& peer_;
    LobbyConnections& connections_;
    CRPC& endpoint_;
    User* user_ = nullptr;
};
