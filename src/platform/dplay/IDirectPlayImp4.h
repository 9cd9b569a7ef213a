/** @file IDirectPlayImp4.h The session interface over ENet: one host, every other machine connected to it. */
#pragma once

#include "platform/dplay/DirectPlay.h"
#include "platform/dplay/MessageBuffer.h"
#include "platform/dplay/PendingMessage.h"
#include "platform/dplay/PlayerTable.h"
#include "platform/dplay/SessionSearch.h"
#include "platform/dplay/WireFormat.h"
#include "platform/win32/IUnknownImp.h"

#include <enet/enet.h>

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace Tarsk {

/// The session over ENet. The host keeps up to 32 connections and passes every message
/// on; a client keeps one connection, to the host. Messages for this machine's players
/// wait in a queue that Receive hands out, each setting its player's event. Everything
/// runs on one thread; ENet is served at most every 50 ms, and only the waits for the
/// host (a join, a client's new player: 5000 ms each) and for a disconnect (3000 ms) block.
/// What a peer sends is checked field by field: a message that does not fit its packet,
/// or that speaks for a player not reached through that peer, is dropped with a warning.
class IDirectPlayImp4 final : public Windows::IDirectPlay4, public IUnknownImp {
public:
    static constexpr std::uint16_t kSessionPort = 25712;
    static constexpr Windows::DWORD kServiceInterval = 50;
    static constexpr Windows::DWORD kHostWait = 5000;
    static constexpr Windows::DWORD kDisconnectWait = 3000;

    IDirectPlayImp4();

    Windows::HRESULT QueryInterface(const Windows::GUID& id, void** object) override;
    std::uint32_t AddRef() override;
    std::uint32_t Release() override;

    Windows::HRESULT Close() override;
    Windows::HRESULT CreatePlayer(Windows::DPID* id, const Windows::DPNAME* name, Windows::MPEventID event,
                                  const void* data, Windows::DWORD dataSize, Windows::DWORD flags) override;
    Windows::HRESULT DestroyPlayer(Windows::DPID id) override;
    Windows::HRESULT EnumPlayers(const Windows::GUID* group, Windows::LPDPENUMPLAYERSCALLBACK2 callback,
                                 void* context, Windows::DWORD flags) override;
    Windows::HRESULT EnumSessions(const Windows::DPSESSIONDESC2* session, Windows::DWORD timeOut,
                                  Windows::LPDPENUMSESSIONSCALLBACK2 callback, void* context,
                                  Windows::DWORD flags) override;
    Windows::HRESULT Open(const Windows::DPSESSIONDESC2* session, Windows::DWORD flags) override;
    Windows::HRESULT Receive(Windows::DPID* from, Windows::DPID* to, Windows::DWORD flags, void* data,
                             Windows::DWORD* size) override;
    Windows::HRESULT Send(Windows::DPID from, Windows::DPID to, Windows::DWORD flags, const void* data,
                          Windows::DWORD size) override;
    Windows::HRESULT SetSessionDesc(const Windows::DPSESSIONDESC2* session, Windows::DWORD flags) override;
    Windows::HRESULT EnumConnections(const Windows::GUID* application, Windows::LPDPENUMCONNECTIONSCALLBACK callback,
                                     void* context, Windows::DWORD flags) override;
    Windows::HRESULT InitializeConnection(const void* connection, Windows::DWORD flags) override;
    Windows::HRESULT CreateGroup(Windows::DPID* id, const Windows::DPNAME* name, const void* data,
                                 Windows::DWORD dataSize, Windows::DWORD flags) override;
    Windows::HRESULT DestroyGroup(Windows::DPID group) override;
    Windows::HRESULT AddPlayerToGroup(Windows::DPID group, Windows::DPID player) override;
    Windows::HRESULT DeletePlayerFromGroup(Windows::DPID group, Windows::DPID player) override;

    /// Serves ENet when 50 ms have passed since it last was (with no wait), handling
    /// every message and connection change; the search's socket is polled each time.
    void Service();

private:
    ~IDirectPlayImp4() override;

    bool IsHost() const { return host_; }
    void DropPending();
    /// Destroys the ENet host (its connections go with it) and forgets the server peer.
    void DropConnection();
    /// Waits (serving ENet) until `done` holds, the host is gone or kHostWait has passed.
    template <class Done>
    bool WaitForHost(Done done);

    // Players.
    void RemovePlayer(std::uint32_t index, bool tell);
    void AddCounts(int change);
    /// A player message (kind 4) for the record to one peer.
    void SendPlayer(ENetPeer* peer, const PlayerRecord& record);
    /// One per remote player whose peer is not `except`: kind 4 for the record.
    void AnnouncePlayer(const PlayerRecord& record, const ENetPeer* except);

    // Queuing.
    void QueueUser(const std::uint8_t* data, std::uint32_t size, std::int32_t sender, std::uint32_t receiver);
    void QueueCreatePlayer(const PlayerRecord& record);
    void QueueDestroyPlayer(const PlayerRecord& record);
    void QueueSessionLost();
    /// A message made for each local player (by his place), in the order of the places.
    template <class Make>
    void QueueToLocalPlayers(Make make);
    void Queue(std::unique_ptr<PendingMessage> message, std::uint32_t receiver);

    // The wire.
    bool SendWire(ENetPeer* peer, const MessageBuffer& message);
    bool SendUser(ENetPeer* peer, std::uint32_t fromIndex, std::uint32_t toIndex, const void* data,
                  Windows::DWORD size);
    void SendKindAndIndex(ENetPeer* peer, WireKind kind, std::uint32_t index);
    void Handle(ENetPeer* peer, const std::uint8_t* bytes, std::size_t size);
    void HandleUser(ENetPeer* peer, MessageBuffer& message);
    void HandleJoinRequest(ENetPeer* peer);
    void HandlePlayer(ENetPeer* peer, MessageBuffer& message);
    void HandlePlayerAnswer(MessageBuffer& message);
    void HandlePlayerGone(ENetPeer* peer, MessageBuffer& message);
    void HandleDisconnect(ENetPeer* peer);
    /// The peers of the players of other machines, each once, in the order of the
    /// players' places, but `except`.
    std::vector<ENetPeer*> RemotePeers(const ENetPeer* except) const;
    /// Whether a message from the peer may speak for the player at the index: on the
    /// host only a player reached through that peer, on a client anyone the host names.
    bool SpeaksFor(const ENetPeer* peer, std::uint32_t index) const;

    SessionAnswer Answer() const;

    Windows::DPSESSIONDESC2 description_{}; ///< its texts are not kept: the session record holds them
    bool addressGiven_ = false;
    std::string hostText_;
    bool portGiven_ = false;
    std::string portText_;
    ENetHost* enetHost_ = nullptr;
    ENetPeer* serverPeer_ = nullptr;
    std::vector<ENetPeer*> joinedPeers_; ///< on the host, the connections whose join was accepted
    SessionRecord record_;
    SessionSearch search_;
    bool serviced_ = false; ///< ENet has been served once, at lastService_
    Windows::DWORD lastService_ = 0;
    bool joinAccepted_ = false;
    PlayerTable players_;
    bool host_ = false;
    std::list<std::unique_ptr<PendingMessage>> pending_;
    std::unique_ptr<PendingMessage> delivered_;
};

} // namespace Tarsk
