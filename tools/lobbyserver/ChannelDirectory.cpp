/** @file ChannelDirectory.cpp The lobby server's directory: one game's channels and the port each channel's server listens on. */
#include "ChannelDirectory.h"

#include "network/lobby/Bsocket.h"
#include "network/lobby/ChannelDirectoryClient.h"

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

bool SendText(Bsocket& socket, const std::string& text)
{
    // A name too long for a client to read goes cut at 99 characters.
    return SendDirectoryText(socket, text.substr(0, kLongestText - 1).c_str());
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
    std::uint32_t request = 0;
    std::string game;
    if (!ReceiveDirectoryNumber(socket, request) || !ReceiveDirectoryText(socket, game)) {
        return;
    }
    const bool ourGame = game == game_;
    if (request == kListChannels) {
        SendDirectoryNumber(socket, ourGame ? kFound : kUnknownGame);
        SendDirectoryNumber(socket, ourGame ? static_cast<std::uint32_t>(channels_.size()) : 0);
        for (std::size_t i = 0; ourGame && i < channels_.size(); ++i) {
            SendText(socket, channels_[i].first);
        }
        return;
    }
    std::string channel;
    if (request != kLookUpChannel || !ReceiveDirectoryText(socket, channel)) {
        return;
    }
    const Channel* found = nullptr;
    for (const Channel& known : channels_) {
        if (known.first == channel) {
            found = &known;
        }
    }
    if (ourGame && found != nullptr) {
        SendDirectoryNumber(socket, kFound);
        SendText(socket, "127.0.0.1");
        SendDirectoryNumber(socket, found->second);
        return;
    }
    SendDirectoryNumber(socket, ourGame ? kUnknownChannel : kUnknownGame);
    SendText(socket, "");
    SendDirectoryNumber(socket, 0);
}
