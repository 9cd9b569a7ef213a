/** @file ChannelDirectory.cpp The lobby server's directory: one game's channels and the port each channel's server listens on. */
#include "ChannelDirectory.h"

#include "network/lobby/Bsocket.h"
#include "network/lobby/UInteger4.h"

#include <optional>

namespace {

/// What the directory answers.
constexpr std::uint32_t kFound = 0;
constexpr std::uint32_t kUnknownGame = 4;
constexpr std::uint32_t kUnknownChannel = 5;
/// The requests it knows.
constexpr std::uint32_t kListChannels = 3;
constexpr std::uint32_t kLookUpChannel = 1;
/// A text on the wire holds at most 99 characters and its 0.
constexpr int kLongestText = 100;

std::optional<std::uint32_t> ReceiveNumber(Bsocket& socket)
{
    std::uint8_t bytes[UInteger4::kSize];
    if (socket.ReceiveExact(bytes, UInteger4::kSize) != UInteger4::kSize) {
        return std::nullopt;
    }
    return UInteger4::FromBytes(bytes).ToInteger();
}

std::optional<std::string> ReceiveText(Bsocket& socket)
{
    std::vector<std::uint8_t> payload;
    if (!ReceiveBlock(socket, kLongestText, payload) || payload.back() != 0) {
        return std::nullopt;
    }
    return std::string(payload.begin(), payload.end() - 1);
}

bool SendNumber(Bsocket& socket, std::uint32_t value)
{
    const UInteger4 number(value);
    return socket.SendAll(number.Bytes(), UInteger4::kSize) == UInteger4::kSize;
}

bool SendText(Bsocket& socket, const std::string& text)
{
    // A name too long for a client to read goes cut at 99 characters.
    const std::string sent = text.substr(0, kLongestText - 1);
    return SendBlock(socket, sent.c_str(), static_cast<int>(sent.size() + 1));
}

} // namespace

ChannelDirectory::ChannelDirectory(std::string game, std::vector<Channel> channels)
    : game_(std::move(game)), channels_(std::move(channels))
{
}

void ChannelDirectory::serve(int descriptor) const
{
    Bsocket socket(0, 1, 10000);
    socket.Attach(descriptor);
    const std::optional<std::uint32_t> request = ReceiveNumber(socket);
    const std::optional<std::string> game = request ? ReceiveText(socket) : std::nullopt;
    if (!game) {
        return;
    }
    const bool ourGame = *game == game_;
    if (*request == kListChannels) {
        SendNumber(socket, ourGame ? kFound : kUnknownGame);
        SendNumber(socket, ourGame ? static_cast<std::uint32_t>(channels_.size()) : 0);
        for (std::size_t i = 0; ourGame && i < channels_.size(); ++i) {
            SendText(socket, channels_[i].first);
        }
        return;
    }
    if (*request != kLookUpChannel) {
        return;
    }
    const std::optional<std::string> channel = ReceiveText(socket);
    if (!channel) {
        return;
    }
    const Channel* found = nullptr;
    for (const Channel& known : channels_) {
        if (known.first == *channel) {
            found = &known;
        }
    }
    if (ourGame && found != nullptr) {
        SendNumber(socket, kFound);
        SendText(socket, "127.0.0.1");
        SendNumber(socket, found->second);
        return;
    }
    SendNumber(socket, ourGame ? kUnknownChannel : kUnknownGame);
    SendText(socket, "");
    SendNumber(socket, 0);
}
