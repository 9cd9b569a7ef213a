/** @file ClientLobby.cpp The game's side of one lobby channel: its connection, requests, mirrored records and notices. */
#include "network/lobby/ClientLobby.h"

#include "network/lobby/LobbyMethods.h"
#include "network/lobby/LobbyResult.h"
#include "platform/shell/TarskAssert.h"

namespace {

/// What joinChannel answers when the server of a found channel cannot be reached.
constexpr std::uint32_t kExchangeFailed = 3;

} // namespace

// Two threads meet here: the page sends requests and polls, while the endpoint's reader runs the
// handlers of the server's calls. Requests use the session identity that onSessionId fills, so the
// order is joinChannel, start of the endpoint, waitForLogin, then setUserName and the game
// requests. Answers come back later as notices through queue, which popMessage drains, and
// announcements change the provider's records under its mutex. A handler that needs both locks
// takes the provider's first and the message list's second. The provider's limit of 0 lets the
// mirror hold any number of games.
ClientLobby::ClientLobby(std::uint32_t readerArgument)
    : socket_(0, 1, 10000), rpc_(socket_, static_cast<std::int32_t>(readerArgument)), provider_(0)
{
}

ClientLobby::~ClientLobby()
{
    socket_.Close();
    // The threads are joined in the body because provider_ and login_ are declared after rpc_ and
    // so are destroyed before it; a handler still running by then would use dead members.
    rpc_.JoinReader();
    rpc_.JoinWriter();
    // With both threads gone no call can reach the client any more; the session identity
    // and then the client's own key leave the registry as the members and the base go.
}

std::uint32_t ClientLobby::joinChannel(const std::string& host, std::uint32_t port, const std::string& gameName,
                                       const std::string& channelName)
{
    const ChannelLocation found = lookupChannel(host.c_str(), port, gameName.c_str(), channelName.c_str());
    if (found.getStatus() != 0) {
        return found.getStatus();
    }
    // The key is taken only once the channel is found but before connecting, so it stays taken
    // when the connection fails and 3 is returned.
    SetIdParts(LobbyKey::kClientType, LobbyKey::kClientNumber);
    // The directory's own host is the server's: the address it names is kept, not dialled.
    if (socket_.Connect(static_cast<int>(found.getPort()), host.c_str()) != 1) {
        return kExchangeFailed;
    }
    connected_ = 1;
    location_ = found;
    return 0;
}

std::uint32_t ClientLobby::getChannelList(const std::string& host, std::uint32_t port, const std::string& gameName)
{
    // The leading :: picks the free function; without it the name would find this member, which
    // takes other arguments.
    return static_cast<std::uint32_t>(::getChannelList(host.c_str(), port, gameName.c_str(), channelNames_));
}

bool ClientLobby::waitForLogin(std::uint32_t milliseconds)
{
    return login_.Wait(milliseconds);
}

void ClientLobby::hostGame(const std::string& name, const std::string& version, std::uint32_t playerLimit,
                           const std::string& extraText)
{
    CRPC::Call(rpc_, session_, session_, LobbyMethod::kHostGame, name.c_str(), version.c_str(),
               UInteger4(playerLimit), extraText.c_str());
}

void ClientLobby::joinGame(std::uint32_t gameId)
{
    CRPC::Call(rpc_, session_, session_, LobbyMethod::kJoinGame, UInteger4(gameId));
}

void ClientLobby::leaveGame()
{
    sendBare(LobbyMethod::kLeaveGame);
}

void ClientLobby::closeGame()
{
    sendBare(LobbyMethod::kCloseGame);
}

void ClientLobby::startGame()
{
    sendBare(LobbyMethod::kStartGame);
}

void ClientLobby::setUserName(const std::string& name)
{
    // Stored before the server answers, so chat lines carry this name even if the login is
    // refused.
    userName_ = name;
    CRPC::Call(rpc_, session_, session_, LobbyMethod::kLogin, name.c_str());
}

std::uint32_t ClientLobby::sendChat(std::string& text)
{
    // The caller's own string changes: for user Ann, "hi" becomes "<Ann>: hi", and sending that
    // same string again would give "<Ann>: <Ann>: hi".
    text = "<" + userName_ + ">: " + text;
    CRPC::Call(rpc_, session_, session_, LobbyMethod::kChat, text.c_str());
    return 0;
}

ClientLobby::ClientLobbyMessage ClientLobby::popMessage()
{
    const MutexHold held(messages_);
    if (messages_.empty()) {
        return {};
    }
    // Copied out first, because pop_front destroys the element that front refers to.
    const ClientLobbyMessage first = messages_.front();
    messages_.pop_front();
    return first;
}

