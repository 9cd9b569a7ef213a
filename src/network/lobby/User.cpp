/** @file User.cpp One user of a lobby channel. */
#include "network/lobby/User.h"

#include <utility>

User::User(std::string ip, std::string name, std::uint32_t gameId, std::uint32_t id)
    : ip_(std::move(ip)), name_(std::move(name)), gameId_(gameId), id_(id)
{
}
