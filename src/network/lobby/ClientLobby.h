/** @file ClientLobby.h The game's side of one lobby channel: its connection, requests, mirrored records and notices. */
#pragma once

#include "network/lobby/Bsocket.h"
#include "network/lobby/CQLIdentity.h"
#include "network/lobby/CRPC.h"
#include "network/lobby/ChannelDirectoryClient.h"
#include "network/lobby/GameProvider.h"
#include "network/lobby/PSemaphore.h"
#include "network/lobby/ThreadSafeList.h"
#include "network/lobby/UInteger4.h"

#include <cstdint>
#include <string>
#include <vector>

/// One visit of a lobby channel. The page creates it, joins the channel, starts the
/// endpoint, waits for the server's session number, logs in, then reads the mirrored
/// records and the queued notices each frame, and deletes it when it leaves.
class ClientLobby : public CQLIdentity {
public:
    /// A notice for the lobby page: the incoming call's method and its result code, the
    /// game event's kind, or 0. {-1, -1} means none is waiting.
    struct ClientLobbyMessage {
        std::int32_t kind = -1;
        std::uint32_t value = 0xFFFFFFFFu;
        bool operator==(const ClientLobbyMessage&) const = default;
    };

    /// The reader argument bounds the calls read (the page passes 10000).
    explicit ClientLobby(std::uint32_t readerArgument);
    ~ClientLobby() override;
    ClientLobby(const ClientLobby&) = delete;
    ClientLobby& operator=(const ClientLobby&) = delete;

    /// 0 when connected to the channel's server; else the directory's status, or 3 when
    /// the exchange failed or the server refused the connection.
    std::uint32_t joinChannel(const std::string& host, std::uint32_t port, const std::string& gameName,
                              const std::string& channelName);
    /// Replaces the channel names with the directory's; 0 or 1. The caller holds the
    /// provider's mutex.
    std::uint32_t getChannelList(const std::string& host, std::uint32_t port, const std::string& gameName);
    std::vector<std::string> getChannels() const { return channelNames_; }
    CRPC& endpoint() { return rpc_; }
    /// Returns true once the server has given the session its number, false when it has
    /// not within about the time.
    bool waitForLogin(std::uint32_t milliseconds);

    void hostGame(const std::string& name, const std::string& version, std::uint32_t playerLimit,
                  const std::string& extraText);
    void joinGame(std::uint32_t gameId);
    void leaveGame();
    void closeGame();
    void startGame();
    void setUserName(const std::string& name);
    /// Rewrites the text as "<" + user name + ">: " + text and sends it; 0.
    std::uint32_t sendChat(std::string& text);

    ClientLobbyMessage popMessage();

    /// The records, the chat line, its flag and the launch address are read under the
    /// provider's mutex.
    GameProvider& provider() { return provider_; }
    const std::string& getUserName() const { return userName_; }
    const std::string& getLastChat() const { return lastChat_; }
    bool hasNewChat() const { return newChat_ != 0; }
    void clearNewChat() { newChat_ = 0; }
    const std::string& getLaunchHostAddress() const { return launchHostAddress_; }
    bool isConnected() const { return connected_ != 0; }
    const CQLIdentity& sessionIdentity() const { return session_; }
    const Bsocket& socket() const { return socket_; }

    // The server's calls, run on the endpoint's reader.
    void onHostGameResult(UInteger4 result);
    void onJoinGameResult(UInteger4 result);
    void onLeaveGameResult(UInteger4 result);
    void onCloseGameResult(UInteger4 result);
    void onStartGameResult(UInteger4 result);
    void onLoginResult(UInteger4 result);
    void onSessionId(UInteger4 number);
    void onGameAdded(UInteger4 hostId, UInteger4 gameId, const char* hostAddress, const char* name,
                     const char* version, UInteger4 playerLimit, const char* extraText);
    void onGameClosed(UInteger4 hostId);
    void onUserJoinedGame(UInteger4 gameId, UInteger4 userId);
    void onUserLeftGame(UInteger4 userId);
    void onUserLeftLobby(UInteger4 userId);
    void onUserAdded(const char* address, const char* name, UInteger4 userId);
    void onGameEvent(UInteger4 kind, UInteger4 gameId);
    void onChatMessage(char* chatMessage);

private:
    void onCallResult(std::int32_t kind, std::uint32_t result);
    void queue(std::int32_t kind, std::uint32_t value);
    void sendBare(std::uint32_t method);

    std::uint32_t newChat_ = 0;
    CQLIdentity session_;
    Bsocket socket_;
    ThreadSafeList<ClientLobbyMessage> messages_;
    CRPC rpc_;
    PSemaphore login_;
    GameProvider provider_;
    std::string launchHostAddress_;
    std::vector<std::string> channelNames_;
    std::string userName_;
    std::string lastChat_;
    std::uint32_t connected_ = 0;
    ChannelLocation location_;
};
