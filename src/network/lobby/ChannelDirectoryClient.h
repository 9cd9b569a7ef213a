/** @file ChannelDirectoryClient.h The two questions to the channel directory: a game's channels, and where a channel's server runs. */
#pragma once

#include "network/lobby/Bsocket.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

/// Where the directory says a channel's lobby server runs, and its answer's status
/// (0 found; 1 directory unreachable; 3 broken exchange; otherwise the directory's own).
class ChannelLocation {
public:
    ChannelLocation() = default;
    ChannelLocation(std::string address, std::uint32_t port, std::uint32_t status)
        : address_(std::move(address)), port_(port), status_(status)
    {
    }

    const std::string& getIP() const { return address_; }
    std::uint32_t getPort() const { return port_; }
    std::uint32_t getStatus() const { return status_; }

private:
    std::string address_;
    std::uint32_t port_ = 0;
    std::uint32_t status_ = 1;
};

/// Replaces names with the channels the directory at host:port knows for game, each over
/// a connection of its own: 0 when the whole exchange succeeded, else 1 with the names
/// received before the failure.
int getChannelList(const char* host, std::uint32_t port, const char* game, std::vector<std::string>& names);
/// Asks the directory at host:port where channel of game runs.
ChannelLocation lookupChannel(const char* host, std::uint32_t port, const char* game, const char* channel);

/// The directory's wire, both ways: a number most significant byte first; a text as a
/// block of its characters and their 0 byte. Each answers false when a send or receive
/// fell short.
bool SendDirectoryNumber(Bsocket& socket, std::uint32_t value);
bool SendDirectoryText(Bsocket& socket, const char* text);
bool ReceiveDirectoryNumber(Bsocket& socket, std::uint32_t& value);
/// A text of 1 to 100 bytes whose last byte is 0; false for any other.
bool ReceiveDirectoryText(Bsocket& socket, std::string& text);
