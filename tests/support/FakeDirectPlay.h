/** @file FakeDirectPlay.h A recording session interface that the session object works through in tests, and a scope that installs it. */
#pragma once

#include "events/SessionEvents.h"
#include "events/EventTypes.h"
#include "network/CDirectPlay.h"
#include "platform/dplay/DirectPlay.h"
#include "platform/win32/MPEvent.h"

#include <cstdint>
#include <cstring>
#include <deque>
#include <map>
#include <string>
#include <vector>

/// The session interface as a test sees it: every send is kept (its player, its
/// bytes), the answers of Open, CreatePlayer and Send are chosen by the test, the
/// players an enumeration reports and the sessions a search finds are the test's, and
/// the messages Receive hands out are queued by the test (which sets the signal that
/// CreatePlayer was given). Reference counted: the last Release deletes it.
class FakeDirectPlay final : public Windows::IDirectPlay4 {
public:
    struct Sent {
        Windows::DPID player;
        std::vector<std::uint8_t> bytes;
    };
    struct Player {
        Windows::DPID id;
        std::string name;
        bool local;
    };
    struct Message {
        Windows::DPID from;
        std::vector<std::uint8_t> bytes;
    };
    struct Session {
        std::string name;
        Windows::DWORD flags;
        Windows::DWORD user1;
        Windows::DWORD user2;
    };

    // What the test chooses.
    Windows::HRESULT openResult = Windows::DP_OK;
    Windows::HRESULT createPlayerResult = Windows::DP_OK;
    Windows::HRESULT receiveResult = Windows::DP_OK;
    /// Send answers DPERR_BUSY this many times before it takes a message.
    int busySends = 0;
    Windows::DPID nextPlayerId = 1;
    std::vector<Player> players;
    std::vector<Session> sessions;
    std::deque<Message> inbox;

    // What the session object did.
    std::vector<Sent> sent;
    std::vector<Windows::DWORD> openFlags;
    std::vector<std::string> openNames;
    std::vector<std::string> createdPlayerNames;
    std::vector<bool> createdPlayerNamed;
    std::vector<Windows::DPID> destroyedPlayers;
    std::vector<Windows::DWORD> sessionDescFlags;
    std::map<Windows::DPID, std::string> groups;
    std::map<Windows::DPID, std::vector<Windows::DPID>> groupMembers;
    int closes = 0;
    int initialisations = 0;
    int sendCalls = 0;
    Windows::MPEventID signal = nullptr;

    /// The messages sent of the event type: the little-endian word after the start
    /// token and the length word.
    int SentOfType(std::uint32_t type) const
    {
        int count = 0;
        for (const Sent& message : sent) {
            if (message.bytes.size() >= 7
                && (message.bytes[3] | message.bytes[4] << 8 | message.bytes[5] << 16
                    | static_cast<std::uint32_t>(message.bytes[6]) << 24)
                       == type) {
                ++count;
            }
        }
        return count;
    }

    /// Queues a message from the player and sets the signal, as the emulation does.
    void Deliver(Windows::DPID from, std::vector<std::uint8_t> bytes)
    {
        inbox.push_back(Message{from, std::move(bytes)});
        if (signal != nullptr) {
            Windows::MPSetEvent(signal, 1);
        }
    }
    /// A system message's record, as its bytes.
    template <class R>
    void DeliverSystem(const R& record)
    {
        std::vector<std::uint8_t> bytes(sizeof(R));
        std::memcpy(bytes.data(), &record, sizeof(R));
        Deliver(Windows::DPID_SYSMSG, std::move(bytes));
    }

