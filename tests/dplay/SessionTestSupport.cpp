/** @file SessionTestSupport.cpp Loopback sessions for the tests. */
#include "SessionTestSupport.h"

#include "platform/shell/Prefs.h"

#include <arpa/inet.h>

#include <chrono>
#include <cstring>

namespace SessionTest {

// The returned pointer owns the object and lets go of it through Release, not delete.
Session MakeSession()
{
    return Session(new Tarsk::IDirectPlayImp4);
}

void KeepToLoopback()
{
    Tarsk::Prefs::Shared().Set("network", "broadcastAddress", "127.0.0.1");
    Tarsk::Prefs::Shared().Set("network", "bindAddress", "127.0.0.1");
}

Windows::DPSESSIONDESC2 HostDescription(Windows::DWORD flags, Windows::DWORD maxPlayers)
{
    // The description holds only a pointer to the name, so the array must outlive this call; a
    // plain local array would be gone on return.
    static char name[] = "Loopback";
    Windows::DPSESSIONDESC2 description;
    description.dwFlags = Windows::DPSESSION_KEEPALIVE | flags;
    description.dwMaxPlayers = maxPlayers;
    description.lpszSessionNameA = name;
    description.dwUser1 = 0x1234;
    description.dwUser2 = 7;
    return description;
}

Windows::DPSESSIONDESC2 JoinDescription(std::uint16_t port)
{
    Windows::DPSESSIONDESC2 description;
    // The address goes first in network order (7F 00 00 01), then the port in the machine's own
    // order, and the other bytes stay zero. OnSession in the search tests reads the same layout
    // back.
    std::uint8_t instance[sizeof(Windows::GUID)] = {};
    const std::uint32_t address = htonl(INADDR_LOOPBACK);
    std::memcpy(instance, &address, 4);
    std::memcpy(instance + 4, &port, 2);
    std::memcpy(&description.guidInstance, instance, sizeof instance);
    return description;
}

// Calls Service about every 2 ms until told to stop. The thread starts here and reads stop_ at
// once, which works because stop_ is declared, and so initialised, before thread_. The session is
// held by reference and must outlive this object.
Served::Served(Tarsk::IDirectPlayImp4& session)
    : thread_([this, &session] {
          while (!stop_) {
              session.Service();
              std::this_thread::sleep_for(std::chrono::milliseconds(2));
          }
      })
{
}

Served::~Served()
{
    // The flag has to be set before the join, or the loop would never end. After the join the
    // caller may use the session again.
    stop_ = true;
    thread_.join();
}

void CloseServed(Tarsk::IDirectPlayImp4& client, Tarsk::IDirectPlayImp4& host)
{
    // Lives until the function returns, so the host is served for the whole of Close.
    Served serving(host);
    client.Close();
}

CountingClock::CountingClock()
{
    // fetch_add gives the old count, so the first read is at_ plus 1 ms and the second plus 2 ms.
    // Being atomic, it gives the serving thread and the test's thread different times even when
    // they read together.
    Tarsk::SetTimeSource([this] { return at_ + std::chrono::milliseconds(reads_.fetch_add(1) + 1); });
}

CountingClock::~CountingClock()
{
    // The installed source points to this object, so it must be removed before the object goes.
    Tarsk::SetTimeSource(nullptr);
}

void Settle(const std::vector<Tarsk::IDirectPlayImp4*>& sessions)
{
    // Runs all 50 rounds of 5 ms with no early end, which makes it fit for showing that nothing
    // more arrives.
    for (int step = 0; step < 50; ++step) {
        for (Tarsk::IDirectPlayImp4* session : sessions) {
            session->Service();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

Windows::DPID HostWithPlayer(Tarsk::IDirectPlayImp4& host, const Windows::DPSESSIONDESC2& description,
                             const char* name, Windows::MPEventID event)
{
    // EXPECT records a failure and carries on; ASSERT cannot be used in a function that returns a
    // value.
    EXPECT_EQ(host.Open(&description, Windows::DPOPEN_CREATE | Windows::DPOPEN_RETURNSTATUS), 0);
    Windows::DPID id = 0;
    Windows::DPNAME playerName{16, 0, const_cast<char*>(name), nullptr};
    EXPECT_EQ(host.CreatePlayer(&id, &playerName, event, nullptr, 0, 0), 0);
    return id;
}

Windows::DPID JoinWithPlayer(Tarsk::IDirectPlayImp4& client, Tarsk::IDirectPlayImp4& host, const char* name,
                             Windows::MPEventID event)
{
    const Windows::DPSESSIONDESC2 description = JoinDescription();
    {
        // The block ends the serving thread before Players(host) below reads the host from this
        // one.
        Served serving(host);
        if (client.Open(&description, Windows::DPOPEN_JOIN) != 0) {
            return 0;
        }
    }
    // The host's players follow its acceptance and may still be on the way when the join returns; a client player
    // made before they all arrived would take an earlier place on the client on some runs and not on others.
    const std::size_t known = Players(host).size();
    Served serving(host);
    // Waits at most 1500 rounds of 2 ms, about three seconds, and then goes on even if players are
    // still absent. The host remains served through CreatePlayer.
    for (int step = 0; step < 1500 && Players(client).size() < known; ++step) {
        client.Service();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    Windows::DPID id = 0;
    Windows::DPNAME playerName{16, 0, const_cast<char*>(name), nullptr};
    return client.CreatePlayer(&id, &playerName, event, nullptr, 0, 0) == 0 ? id : 0;
}

Windows::DPID AddPlayer(Tarsk::IDirectPlayImp4& session, Tarsk::IDirectPlayImp4* host, const char* name)
{
    // A null host means that the session needs no other one served, so no thread is started.
    std::unique_ptr<Served> serving = host != nullptr ? std::make_unique<Served>(*host) : nullptr;
    Windows::DPID id = 0;
    Windows::DPNAME playerName{16, 0, const_cast<char*>(name), nullptr};
    return session.CreatePlayer(&id, &playerName, nullptr, nullptr, 0, 0) == 0 ? id : 0;
}

Windows::DWORD Received::SystemType() const
{
    Windows::DWORD type = 0;
    // A system message shorter than its type word gives 0, just as a user message does. The bytes
    // are copied because the buffer promises no alignment.
    if (from == Windows::DPID_SYSMSG && bytes.size() >= sizeof type) {
        std::memcpy(&type, bytes.data(), sizeof type);
    }
    return type;
}

std::vector<Received> Drain(Tarsk::IDirectPlayImp4& session)
{
    std::vector<Received> messages;
    // Any non-zero result from Receive ends the drain. `size` goes in as the room available and
    // comes back as the message's length, to which the buffer is then cut.
    for (;;) {
        Received message;
        message.bytes.resize(8192);
        auto size = static_cast<Windows::DWORD>(message.bytes.size());
        if (session.Receive(&message.from, &message.to, Windows::DPRECEIVE_ALL, message.bytes.data(), &size) != 0) {
            return messages;
        }
        message.bytes.resize(size);
        messages.push_back(std::move(message));
    }
}

std::vector<Received> UserMessages(const std::vector<Received>& messages)
{
    std::vector<Received> users;
    for (const Received& message : messages) {
        if (message.from != Windows::DPID_SYSMSG) {
            users.push_back(message);
        }
    }
    return users;
}

namespace {

// Collects one player per call, with an empty string for a null name. `local` starts false, and
// Players settles it afterwards.
Windows::BOOL Collect(Windows::DPID id, Windows::DWORD, const Windows::DPNAME* name, Windows::DWORD, void* context)
{
    auto& players = *static_cast<std::vector<Player>*>(context);
    players.push_back({id, false, name->lpszShortNameA != nullptr ? name->lpszShortNameA : ""});
    return 1;
}

} // namespace

// Enumerates twice, first everyone and then the local players, and marks those whose id is in both
// lists. The order is that of the first pass.
std::vector<Player> Players(Tarsk::IDirectPlayImp4& session)
{
    std::vector<Player> all;
    session.EnumPlayers(nullptr, Collect, &all, 0);
    std::vector<Player> local;
    session.EnumPlayers(nullptr, Collect, &local, Windows::DPENUMPLAYERS_LOCAL);
    for (Player& player : all) {
        for (const Player& mine : local) {
            player.local = player.local || mine.id == player.id;
        }
    }
    return all;
}

} // namespace SessionTest
