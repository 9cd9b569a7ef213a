/** @file NetLobbyWrapper.cpp The lobby server's side of one connected client: its requests and what they tell the others. */
#include "network/lobby/NetLobbyWrapper.h"

#include "network/lobby/CRPC.h"
#include "network/lobby/GameProvider.h"
#include "network/lobby/LobbyConnections.h"
#include "network/lobby/LobbyMethods.h"
#include "network/lobby/LobbyResult.h"
#include "platform/shell/TarskAssert.h"

namespace {

// Turns one client's requests into changes on the shared provider and calls to the connected
// clients. A session begins with its number and a snapshot of the channel, then joins the
// connections. A request handler takes the provider's mutex, asks the provider for the change,
// announces what changed while still holding it, and sends the result code to the requester after
// releasing it. Chat goes straight to the connections, without provider or reply. The Send helpers
// address the client whose wrapper they are given, so the same helper serves a snapshot and a
// broadcast.
void SendUserAdded(NetLobbyWrapper& to, const User& user)
{
    CRPC::Call(to.endpoint(), to.peer(), to.peer(), LobbyMethod::kUserAdded, user.getIP().c_str(),
               user.getName().c_str(), UInteger4(user.getID()));
}

void SendGameAdded(NetLobbyWrapper& to, const Game& game)
{
    // The client reads a seventh argument, the extra text: without it the call would not
    // fit its reader and be dropped.
    CRPC::Call(to.endpoint(), to.peer(), to.peer(), LobbyMethod::kGameAdded, UInteger4(game.getHost().getID()),
               UInteger4(game.getID()), game.getHost().getIP().c_str(), game.getName().c_str(),
               game.getVersion().c_str(), UInteger4(game.getPlayerLimit()), game.getExtraText().c_str());
}

// Carries a session number, a user id or a result code alike; the method alone tells the client
// which it is.
void SendNumber(NetLobbyWrapper& to, std::uint32_t method, std::uint32_t value)
{
    CRPC::Call(to.endpoint(), to.peer(), to.peer(), method, UInteger4(value));
}

// The order of the two numbers depends on the method: kUserJoinedGame takes the game id and then
// the user id, kGameEvent the kind and then the game id.
void SendPair(NetLobbyWrapper& to, std::uint32_t method, std::uint32_t first, std::uint32_t second)
{
    CRPC::Call(to.endpoint(), to.peer(), to.peer(), method, UInteger4(first), UInteger4(second));
}

} // namespace

NetLobbyWrapper::NetLobbyWrapper(GameProvider& provider, LobbyConnections& connections, CQLIdentity& peer,
                                 const std::string& clientAddress, CRPC& endpoint)
    : clientAddress_(clientAddress), provider_(provider), peer_(peer), connections_(connections), endpoint_(endpoint)
{
    const std::uint32_t number = newIdentityKey().number;
    SetIdParts(LobbyKey::kSessionType, number);
    SendNumber(*this, LobbyMethod::kSessionId, number);
    const MutexHold held(provider_.mutex());
    sendChannel();
    // Joining under the provider's mutex: no change can fall between what this client was
    // told and the first broadcast it hears.
    connections_.add(*this);
}

NetLobbyWrapper::~NetLobbyWrapper()
{
    // One hold spans the announcements, the deletion and the removal, so a handler waiting for the
    // mutex finds this user either still complete or gone.
    const MutexHold held(provider_.mutex());
    if (user_ != nullptr) {
        // The game it hosts ends with it (a member's game goes on without it).
        const std::uint32_t userId = user_->getID();
        // kGameClosed names the game by its host's user id, not by its game id. A result other
        // than kDone means no game was closed, so nothing is announced.
        if (provider_.closeGame(user_) == LobbyResult::kDone) {
            connections_.forEach([&](NetLobbyWrapper& to) { SendNumber(to, LobbyMethod::kGameClosed, userId); });
        }
        connections_.forEach([&](NetLobbyWrapper& to) { SendNumber(to, LobbyMethod::kUserLeftLobby, userId); });
        // The provider owns the record, so it does the deleting, and only after the last read of
        // user_; the announcements use the copied id.
        provider_.deleteUser(user_);
    }
    // Outside the user check because a session joins the connections when constructed, logged in
    // or not.
    connections_.remove(*this);
}

void NetLobbyWrapper::sendChannel()
{
    // Users go first, since the game and member calls that follow refer to them by id only.
    for (const auto& [id, user] : provider_.getUsers()) {
        SendUserAdded(*this, *user);
    }
    for (const auto& [id, game] : provider_.getGames()) {
        SendGameAdded(*this, game);
        for (const auto& [userId, member] : game.getMembers()) {
            SendPair(*this, LobbyMethod::kUserJoinedGame, game.getID(), userId);
        }
    }
}

void NetLobbyWrapper::reply(std::uint32_t method, std::uint32_t code)
{
    SendNumber(*this, method, code);
}

// Finds the members through the game's record, so it must run before closeGame and under the
// provider's mutex, which keeps the record in place during the loop. With members 3 and 7, the
// connections of those two users get the call; user 5 and a session not logged in are passed over.
void NetLobbyWrapper::noticeMembers(std::uint32_t kind, std::uint32_t gameId)
{
    const Game* game = provider_.findGame(gameId);
    if (game == nullptr) {
        return;
    }
    connections_.forEach([&](NetLobbyWrapper& to) {
        if (to.user_ != nullptr && game->getMembers().find(to.user_->getID()) != nullptr) {
            SendPair(to, LobbyMethod::kGameEvent, kind, gameId);
        }
    });
}

