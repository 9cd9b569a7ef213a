/** @file Game.cpp One game announced in a lobby channel, with its host and members. */
#include "network/lobby/Game.h"

#include "network/lobby/LobbyResult.h"

// A game and its members refer to each other: the members table holds the user, and the user's
// record holds the game's id. Adding and removing keep both sides in step, and a refused user ends
// with id 0.
std::uint32_t Game::addUser(User* user)
{
    if (playerLimit_ != 0 && members_.size() >= playerLimit_) {
        return LobbyResult::kLimitReached;
    }
    user->setGameID(id_);
    if (members_.InsertMapEntryUnique(user) == nullptr) {
        user->setGameID(0);
        return LobbyResult::kAlreadyInGame;
    }
    return LobbyResult::kDone;
}

std::uint32_t Game::removeUser(User* user)
{
    if (members_.empty()) {
        return LobbyResult::kGameEmpty;
    }
    if (!members_.EraseMapEntry(user)) {
        return LobbyResult::kNotMember;
    }
    user->setGameID(0);
    return LobbyResult::kDone;
}

void Game::removeAllUsers()
{
    for (const auto& [id, member] : members_) {
        member->setGameID(0);
    }
    members_.clear();
}

void Game::init(std::uint32_t id, User* host, const std::string& name, const std::string& version,
                std::uint32_t playerLimit, const std::string& extraText)
{
    id_ = id;
    name_ = name;
    version_ = version;
    playerLimit_ = playerLimit;
    extraText_ = extraText;
    // The id must be set by now, as addUser writes it into the host's record; the copy taken next
    // then carries it too.
    addUser(host);
    host_ = *host;
}
