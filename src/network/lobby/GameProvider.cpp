/** @file GameProvider.cpp The users and games of one lobby channel and the rules that change them. */
#include "network/lobby/GameProvider.h"

#include "network/lobby/LobbyResult.h"

// Users are owned here as heap records, while games are held by value and only point at their
// members. A user's game id is the link between the two: leaving, closing and the host test all
// find the game through it, and 0 means no game. Each rule is checked before a record changes, so
// a refusal by createGame or leaveGame leaves everything as it was. Callers hold the mutex from
// the lookup of a user to the end of the operation, since deleteUser frees the record behind the
// pointer.
GameProvider::GameProvider(std::uint32_t gameLimit) : gameLimit_(gameLimit), mutex_("Gameprovider mutex")
{
}

GameProvider::~GameProvider()
{
    for (const auto& [id, user] : users_) {
        delete user;
    }
}

GameProvider::Created GameProvider::createUser(const std::string& name, const std::string& ip, std::uint32_t id)
{
    User* user = new User(ip, name, 0, id);
    // A record the table does not hold would belong to nobody: an id already taken (a
    // server announcing two names under one id) is refused like a taken name.
    if (users_.InsertMapEntryUnique(user) == nullptr || !users_.contains(user)) {
        delete user;
        return {LobbyResult::kUserNameTaken, nullptr};
    }
    return {LobbyResult::kDone, user};
}

GameProvider::Created GameProvider::createUserWithNextId(const std::string& name, const std::string& ip)
{
    // The number is used up even when the name is refused: if 1000 meets a taken name, the next
    // user gets 1001.
    return createUser(name, ip, nextUserId_++);
}

std::uint32_t GameProvider::deleteUser(User* user)
{
    if (user == nullptr) {
        return 0;
    }
    // The game must let go of the user before the record is freed, or its members table would keep
    // a dangling pointer. A host gets 5 from leaveGame, so its whole game is closed instead.
    if (user->getGameID() != 0 && leaveGame(user) == LobbyResult::kUserHostsGame) {
        closeGame(user);
    }
    if (!users_.EraseMapEntry(user)) {
        return 0;
    }
    delete user;
    return 1;
}

bool GameProvider::hasGameNamed(const std::string& name) const
{
    for (const auto& [id, game] : games_) {
        if (game.getName() == name) {
            return true;
        }
    }
    return false;
}

std::uint32_t GameProvider::createGame(User* host, const std::string& name, const std::string& version,
                                       std::uint32_t playerLimit, std::uint32_t gameId, const std::string& extraText)
{
    if (host == nullptr) {
        return LobbyResult::kNoUser;
    }
    // With a limit of 2 and two games open, a third is refused; a limit of 0 skips the test.
    if (gameLimit_ != 0 && games_.size() >= gameLimit_) {
        return LobbyResult::kLimitReached;
    }
    if (host->getGameID() != 0) {
        return LobbyResult::kAlreadyInGame;
    }
    if (hasGameNamed(name)) {
        return LobbyResult::kGameNameTaken;
    }
    Game game;
    game.init(gameId, host, name, version, playerLimit, extraText);
    games_[gameId] = game;
    return LobbyResult::kDone;
}

std::uint32_t GameProvider::createGameWithNextId(User* host, const std::string& name, const std::string& version,
                                                 std::uint32_t playerLimit, const std::string& extraText)
{
    return createGame(host, name, version, playerLimit, nextGameId_++, extraText);
}

std::uint32_t GameProvider::joinGame(std::uint32_t gameId, User* user)
{
    if (gameId == 0 || user == nullptr) {
        return LobbyResult::kNoUser;
    }
    const auto found = games_.find(gameId);
    if (found == games_.end()) {
        return LobbyResult::kNoSuchGame;
    }
    if (user->getGameID() != 0) {
        return LobbyResult::kAlreadyInGame;
    }
    return found->second.addUser(user);
}

std::uint32_t GameProvider::leaveGame(User* user)
{
    if (user == nullptr) {
        return LobbyResult::kNoUser;
    }
    Game* game = gameOf(user);
    if (game == nullptr) {
        return LobbyResult::kNoSuchGame;
    }
    // Ids are compared, not addresses, because the game keeps a copy of its host's record.
    if (user->getID() == game->getHost().getID()) {
        return LobbyResult::kUserHostsGame;
    }
    return game->removeUser(user);
}

std::uint32_t GameProvider::closeGame(User* user)
{
    if (user == nullptr) {
        return LobbyResult::kNoUser;
    }
    Game* game = gameOf(user);
    if (game == nullptr) {
        return LobbyResult::kNoSuchGame;
    }
    if (user->getID() != game->getHost().getID()) {
        return LobbyResult::kNotHost;
    }
    const std::uint32_t gameId = game->getID();
    // Members are freed first, while the game can still reach them; otherwise their records would
    // name an erased game and joinGame would go on answering 7. The id was read beforehand because
    // erase destroys the game.
    game->removeAllUsers();
    games_.erase(gameId);
    return LobbyResult::kDone;
}

std::uint32_t GameProvider::isHost(User* user) const
{
    if (user == nullptr) {
        return LobbyResult::kNoUser;
    }
    const Game* game = findGame(user->getGameID());
    if (game == nullptr) {
        return LobbyResult::kNoSuchGame;
    }
    return user->getID() == game->getHost().getID() ? LobbyResult::kDone : LobbyResult::kNotHost;
}

const Game* GameProvider::findGame(std::uint32_t id) const
{
    const auto found = games_.find(id);
    return found == games_.end() ? nullptr : &found->second;
}

Game* GameProvider::gameOf(const User* user)
{
    const auto found = games_.find(user->getGameID());
    return found == games_.end() ? nullptr : &found->second;
}
