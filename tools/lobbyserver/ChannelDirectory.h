/** @file ChannelDirectory.h The lobby server's directory: one game's channels and the port each channel's server listens on. */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

/// Answers the two questions of a lobby client, one connection each: the channels of a
/// game (request 3) and where one channel runs (request 1), always on 127.0.0.1.
class ChannelDirectory {
public:
    using Channel = std::pair<std::string, std::uint16_t>;   ///< a channel's name and its server's port

    ChannelDirectory(std::string game, std::vector<Channel> channels);

    /// Reads one request from the connected descriptor and answers it; the descriptor is
    /// closed afterwards. A broken or unknown request is answered with nothing.
    void serve(int descriptor) const;

private:
    std::string game_;
    std::vector<Channel> channels_;
};
