/** @file LobbyWaits.h Waiting, a bounded time, for what the lobby client's reader thread queues. */
#pragma once

#include "network/lobby/ClientLobby.h"

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

namespace lobby_wire {

using Message = ClientLobby::ClientLobbyMessage;

/// True once the condition holds, false when five seconds went by first.
inline bool WaitUntil(const std::function<bool()>& condition)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

/// The client's notices up to and including the first that the test accepts; ends without
/// it when none came in time.
inline std::vector<Message> MessagesUntil(ClientLobby& client, const std::function<bool(const Message&)>& last)
{
    std::vector<Message> messages;
    WaitUntil([&] {
        const Message next = client.popMessage();
        if (next.kind != -1) {
            messages.push_back(next);
        }
        return next.kind != -1 && last(next);
    });
    return messages;
}

/// The first notice of the kind, skipping the others; {-1, -1} when none came.
inline Message NextOf(ClientLobby& client, std::int32_t kind)
{
    const std::vector<Message> messages = MessagesUntil(client, [kind](const Message& m) { return m.kind == kind; });
    return messages.empty() || messages.back().kind != kind ? Message{} : messages.back();
}

} // namespace lobby_wire