    Windows::HRESULT QueryInterface(const Windows::GUID&, void**) override { return static_cast<Windows::HRESULT>(0x80004002U); }
    std::uint32_t AddRef() override { return ++references_; }
    std::uint32_t Release() override
    {
        const std::uint32_t left = --references_;
        if (left == 0) {
            delete this;
        }
        return left;
    }
    Windows::HRESULT Close() override
    {
        ++closes;
        return Windows::DP_OK;
    }
    Windows::HRESULT CreatePlayer(Windows::DPID* id, const Windows::DPNAME* name, Windows::MPEventID event,
                                  const void*, Windows::DWORD, Windows::DWORD) override
    {
        const bool named = name != nullptr && name->lpszShortNameA != nullptr;
        createdPlayerNamed.push_back(named);
        createdPlayerNames.emplace_back(named ? name->lpszShortNameA : "");
        if (createPlayerResult != Windows::DP_OK) {
            return createPlayerResult;
        }
        *id = nextPlayerId++;
        signal = event;
        return Windows::DP_OK;
    }
    Windows::HRESULT DestroyPlayer(Windows::DPID id) override
    {
        destroyedPlayers.push_back(id);
        return Windows::DP_OK;
    }
    Windows::HRESULT EnumPlayers(const Windows::GUID*, Windows::LPDPENUMPLAYERSCALLBACK2 callback, void* context,
                                 Windows::DWORD flags) override
    {
        const bool local = (flags & Windows::DPENUMPLAYERS_LOCAL) != 0;
        for (Player& player : players) {
            if (player.local == local) {
                Windows::DPNAME name{};
                name.lpszShortNameA = player.name.data();
                callback(player.id, Windows::DPPLAYERTYPE_PLAYER, &name, 0, context);
            }
        }
        return Windows::DP_OK;
    }
    Windows::HRESULT EnumSessions(const Windows::DPSESSIONDESC2*, Windows::DWORD,
                                  Windows::LPDPENUMSESSIONSCALLBACK2 callback, void* context,
                                  Windows::DWORD) override
    {
        for (Session& session : sessions) {
            Windows::DPSESSIONDESC2 desc{};
            desc.dwFlags = session.flags;
            desc.lpszSessionNameA = session.name.data();
            desc.dwUser1 = session.user1;
            desc.dwUser2 = session.user2;
            if (callback(&desc, nullptr, 0, context) == 0) {
                return Windows::DP_OK;
            }
        }
        callback(nullptr, nullptr, Windows::DPESC_TIMEDOUT, context);
        return Windows::DP_OK;
    }
    Windows::HRESULT Open(const Windows::DPSESSIONDESC2* session, Windows::DWORD flags) override
    {
        openFlags.push_back(flags);
        openNames.emplace_back(session != nullptr && session->lpszSessionNameA != nullptr ? session->lpszSessionNameA
                                                                                            : "");
        return openResult;
    }
    Windows::HRESULT Receive(Windows::DPID* from, Windows::DPID*, Windows::DWORD, void* data,
                             Windows::DWORD* size) override
    {
        if (receiveResult != Windows::DP_OK) {
            return receiveResult;
        }
        if (inbox.empty()) {
            return Windows::DPERR_NOMESSAGES;
        }
        const Message& next = inbox.front();
        const auto needed = static_cast<Windows::DWORD>(next.bytes.size());
        if (*size < needed) {
            *size = needed;
            return Windows::DPERR_BUFFERTOOSMALL;
        }
        *from = next.from;
        *size = needed;
        if (needed > 0) {
            std::memcpy(data, next.bytes.data(), needed);
        }
        inbox.pop_front();
        return Windows::DP_OK;
    }
    Windows::HRESULT Send(Windows::DPID, Windows::DPID to, Windows::DWORD, const void* data,
                          Windows::DWORD size) override
    {
        ++sendCalls;
        if (busySends > 0) {
            --busySends;
            return Windows::DPERR_BUSY;
        }
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        sent.push_back(Sent{to, std::vector<std::uint8_t>(bytes, bytes + size)});
        return Windows::DP_OK;
    }
    Windows::HRESULT SetSessionDesc(const Windows::DPSESSIONDESC2* session, Windows::DWORD) override
    {
        sessionDescFlags.push_back(session != nullptr ? session->dwFlags : 0);
        return Windows::DP_OK;
    }
    Windows::HRESULT EnumConnections(const Windows::GUID*, Windows::LPDPENUMCONNECTIONSCALLBACK callback,
                                     void* context, Windows::DWORD) override
    {
        std::uint8_t address[4] = {1, 2, 3, 4};
        callback(&Windows::DPSPGUID_TCPIP, address, sizeof(address), nullptr, 0, context);
        return Windows::DP_OK;
    }
    Windows::HRESULT InitializeConnection(const void*, Windows::DWORD) override
    {
        ++initialisations;
        return Windows::DP_OK;
    }
    Windows::HRESULT CreateGroup(Windows::DPID* id, const Windows::DPNAME* name, const void*, Windows::DWORD,
                                 Windows::DWORD) override
    {
        *id = nextGroupId_++;
        groups[*id] = name != nullptr && name->lpszShortNameA != nullptr ? name->lpszShortNameA : "";
        return Windows::DP_OK;
    }
    Windows::HRESULT DestroyGroup(Windows::DPID group) override
    {
        groups.erase(group);
        groupMembers.erase(group);
        return Windows::DP_OK;
    }
    Windows::HRESULT AddPlayerToGroup(Windows::DPID group, Windows::DPID player) override
    {
        groupMembers[group].push_back(player);
        return Windows::DP_OK;
    }
    Windows::HRESULT DeletePlayerFromGroup(Windows::DPID group, Windows::DPID player) override
    {
        std::erase(groupMembers[group], player);
        return Windows::DP_OK;
    }

private:
    ~FakeDirectPlay() = default;
    friend class FakeDirectPlayScope;
    FakeDirectPlay() = default;

