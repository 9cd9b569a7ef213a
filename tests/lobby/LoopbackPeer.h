/** @file LoopbackPeer.h The far end of a lobby connection in a test: a listener on 127.0.0.1 and its one accepted connection. */
#pragma once

#include <arpa/inet.h>
#include <cstdint>
#include <initializer_list>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

/// Listens on a port of the system's choosing; every wait is bounded, so a fault shows as
/// a failed expectation rather than a hung test.
class LoopbackPeer {
public:
    static constexpr int kWaitMilliseconds = 10000;

    LoopbackPeer()
    {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        listen(listener_, 4);
        socklen_t size = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
    }
    ~LoopbackPeer()
    {
        CloseConnection();
        close(listener_);
    }
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;

    int Port() const { return port_; }

    /// Accepts the next connection: false when none came in time.
    bool Accept()
    {
        pollfd waiting{listener_, POLLIN, 0};
        if (poll(&waiting, 1, kWaitMilliseconds) != 1) {
            return false;
        }
        CloseConnection();
        connection_ = accept(listener_, nullptr, nullptr);
        timeval limit{kWaitMilliseconds / 1000, 0};
        setsockopt(connection_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        return connection_ != -1;
    }

    void Send(const std::vector<std::uint8_t>& bytes) const
    {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            const ssize_t moved = send(connection_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (moved <= 0) {
                return;
            }
            sent += static_cast<std::size_t>(moved);
        }
    }
    void Send(const std::string& text) const { Send(std::vector<std::uint8_t>(text.begin(), text.end())); }

    /// Exactly n bytes, or fewer when the connection ended or nothing came in time.
    std::vector<std::uint8_t> Receive(std::size_t n) const
    {
        std::vector<std::uint8_t> bytes(n);
        std::size_t received = 0;
        while (received < n) {
            const ssize_t moved = recv(connection_, bytes.data() + received, n - received, 0);
            if (moved <= 0) {
                break;
            }
            received += static_cast<std::size_t>(moved);
        }
        bytes.resize(received);
        return bytes;
    }

    /// The payload of one block: its length text up to the 0 byte, then the bytes.
    std::vector<std::uint8_t> ReceiveBlock() const
    {
        std::string length;
        for (;;) {
            const std::vector<std::uint8_t> byte = Receive(1);
            if (byte.empty() || byte[0] == 0 || length.size() > 30) {
                break;
            }
            length.push_back(static_cast<char>(byte[0]));
        }
        return length.empty() ? std::vector<std::uint8_t>() : Receive(std::stoul(length));
    }

    /// True when the other end closed: a receive ends with no byte.
    bool PeerClosed() const
    {
        std::uint8_t byte = 0;
        return recv(connection_, &byte, 1, 0) == 0;
    }

    void CloseConnection()
    {
        if (connection_ != -1) {
            close(connection_);
            connection_ = -1;
        }
    }

private:
    int listener_ = -1;
    int connection_ = -1;
    int port_ = 0;
};

/// A block as the lobby frames it: the decimal length, a 0 byte, the payload.
inline std::vector<std::uint8_t> Block(const std::vector<std::uint8_t>& payload)
{
    const std::string length = std::to_string(payload.size());
    std::vector<std::uint8_t> block(length.begin(), length.end());
    block.push_back(0);
    block.insert(block.end(), payload.begin(), payload.end());
    return block;
}

/// A number as the lobby sends its arguments and the directory its numbers: most
/// significant byte first.
inline std::vector<std::uint8_t> Number(std::uint32_t value)
{
    return {static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
            static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
}

/// The parts one after the other.
inline std::vector<std::uint8_t> Join(std::initializer_list<std::vector<std::uint8_t>> parts)
{
    std::vector<std::uint8_t> joined;
    for (const std::vector<std::uint8_t>& part : parts) {
        joined.insert(joined.end(), part.begin(), part.end());
    }
    return joined;
}
