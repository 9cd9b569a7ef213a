/** @file Game.h One game announced in a lobby channel, with its host and members. */
#pragma once

#include "network/lobby/User.h"
#include "network/lobby/Users.h"

#include <cstdint>
#include <string>

/// A game of the lobby: its name (unique in a provider), the host's version text, an extra
/// text sent with its announcement, a copy of its host's record as it was at creation, its
/// members (the host among them, not owned) and its player limit (0: none).
class Game {
public:
    Game() = default;
    virtual ~Game() = default;

    /// 2 when the player limit is reached; 7 when a member has the user's name (the
    /// user's game id is back to 0); else 0 with the user a member.
    std::uint32_t addUser(User* user);
    /// 4 without members, 8 when the user is none of them; else 0 with its game id 0.
    std::uint32_t removeUser(User* user);
    /// Every member back in no game; the members table emptied.
    void removeAllUsers();
    /// Fills the game and makes the host its first member.
    void init(std::uint32_t id, User* host, const std::string& name, const std::string& version,
              std::uint32_t playerLimit, const std::string& extraText);

    const std::string& getName() const { return name_; }
    const std::string& getVersion() const { return version_; }
    const std::string& getExtraText() const { return extraText_; }
    const User& getHost() const { return host_; }
    const Users& getMembers() const { return members_; }
    std::uint32_t getPlayerLimit() const { return playerLimit_; }
    std::uint32_t getID() const { return id_; }

private:
    std::string name_;
    std::string version_;
    std::string extraText_;
    User host_;
    Users members_;
    std::uint32_t playerLimit_ = 0;
    std::uint32_t id_ = 0;
};