    std::uint32_t references_ = 1;
    Windows::DPID nextGroupId_ = 500;
};

/// While it lives, every session object made works through a new FakeDirectPlay; it
/// keeps the last one made (Fake) alive to its own end.
class FakeDirectPlayScope {
public:
    FakeDirectPlayScope()
    {
        SetDirectPlayFactory([this] {
            if (last_ != nullptr) {
                last_->Release();
            }
            last_ = new FakeDirectPlay;
            ++made_;
            last_->AddRef();
            return static_cast<Windows::IDirectPlay4*>(last_);
        });
    }
    ~FakeDirectPlayScope()
    {
        SetDirectPlayFactory(nullptr);
        if (last_ != nullptr) {
            last_->Release();
        }
    }
    FakeDirectPlayScope(const FakeDirectPlayScope&) = delete;
    FakeDirectPlayScope& operator=(const FakeDirectPlayScope&) = delete;

    /// The interface of the last session object made; null before one.
    FakeDirectPlay* Fake() const { return last_; }
    /// How many were made: a new one may take the address of the one it replaced.
    int Made() const { return made_; }
    const std::vector<FakeDirectPlay::Sent>& Sent() const { return last_->sent; }

    /// Opens the session object's session through its fake: hosting, or joining the
    /// one session the fake offers. This machine's player gets id `localSlot` + 1.
    static void Open(CDirectPlay& session, FakeDirectPlay& fake, bool host, std::int32_t localSlot = 0)
    {
        fake.nextPlayerId = static_cast<Windows::DPID>(localSlot) + 1;
        if (host) {
            session.HostSession("Host");
            return;
        }
        fake.sessions = {FakeDirectPlay::Session{"Host", 0, 0, 0}};
        session.SetSessionCount(0);
        session.EnumSessions();
        session.JoinSession("Client", 0);
    }
    void Open(CDirectPlay& session, bool host, std::int32_t localSlot = 0) const
    {
        Open(session, *last_, host, localSlot);
    }

    /// The host's record of slot `slot` in a table of `count` players reaches the
    /// session object: player id slot + 1, named "Player<slot>", without a country.
    static void SetPlayer(CDirectPlay& session, std::int32_t slot, std::int32_t count)
    {
        CTQSendPlayerEvent record;
        record.SetType(CTQEVT_PLAYER_DATA);
        record.Set(CTQSendPlayerEventData::slot, static_cast<std::uint32_t>(slot));
        record.Set(CTQSendPlayerEventData::player, static_cast<std::uint32_t>(slot) + 1);
        record.Set(CTQSendPlayerEventData::name, ("Player" + std::to_string(slot)).c_str());
        record.Set(CTQSendPlayerEventData::country, -1);
        record.Set(CTQSendPlayerEventData::playerCount, static_cast<std::uint32_t>(count));
        session.ApplyPlayerData(record);
    }
    /// The records of slots 0..count - 1.
    static void SetPlayers(CDirectPlay& session, std::int32_t count)
    {
        for (std::int32_t slot = 0; slot < count; ++slot) {
            SetPlayer(session, slot, count);
        }
    }

private:
    FakeDirectPlay* last_ = nullptr;
    int made_ = 0;
};
