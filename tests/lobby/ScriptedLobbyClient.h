/** @file ScriptedLobbyClient.h A lobby client spoken by the test itself to a channel's server on 127.0.0.1: its session, its calls and what it hears. */
#pragma once

#include "ScriptedLobbyPeer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lobby_wire {

/// A client of a channel's server spoken by the test itself: the session number the
/// server gave it, its calls and what it hears.
class ScriptedClient {
public:
    explicit ScriptedClient(std::uint16_t channelPort) : connection_(ConnectPeer(channelPort))
    {
        if (!connection_) {
            return;
        }
        const std::optional<ReadCall> session = connection_->receiveCallOf(14);
        if (session) {
            key_ = {3334, session->number(0)};
            EXPECT_EQ(session->to, (Key{3333, 666})) << "the client's own key";
        }
    }

    bool connected() const { return key_.type == 3334; }
    PeerConnection& connection() { return *connection_; }
    void disconnect() { connection_.reset(); }

    void send(std::uint32_t method, const std::vector<Arg>& args = {})
    {
        EXPECT_TRUE(connection_->sendCall(Call(key_, key_, method, args)));
    }
    /// The first argument of the next call of the method.
    std::optional<std::uint32_t> numberOf(std::uint32_t method)
    {
        const std::optional<ReadCall> call = connection_->receiveCallOf(method);
        return call ? std::optional<std::uint32_t>(call->number(0)) : std::nullopt;
    }
    std::optional<ReadCall> next(std::uint32_t method) { return connection_->receiveCallOf(method); }
    /// Logs in and gives the server's answer.
    std::optional<std::uint32_t> login(const std::string& name)
    {
        send(12, {name});
        return numberOf(13);
    }

private:
    std::unique_ptr<PeerConnection> connection_;
    Key key_;
};

} // namespace lobby_wire
