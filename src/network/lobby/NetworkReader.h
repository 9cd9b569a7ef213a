/** @file NetworkReader.h The block reader of a lobby connection: its limit and its socket. */
#pragma once

#include <cstdint>

/// What a reader of a lobby connection reads with: the socket and the largest block it
/// accepts. The remote-call endpoint reads with them on its own reader thread.
template <typename Socket>
class NetworkReader {
public:
    NetworkReader(Socket& socket, std::int32_t limit) : limit_(limit), socket_(socket) {}
    virtual ~NetworkReader() = default;
    NetworkReader(const NetworkReader&) = delete;
    NetworkReader& operator=(const NetworkReader&) = delete;

    std::int32_t Limit() const { return limit_; }
    Socket& GetSocket() { return socket_; }

private:
    std::int32_t limit_;
    Socket& socket_;
};
