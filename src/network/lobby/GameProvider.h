/** @file GameProvider.h The users and games of one lobby channel and the rules that change them. */
#pragma once

#include "network/lobby/Game.h"
#include "network/lobby/Mutex.h"
#include "network/lobby/User.h"
#include "network/lobby/Users.h"

#include <cstdint>
#include <map>
#include <string>

/// The records of a channel, shared by both ends of the lobby: the client mirrors what the
/// server announces through it, the server decides with it. Every operation answers a
/// lobby result code; none takes the mutex, so callers hold it around a whole operation,
/// the lookup of the user by id included.
class GameProvider {
public:
    using Games = std::map<std::uint32_t, Game>;

    /// What createUser gives: the code and, on 0, the new record.
    struct Created {
        std::uint32_t code = 0;
        User* user = nullptr;
    };

    /// A game limit of 0 means any number of games.
    explicit GameProvider(std::uint32_t gameLimit);
    virtual ~GameProvider();
    GameProvider(const GameProvider&) = delete;
    GameProvider& operator=(const GameProvider&) = delete;

    Created createUser(const std::string& name, const std::string& ip, std::uint32_t id);
    Created createUserWithNextId(const std::string& name, const std::string& ip);
    /// Takes the user out of its game (closing the game it hosts) and deletes the record;
    /// 1 when the table held it, else 0.
    std::uint32_t deleteUser(User* user);
    bool hasGameNamed(const std::string& name) const;
    std::uint32_t createGame(User* host, const std::string& name, const std::string& version,
                             std::uint32_t playerLimit, std::uint32_t gameId, const std::string& extraText);
    std::uint32_t createGameWithNextId(User* host, const std::string& name, const std::string& version,
                                       std::uint32_t playerLimit, const std::string& extraText);
    std::uint32_t joinGame(std::uint32_t gameId, User* user);
    std::uint32_t leaveGame(User* user);
    std::uint32_t closeGame(User* user);
    std::uint32_t isHost(User* user) const;

    /// The user under the id; null when none.
    User* findUser(std::uint32_t id) const { return users_.find(id); }
    /// The game under the id; null when none.
    const Game* findGame(std::uint32_t id) const;
    const Games& getGames() const { return games_; }
    /// Guards everything in the provider; on the client also its chat line and launch address.
    Mutex& mutex() { return mutex_; }
    const Users& getUsers() const { return users_; }

private:
    Game* gameOf(const User* user);

    Games games_;
    std::uint32_t gameLimit_;
    std::uint32_t nextGameId_ = 1000;
    std::uint32_t nextUserId_ = 1000;
    Mutex mutex_;
    Users users_;
};
