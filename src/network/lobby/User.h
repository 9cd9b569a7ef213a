/** @file User.h One user of a lobby channel. */
#pragma once

#include <cstdint>
#include <string>

/// A user as the lobby knows it: its address, its name (unique in a provider), the game
/// it belongs to (0 for none) and its id.
class User {
public:
    User() = default;
    User(std::string ip, std::string name, std::uint32_t gameId, std::uint32_t id);
    virtual ~User() = default;

    const std::string& getIP() const { return ip_; }
    const std::string& getName() const { return name_; }
    std::uint32_t getGameID() const { return gameId_; }
    void setGameID(std::uint32_t gameId) { gameId_ = gameId; }
    std::uint32_t getID() const { return id_; }

private:
    std::string ip_ = "Invalid ip";
    std::string name_ = "Invalid user";
    std::uint32_t gameId_ = 0;
    std::uint32_t id_ = 0;
};