void NetLobbyWrapper::onHostGame(const char* name, const char* version, UInteger4 playerLimit, const char* extraText)
{
    std::uint32_t code = 0;
    {
        const MutexHold held(provider_.mutex());
        code = provider_.createGameWithNextId(user_, name, version, playerLimit.ToInteger(), extraText);
        if (code == LobbyResult::kDone) {
            // The new id is not returned by the call; it is read from the user, whose game id
            // creation must have set for this lookup to succeed.
            const Game& game = *provider_.findGame(user_->getGameID());
            connections_.forEach([&](NetLobbyWrapper& to) { SendGameAdded(to, game); });
        }
    }
    // Sent after the broadcast, so the host is sent kGameAdded for its own game before the result.
    reply(LobbyMethod::kHostGameResult, code);
}

void NetLobbyWrapper::onJoinGame(UInteger4 gameId)
{
    std::uint32_t code = 0;
    {
        const MutexHold held(provider_.mutex());
        code = provider_.joinGame(gameId.ToInteger(), user_);
        if (code == LobbyResult::kDone) {
            const std::uint32_t joined = user_->getGameID();
            const std::uint32_t userId = user_->getID();
            connections_.forEach([&](NetLobbyWrapper& to) { SendPair(to, LobbyMethod::kUserJoinedGame, joined, userId); });
        }
    }
    reply(LobbyMethod::kJoinGameResult, code);
}

void NetLobbyWrapper::onLeaveGame()
{
    std::uint32_t code = 0;
    {
        const MutexHold held(provider_.mutex());
        code = provider_.leaveGame(user_);
        if (code == LobbyResult::kDone) {
            const std::uint32_t userId = user_->getID();
            // The user id is enough here: a user record holds one game id, so it belongs to at
            // most one game.
            connections_.forEach([&](NetLobbyWrapper& to) { SendNumber(to, LobbyMethod::kUserLeftGame, userId); });
        } else if (code == LobbyResult::kUserHostsGame) {
            // A host that leaves ends its game: the members hear it go, then everyone.
            noticeMembers(LobbyMethod::kGameAbandoned, user_->getGameID());
            // The result needs no check, as leaveGame has just found under the same hold that the
            // user hosts a game. The code stays kUserHostsGame, and that is what the reply
            // carries.
            provider_.closeGame(user_);
            const std::uint32_t userId = user_->getID();
            connections_.forEach([&](NetLobbyWrapper& to) { SendNumber(to, LobbyMethod::kGameClosed, userId); });
        }
    }
    reply(LobbyMethod::kLeaveGameResult, code);
}

void NetLobbyWrapper::onCloseGame()
{
    std::uint32_t code = 0;
    {
        const MutexHold held(provider_.mutex());
        code = provider_.closeGame(user_);
        if (code == LobbyResult::kDone) {
            const std::uint32_t userId = user_->getID();
            connections_.forEach([&](NetLobbyWrapper& to) { SendNumber(to, LobbyMethod::kGameClosed, userId); });
        }
    }
    reply(LobbyMethod::kCloseGameResult, code);
}

void NetLobbyWrapper::onStartGame()
{
    std::uint32_t code = 0;
    {
        const MutexHold held(provider_.mutex());
        // Only the host may start a game; for anyone else the code goes back and nothing is
        // announced.
        code = provider_.isHost(user_);
        if (code == LobbyResult::kDone) {
            const std::uint32_t gameId = user_->getGameID();
            if (gameId == 0) {
                Tarsk::ReportAssert("user->getGameID() != 0", "NetLobbyWrapper", __LINE__);
            } else {
                // Members are told before the close below, while the game can still be looked up.
                // A member is thus sent kGameLaunched first and then, like everyone, kGameClosed:
                // a started game leaves the lobby's list.
                noticeMembers(LobbyMethod::kGameLaunched, gameId);
            }
            // This result only decides whether to announce the close; the reply still carries the
            // answer of isHost.
            if (provider_.closeGame(user_) == LobbyResult::kDone) {
                const std::uint32_t userId = user_->getID();
                connections_.forEach([&](NetLobbyWrapper& to) { SendNumber(to, LobbyMethod::kGameClosed, userId); });
            }
        }
    }
    reply(LobbyMethod::kStartGameResult, code);
}

void NetLobbyWrapper::onLogin(const char* name)
{
    std::uint32_t code = 0;
    {
        const MutexHold held(provider_.mutex());
        // A session already logged in keeps its one user: a second record would stay in
        // the channel after the client left.
        const GameProvider::Created created = user_ != nullptr
            ? GameProvider::Created{LobbyResult::kUserNameTaken, nullptr}
            : provider_.createUserWithNextId(name, clientAddress_);
        code = created.code;
        if (code == LobbyResult::kDone) {
            // Set before the broadcast, whose lambda reads user_.
            user_ = created.user;
            connections_.forEach([&](NetLobbyWrapper& to) { SendUserAdded(to, *user_); });
            sendChannel();
        }
    }
    reply(LobbyMethod::kLoginResult, code);
}

// Relays the text alone, with no sender id, to each connection including the one it came from.
void NetLobbyWrapper::onChat(const char* text)
{
    connections_.forEach([&](NetLobbyWrapper& to) {
        CRPC::Call(to.endpoint(), to.peer(), to.peer(), LobbyMethod::kChatMessage, text);
    });
}
