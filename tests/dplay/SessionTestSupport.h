/** @file SessionTestSupport.h Sessions on 127.0.0.1 for the tests: opening, joining, serving and draining them. */
#pragma once

#include "platform/dplay/IDirectPlayImp4.h"
#include "platform/win32/Timer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace SessionTest {

struct Releaser {
    void operator()(Tarsk::IDirectPlayImp4* session) const { session->Release(); }
};
using Session = std::unique_ptr<Tarsk::IDirectPlayImp4, Releaser>;

/// A new session object.
Session MakeSession();

/// Keeps the sockets on 127.0.0.1: searches go there, sockets bind there.
void KeepToLoopback();

/// A description to host: keep-alive, 32 players unless said otherwise, and `flags`.
Windows::DPSESSIONDESC2 HostDescription(Windows::DWORD flags = 0, Windows::DWORD maxPlayers = 32);
/// A description to join the session listening on 127.0.0.1 at the port.
Windows::DPSESSIONDESC2 JoinDescription(std::uint16_t port = Tarsk::IDirectPlayImp4::kSessionPort);

/// Serves a session on a thread of its own while a blocking call of another runs; the
/// served session must not be touched meanwhile.
class Served {
public:
    explicit Served(Tarsk::IDirectPlayImp4& session);
    ~Served();
    Served(const Served&) = delete;
    Served& operator=(const Served&) = delete;

private:
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

/// The sessions' clock while one wait runs: it moves a millisecond at each read, whoever
/// reads it, so that a wait's limit is a count of polls and not the machine's speed. A wait
/// that ends on its own condition reads it a few hundred times at most; one that runs to its
/// limit reads it until the limit. The steady clock is back when it goes.
class CountingClock {
public:
    CountingClock();
    ~CountingClock();
    CountingClock(const CountingClock&) = delete;
    CountingClock& operator=(const CountingClock&) = delete;

    /// The time it has counted so far.
    std::chrono::milliseconds Counted() const { return std::chrono::milliseconds(reads_.load()); }

private:
    const Tarsk::TimerClock::time_point at_ = Tarsk::TimerNow();
    std::atomic<std::int64_t> reads_{0};
};

/// Closes a client while its host is served, so that the disconnect is answered at once.
void CloseServed(Tarsk::IDirectPlayImp4& client, Tarsk::IDirectPlayImp4& host);

/// Serves every session until `done` holds, for three seconds at most: whether it held.
template <class Done>
bool ServeUntil(const std::vector<Tarsk::IDirectPlayImp4*>& sessions, Done done)
{
    for (int step = 0; step < 600; ++step) {
        for (Tarsk::IDirectPlayImp4* session : sessions) {
            session->Service();
        }
        if (done()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

/// Serves the sessions for a quarter of a second: what is on its way has arrived.
void Settle(const std::vector<Tarsk::IDirectPlayImp4*>& sessions);

/// Hosts with one local player (`event` is his message event); his id.
Windows::DPID HostWithPlayer(Tarsk::IDirectPlayImp4& host, const Windows::DPSESSIONDESC2& description,
                             const char* name, Windows::MPEventID event = nullptr);
/// Joins the host (served meanwhile) and creates one player there; his id, or 0 when refused.
Windows::DPID JoinWithPlayer(Tarsk::IDirectPlayImp4& client, Tarsk::IDirectPlayImp4& host, const char* name,
                             Windows::MPEventID event = nullptr);
/// Creates one more player (the host served meanwhile when the session is a client's); 0 when refused.
Windows::DPID AddPlayer(Tarsk::IDirectPlayImp4& session, Tarsk::IDirectPlayImp4* host, const char* name);

/// One message handed out by Receive.
struct Received {
    Windows::DPID from = 0;
    Windows::DPID to = 0;
    std::vector<std::uint8_t> bytes;
    /// The type of a system message (its first word); 0 for a user message.
    Windows::DWORD SystemType() const;
};

/// Everything waiting for the session's players, in order.
std::vector<Received> Drain(Tarsk::IDirectPlayImp4& session);
/// The user messages of a drain.
std::vector<Received> UserMessages(const std::vector<Received>& messages);

/// The session's players as (id, local, short name), in the order of their places.
struct Player {
    Windows::DPID id = 0;
    bool local = false;
    std::string name;
    bool operator==(const Player&) const = default;
};
std::vector<Player> Players(Tarsk::IDirectPlayImp4& session);

} // namespace SessionTest
