/** @file ChannelDirectoryClient.cpp The two questions to the channel directory: a game's channels, and where a channel's server runs. */
#include "network/lobby/ChannelDirectoryClient.h"

#include "network/lobby/UInteger4.h"

#include <cstring>

namespace {

/// A text from the directory holds at most 99 characters and its 0 byte.
constexpr int kLongestText = 100;
// Sent as the first number on a new connection, ahead of the texts that belong to the question.
constexpr std::uint32_t kListRequest = 3;
constexpr std::uint32_t kLookupRequest = 1;
/// What lookupChannel answers when the directory cannot be reached, or the exchange broke.
constexpr std::uint32_t kUnreachable = 1;
constexpr std::uint32_t kBroken = 3;

/// A connection of its own for each question, closed when the question ends.
class DirectoryConnection {
public:
    DirectoryConnection(const char* host, std::uint32_t port)
        : connected_(socket_.Connect(static_cast<int>(port), host) == 1)
    {
    }

    bool Connected() const { return connected_; }
    Bsocket& Socket() { return socket_; }

private:
    // Must stay declared before connected_, whose initializer already connects this socket;
    // members are initialized in the order of their declaration.
    Bsocket socket_{0, 1, 10000};
    bool connected_;
};

} // namespace

bool SendDirectoryNumber(Bsocket& socket, std::uint32_t value)
{
    const UInteger4 number(value);
    // A number travels as its bare bytes, without the length block that frames a text. A short
    // send counts as a failure.
    return socket.SendAll(number.Bytes(), UInteger4::kSize) == UInteger4::kSize;
}

bool SendDirectoryText(Bsocket& socket, const char* text)
{
    const char* sent = text != nullptr ? text : "";
    // The 0 byte is part of the block: "abc" goes out as a block of 4 bytes. An empty or null text
    // is thus a block of 1, which is the smallest ReceiveBlock accepts.
    return SendBlock(socket, sent, static_cast<int>(std::strlen(sent) + 1));
}

bool ReceiveDirectoryNumber(Bsocket& socket, std::uint32_t& value)
{
    std::uint8_t bytes[UInteger4::kSize];
    if (socket.ReceiveExact(bytes, UInteger4::kSize) != UInteger4::kSize) {
        return false;
    }
    value = UInteger4::FromBytes(bytes).ToInteger();
    return true;
}

bool ReceiveDirectoryText(Bsocket& socket, std::string& text)
{
    std::vector<std::uint8_t> bytes;
    // ReceiveBlock yields at least one byte, so back() is valid. The closing 0 byte must be there
    // because the assign below reads up to the first 0 and would otherwise run past the block.
    if (!ReceiveBlock(socket, kLongestText, bytes) || bytes.back() != 0) {
        return false;
    }
    text.assign(reinterpret_cast<const char*>(bytes.data()));
    return true;
}

int getChannelList(const char* host, std::uint32_t port, const char* game, std::vector<std::string>& names)
{
    // Cleared before connecting, so an earlier list never survives a failure. If the exchange
    // breaks midway, names keeps what had arrived and the answer is 1.
    names.clear();
    DirectoryConnection directory(host, port);
    if (!directory.Connected()) {
        return 1;
    }
    Bsocket& socket = directory.Socket();
    std::uint32_t status = 0;
    std::uint32_t count = 0;
    // The chain is the order of the exchange and stops at the first failure. The status is read to
    // reach the count behind it and does not affect the answer.
    if (!SendDirectoryNumber(socket, kListRequest) || !SendDirectoryText(socket, game)
        || !ReceiveDirectoryNumber(socket, status) || !ReceiveDirectoryNumber(socket, count)) {
        return 1;
    }
    // A count of 0 leaves names empty and answers 0; a count above the names really sent ends in a
    // failed receive and answers 1.
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string name;
        if (!ReceiveDirectoryText(socket, name)) {
            return 1;
        }
        names.push_back(std::move(name));
    }
    return 0;
}

ChannelLocation lookupChannel(const char* host, std::uint32_t port, const char* game, const char* channel)
{
    DirectoryConnection directory(host, port);
    if (!directory.Connected()) {
        return {"", 0, kUnreachable};
    }
    Bsocket& socket = directory.Socket();
    std::uint32_t status = 0;
    std::string address;
    std::uint32_t serverPort = 0;
    // A break at any step answers kBroken with an empty address and port 0, even if the address
    // had already arrived.
    if (!SendDirectoryNumber(socket, kLookupRequest) || !SendDirectoryText(socket, game) || !SendDirectoryText(socket, channel)
        || !ReceiveDirectoryNumber(socket, status) || !ReceiveDirectoryText(socket, address)
        || !ReceiveDirectoryNumber(socket, serverPort)) {
        return {"", 0, kBroken};
    }
    // The directory's status is passed on unchanged, and address and port are filled in whatever
    // it says.
    return {address, serverPort, status};
}