void ClientLobby::sendBare(std::uint32_t method)
{
    CRPC::Call(rpc_, session_, session_, method);
}

void ClientLobby::queue(std::int32_t kind, std::uint32_t value)
{
    const MutexHold held(messages_);
    messages_.push_back({kind, value});
}

void ClientLobby::onCallResult(std::int32_t kind, std::uint32_t result)
{
    queue(kind, result);
}

void ClientLobby::onHostGameResult(UInteger4 result)
{
    onCallResult(LobbyMethod::kHostGameResult, result.ToInteger());
}

void ClientLobby::onJoinGameResult(UInteger4 result)
{
    onCallResult(LobbyMethod::kJoinGameResult, result.ToInteger());
}

void ClientLobby::onLeaveGameResult(UInteger4 result)
{
    onCallResult(LobbyMethod::kLeaveGameResult, result.ToInteger());
}

void ClientLobby::onCloseGameResult(UInteger4 result)
{
    onCallResult(LobbyMethod::kCloseGameResult, result.ToInteger());
}

void ClientLobby::onStartGameResult(UInteger4 result)
{
    onCallResult(LobbyMethod::kStartGameResult, result.ToInteger());
}

void ClientLobby::onLoginResult(UInteger4 result)
{
    onCallResult(LobbyMethod::kLoginResult, result.ToInteger());
}

void ClientLobby::onSessionId(UInteger4 number)
{
    // The number is set before the post, so the thread released from waitForLogin finds the
    // session ready; number 1001 gives the key {3334, 1001}.
    session_.SetIdParts(LobbyKey::kSessionType, number.ToInteger());
    login_.Post();
}

void ClientLobby::onGameAdded(UInteger4 hostId, UInteger4 gameId, const char* /*hostAddress*/, const char* name,
                              const char* version, UInteger4 playerLimit, const char* extraText)
{
    const MutexHold held(provider_.mutex());
    // An unknown host id gives a null user, which createGame answers with 14. The notice carries
    // that code under kind 1, the same kind as the server's answer to hostGame.
    const std::uint32_t result = provider_.createGame(provider_.findUser(hostId.ToInteger()), name, version,
                                                      playerLimit.ToInteger(), gameId.ToInteger(), extraText);
    queue(LobbyMethod::kHostGameResult, result);
}

void ClientLobby::onGameClosed(UInteger4 hostId)
{
    const MutexHold held(provider_.mutex());
    queue(LobbyMethod::kCloseGameResult, provider_.closeGame(provider_.findUser(hostId.ToInteger())));
}

void ClientLobby::onUserJoinedGame(UInteger4 gameId, UInteger4 userId)
{
    const MutexHold held(provider_.mutex());
    queue(LobbyMethod::kJoinGameResult, provider_.joinGame(gameId.ToInteger(), provider_.findUser(userId.ToInteger())));
}

void ClientLobby::onUserLeftGame(UInteger4 userId)
{
    const MutexHold held(provider_.mutex());
    User* user = provider_.findUser(userId.ToInteger());
    // leaveGame refuses a host with 5 and changes nothing, so a departing host closes the game,
    // which also frees its other members.
    if (provider_.leaveGame(user) == LobbyResult::kUserHostsGame) {
        provider_.closeGame(user);
    }
}

void ClientLobby::onUserLeftLobby(UInteger4 userId)
{
    const MutexHold held(provider_.mutex());
    provider_.deleteUser(provider_.findUser(userId.ToInteger()));
    queue(LobbyMethod::kUserLeftLobby, 0);
}

void ClientLobby::onUserAdded(const char* address, const char* name, UInteger4 userId)
{
    const MutexHold held(provider_.mutex());
    provider_.createUser(name, address, userId.ToInteger());
    queue(LobbyMethod::kUserAdded, 0);
}

void ClientLobby::onGameEvent(UInteger4 kind, UInteger4 gameId)
{
    const MutexHold held(provider_.mutex());
    if (kind.ToInteger() == LobbyMethod::kGameLaunched) {
        if (const Game* game = provider_.findGame(gameId.ToInteger())) {
            // The address is copied before the notice is queued, so a page that pops {21, 10}
            // already finds it. For an unknown game the earlier address stays.
            launchHostAddress_ = game->getHost().getIP();
        }
    }
    queue(LobbyMethod::kGameEvent, kind.ToInteger());
}

void ClientLobby::onChatMessage(char* chatMessage)
{
    if (chatMessage == nullptr) {
        Tarsk::ReportAssert("chatMessage!=NULL", "ClientLobby", __LINE__);
        return;
    }
    const MutexHold held(provider_.mutex());
    lastChat_ = chatMessage;
    newChat_ = 1;
}
