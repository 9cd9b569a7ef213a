/** @file ScriptedLobbyPeer.h A scripted end of a lobby connection on 127.0.0.1, at a fixed port: accepted or dialled, calls in blocks, every wait bounded. */
#pragma once

#include "LobbyWire.h"
#include "LoopbackListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace lobby_wire {

/// How long a scripted peer waits for the game's side before the test fails: the
/// game's side runs on threads of its own, which a loaded machine under the sanitizers
/// can keep waiting for seconds.
inline constexpr int kWaitMs = 20000;

/// One accepted connection; every read waits at most kWaitMs.
class PeerConnection {
public:
    explicit PeerConnection(int fd) : fd_(fd) {}
    ~PeerConnection()
    {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    PeerConnection(const PeerConnection&) = delete;
    PeerConnection& operator=(const PeerConnection&) = delete;

    bool send(const Bytes& bytes)
    {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) {
                return false;
            }
            sent += static_cast<std::size_t>(n);
        }
        return true;
    }
    bool sendCall(const Bytes& call) { return send(Block(call)); }

    /// Exactly n bytes, or nothing when the peer closed or kept silent.
    std::optional<Bytes> receive(std::size_t n)
    {
        Bytes bytes(n);
        std::size_t got = 0;
        while (got < n) {
            pollfd waiting{fd_, POLLIN, 0};
            if (poll(&waiting, 1, kWaitMs) <= 0) {
                return std::nullopt;
            }
            const ssize_t r = recv(fd_, bytes.data() + got, n - got, 0);
            if (r <= 0) {
                return std::nullopt;
            }
            got += static_cast<std::size_t>(r);
        }
        return bytes;
    }

    /// One block's payload, or nothing.
    std::optional<Bytes> receiveBlock()
    {
        std::string length;
        for (;;) {
            const std::optional<Bytes> byte = receive(1);
            if (!byte) {
                return std::nullopt;
            }
            if ((*byte)[0] == 0) {
                break;
            }
            length.push_back(static_cast<char>((*byte)[0]));
            if (length.size() > 29) {
                return std::nullopt;
            }
        }
        return receive(std::stoul(length));
    }

    std::optional<ReadCall> receiveCall()
    {
        const std::optional<Bytes> call = receiveBlock();
        if (!call || call->size() < 24) {
            return std::nullopt;
        }
        return Decode(*call);
    }

    /// The next call of the method, skipping the others; nothing when none comes.
    std::optional<ReadCall> receiveCallOf(std::uint32_t method)
    {
        for (;;) {
            std::optional<ReadCall> call = receiveCall();
            if (!call || call->method == method) {
                return call;
            }
        }
    }

    /// True when the peer closed its end within the wait.
    bool closedByPeer()
    {
        pollfd waiting{fd_, POLLIN, 0};
        std::uint8_t byte = 0;
        return poll(&waiting, 1, kWaitMs) > 0 && recv(fd_, &byte, 1, 0) == 0;
    }

private:
    int fd_;
};

/// The next connection of the listener as a scripted peer, or null when none came in time.
inline std::unique_ptr<PeerConnection> AcceptPeer(const LoopbackListener& listener)
{
    const int fd = listener.accept(kWaitMs);
    return fd < 0 ? nullptr : std::make_unique<PeerConnection>(fd);
}

/// A connection to 127.0.0.1 at the port as a scripted peer, or null when it was refused.
inline std::unique_ptr<PeerConnection> ConnectPeer(std::uint16_t port)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return nullptr;
    }
    return std::make_unique<PeerConnection>(fd);
}

} // namespace lobby_wire
