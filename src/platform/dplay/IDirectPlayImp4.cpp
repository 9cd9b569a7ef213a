/** @file IDirectPlayImp4.cpp The session interface's operations: opening, players, sending and receiving. */
#include "platform/dplay/IDirectPlayImp4.h"

#include "platform/dplay/NetworkAddresses.h"
#include "platform/shell/TarskAssert.h"
#include "platform/win32/Clock.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace Tarsk {

namespace {

// Runs a session over a single ENet host, either as server or as client. Open picks the role and
// makes the connection; players then live in a table whose indexes address the pending messages.
// Send queues directly for local receivers and uses ENet for remote ones, a client going through
// its one link to the host. Receive serves the connection first, then hands out the oldest pending
// message that matches. Both Close and a new Open discard the queue and the connection.
constexpr Windows::HRESULT kFailed = -1;
constexpr std::size_t kTextField = 256;
/// What a message event is set with.
constexpr Windows::MPEventFlags kMessageFlags = 31;
/// The header of a user message: kind, sender, receiver, size.
constexpr std::uint32_t kUserHeader = 13;
// Milliseconds Close spends in one ENet call; short steps let its loop recheck the overall limit.
constexpr Windows::DWORD kDisconnectStep = 20;

void Expect(bool holds, const char* expression)
{
    // A failed check is only reported, so the caller carries on with the value. The file and line
    // given are this helper's own: the expression text is what tells the checks apart.
    if (!holds) {
        ReportAssert(expression, __FILE__, __LINE__);
    }
}

/// A session's name or password: shorter than the field, or reported and cut to fit.
std::string FieldText(const char* text, const char* expectation)
{
    std::string copy = text != nullptr ? text : "";
    // A text of 256 characters is already too long and becomes 255; one of 255 passes whole. A
    // null text counts as empty.
    if (copy.size() >= kTextField) {
        ReportAssert(expectation, __FILE__, __LINE__);
        copy.resize(kTextField - 1);
    }
    return copy;
}

} // namespace

IDirectPlayImp4::IDirectPlayImp4()
{
    enet_initialize();
}

IDirectPlayImp4::~IDirectPlayImp4()
{
    // Close still disconnects peers and destroys the ENet host, so it has to run before the
    // library is shut down.
    Close();
    enet_deinitialize();
}

Windows::HRESULT IDirectPlayImp4::QueryInterface(const Windows::GUID& id, void** object)
{
    // The qualified name picks the shared implementation; without it this override would call
    // itself forever. AddRef and Release forward in the same way.
    return IUnknownImp::QueryInterface(id, object);
}

std::uint32_t IDirectPlayImp4::AddRef()
{
    return IUnknownImp::AddRef();
}

std::uint32_t IDirectPlayImp4::Release()
{
    return IUnknownImp::Release();
}

void IDirectPlayImp4::DropPending()
{
    // The last message handed out goes too, which ends the life of the name texts its receiver may
    // still point at.
    delivered_.reset();
    pending_.clear();
}

void IDirectPlayImp4::DropConnection()
{
    // Destroying the host frees its peers, so serverPeer_ must be cleared with it or it would
    // dangle. With no host this does nothing harmful, which lets Open and Close call it in any
    // state.
    if (enetHost_ != nullptr) {
        enet_host_destroy(enetHost_);
        enetHost_ = nullptr;
    }
    serverPeer_ = nullptr;
    joinedPeers_.clear();
    serviced_ = false;
}

Windows::HRESULT IDirectPlayImp4::Close()
{
    search_.Clear();
    for (std::uint32_t index = 0; index < PlayerTable::kSize; ++index) {
        if (players_.At(index) != nullptr) {
            // No PlayerGone is sent for the single players: the disconnect below tells the other
            // side.
            RemovePlayer(index, false);
        }
    }
    // Each removal above queued a message for the local players still in the table, the leaving
    // one included. Those are thrown away here, so this must follow the loop.
    DropPending();
    if (serverPeer_ != nullptr) {
        // This only asks for the disconnect. ENet sends the request and reports the host's answer
        // while it is being served, hence the loop.
        enet_peer_disconnect(serverPeer_, 0);
        bool gone = false;
        const Windows::DWORD start = Windows::GetTickCount();
        // The unsigned difference survives a wrap of the tick count: from 0xFFFFFFF0 to 0x10 it is
        // 32 ms.
        while (!gone && Windows::GetTickCount() - start < kDisconnectWait) {
            ENetEvent event;
            if (enet_host_service(enetHost_, &event, kDisconnectStep) <= 0) {
                continue;
            }
            if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                // A received packet belongs to whoever takes the event, so late ones are freed
                // even though nobody reads them.
                enet_packet_destroy(event.packet);
            }
            gone = event.type == ENET_EVENT_TYPE_DISCONNECT;
        }
        if (!gone) {
            // Without an answer in time the peer is dropped on this side alone. After a DISCONNECT
            // event ENet has already reset it.
            enet_peer_reset(serverPeer_);
        }
    } else if (host_ && enetHost_ != nullptr) {
        // The clients hear at once that the session is over, rather than when ENet
        // gives up on a silent host.
        for (std::size_t i = 0; i < enetHost_->peerCount; ++i) {
            if (enetHost_->peers[i].state == ENET_PEER_STATE_CONNECTED) {
                // The immediate form sends its notice at once and raises no event here, so the
                // host can be destroyed right after the loop.
                enet_peer_disconnect_now(&enetHost_->peers[i], 0);
            }
        }
    }
    DropConnection();
    host_ = false;
    joinAccepted_ = false;
    return Windows::DP_OK;
}

Windows::HRESULT IDirectPlayImp4::Open(const Windows::DPSESSIONDESC2* session, Windows::DWORD flags)
{
    if (session == nullptr) {
        return Windows::DPERR_INVALIDPARAMS;
    }
    Expect((session->dwFlags & Windows::DPSESSION_MIGRATEHOST) == 0, "!(lpsd->dwFlags & DPSESSION_MIGRATEHOST)");
    // The description is stored before anything can fail, so a failed Open keeps the new one. Its
    // player count becomes the starting point for AddCounts.
    SetSessionDesc(session, 0);
    DropPending();
    search_.Clear();
    // A session opened again leaves nothing of the last connection behind.
    DropConnection();

    // Creating wins when both the create and the join flag are given.
    if ((flags & Windows::DPOPEN_CREATE) != 0) {
        Expect((flags & Windows::DPOPEN_RETURNSTATUS) != 0, "dwFlags & DPOPEN_RETURNSTATUS");
        record_.name = FieldText(session->lpszSessionNameA, "::strlen( desc->lpszSessionNameA ) < ENET_STRING_LEN");
        record_.password = FieldText(session->lpszPasswordA, "::strlen( desc->lpszPasswordA ) < ENET_STRING_LEN");
        ENetAddress address{};
        address.host = SessionBindAddress();
        // Only the low 16 bits of the number are kept: "70000" gives port 4464, and a text without
        // leading digits gives 0.
        address.port = portGiven_ ? static_cast<std::uint16_t>(std::strtoul(portText_.c_str(), nullptr, 10) & 0xFFFFU)
                                  : kSessionPort;
        // A given host text replaces the default bind address; the port chosen above stays. A
        // nonzero result means the text could not be turned into an address.
        if (addressGiven_ && enet_address_set_host(&address, hostText_.c_str()) != 0) {
            std::fputs("Error creating Enet host\n", stderr);
            return kFailed;
        }
        // One peer slot for each place in the player table, one channel, and no bandwidth limit in
        // either direction.
        enetHost_ = enet_host_create(&address, PlayerTable::kSize, 1, 0, 0);
        if (enetHost_ == nullptr) {
            std::fputs("Error creating Enet host\n", stderr);
            return kFailed;
        }
        // A failure here does not fail Open: the ENet host is already up, and only the enumeration
        // socket is lacking.
        if (!search_.OpenSocket(SessionSearch::kEnumerationPort)) {
            std::fputs("Failed to create server enumeration socket\n", stderr);
        }
        host_ = true;
        return Windows::DP_OK;
    }

    Expect((flags & Windows::DPOPEN_JOIN) != 0, "dwFlags & DPOPEN_JOIN");
    // The null address makes a host that accepts no incoming connections; its single peer slot is
    // for the server.
    enetHost_ = enet_host_create(nullptr, 1, 1, 0, 0);
    if (enetHost_ == nullptr) {
        std::fputs("Error creating Enet client\n", stderr);
        return kFailed;
    }
    std::uint8_t instance[sizeof(Windows::GUID)];
    // The GUID is taken apart as raw bytes, so the layout of its fields plays no part. Port 5000
    // (0x1388) lies in bytes 4 and 5 as 88 13 on a little-endian machine.
    std::memcpy(instance, &session->guidInstance, sizeof instance);
    ENetAddress address{};
    std::memcpy(&address.host, instance, 4);
    std::memcpy(&address.port, instance + 4, 2);
    // A peer returned here is only an attempt. The connection stands once the CONNECT event
    // arrives below.
    serverPeer_ = enet_host_connect(enetHost_, &address, 1, 0);
    if (serverPeer_ == nullptr) {
        std::fputs("Connection to server failed in Enet\n", stderr);
        DropConnection();
        return kFailed;
    }
    ENetEvent event;
    const int result = enet_host_service(enetHost_, &event, kHostWait);
    // Zero means that nothing happened within kHostWait, a negative number that ENet failed; the
    // event is not filled in for either.
    if (result <= 0) {
        enet_peer_reset(serverPeer_);
        std::fprintf(stderr, "Connection to server failed in Enet () - %d\n", result);
        DropConnection();
        return kFailed;
    }
    if (event.type != ENET_EVENT_TYPE_CONNECT) {
        enet_peer_reset(serverPeer_);
        std::fprintf(stderr, "Connection to server failed in Enet () - unexpected event came: %d\n",
                     static_cast<int>(event.type));
        DropConnection();
        return kFailed;
    }
    // Cleared before the request goes out, so that an acceptance left from an earlier session
    // cannot end the wait below.
    joinAccepted_ = false;
    host_ = false;
    MessageBuffer request;
    request.WriteByte(static_cast<std::uint8_t>(WireKind::JoinRequest));
    SendWire(serverPeer_, request);
    if (!WaitForHost([this] { return joinAccepted_; })) {
        // The wait also ends when serverPeer_ turns null, and then there is no peer left to reset.
        if (serverPeer_ != nullptr) {
            enet_peer_reset(serverPeer_);
        }
        DropConnection();
        return kFailed;
    }
    return Windows::DP_OK;
}

template <class Done>
bool IDirectPlayImp4::WaitForHost(Done done)
{
    const Windows::DWORD start = Windows::GetTickCount();
    for (;;) {
        Service();
        // Tested before the connection and the clock, so an answer that arrives together with the
        // loss of the host, or in the last round, still counts.
        if (done()) {
            return true;
        }
        if (serverPeer_ == nullptr || Windows::GetTickCount() - start >= kHostWait) {
            return false;
        }
        // ENet is served every 50 ms: nothing is due before then.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

Windows::HRESULT IDirectPlayImp4::SetSessionDesc(const Windows::DPSESSIONDESC2* session, Windows::DWORD)
{
    if (session == nullptr) {
        return Windows::DPERR_INVALIDPARAMS;
    }
    // The whole record is copied, then its text pointers are cleared because the texts belong to
    // the caller. Name and password are kept as strings in record_ and change only when Open
    // creates a session.
    description_ = *session;
    description_.lpszSessionNameA = nullptr;
    description_.lpszPasswordA = nullptr;
    description_.dwReserved1 = 0;
    description_.dwReserved2 = 0;
    // record_ is what Answer hands to session searches, so the flags, user values and counts are
    // repeated there.
    record_.flags = session->dwFlags;
    record_.user = {session->dwUser1, session->dwUser2, session->dwUser3, session->dwUser4};
    record_.maxPlayers = session->dwMaxPlayers;
    record_.currentPlayers = session->dwCurrentPlayers;
    return Windows::DP_OK;
}

Windows::HRESULT IDirectPlayImp4::CreatePlayer(Windows::DPID* id, const Windows::DPNAME* name,
                                               Windows::MPEventID event, const void* data, Windows::DWORD dataSize,
                                               Windows::DWORD flags)
{
    Expect(data == nullptr, "!lpData");
    Expect(dataSize == 0, "!dwDataSize");
    Expect(flags == 0, "!dwFlags");
    // Only the host applies the limits; a client leaves the decision to the host's answer. With 4
    // of 4 players the call fails, and a maximum of 0 refuses everyone.
    if (IsHost() && ((description_.dwFlags & Windows::DPSESSION_NEWPLAYERSDISABLED) != 0 ||
                     description_.dwCurrentPlayers >= description_.dwMaxPlayers)) {
        return kFailed;
    }
    const std::optional<std::uint32_t> index = players_.TakeIndex();
    if (!index) {
        return kFailed;
    }
    auto made = std::make_unique<PlayerRecord>(name != nullptr ? name->lpszShortNameA : nullptr,
                                               name != nullptr ? name->lpszLongNameA : nullptr);
    // The reference stays good after the pointer moves into the table, because the record itself
    // stays where it is on the heap.
    PlayerRecord& record = *made;
    record.flags = flags;
    record.event = event;
    record.local = true;
    if (IsHost()) {
        // The host's own index is the one used on the wire, so the id is known at once. A client's
        // record gets both from the host's answer.
        record.serverIndex = *index;
        record.id = PlayerRecord::IdOf(*index);
    }
    // The record must be in the table before the wait below, which serves the connection without
    // passing the record along.
    players_.Place(*index, std::move(made));

    if (!IsHost()) {
        if (serverPeer_ != nullptr) {
            SendPlayer(serverPeer_, record);
        }
        const bool answered = serverPeer_ != nullptr &&
                              WaitForHost([&record] { return record.serverIndex != PlayerRecord::kUnknownIndex; });
        // A refusal also ends the wait, as kRefusedIndex differs from kUnknownIndex, so it has to
        // be told apart here.
        if (!answered || record.serverIndex == PlayerRecord::kRefusedIndex) {
            // Never counted nor announced: the place is simply given back.
            players_.Remove(*index);
            return kFailed;
        }
    } else {
        AnnouncePlayer(record, nullptr);
    }
    if (id != nullptr) {
        *id = record.id;
    }
    // Counted before the message is queued, so the message includes the newcomer: with 2 players
    // before, it says 3. The new player is local and in the table, so he hears of his own creation
    // too.
    AddCounts(1);
    QueueCreatePlayer(record);
    return Windows::DP_OK;
}

Windows::HRESULT IDirectPlayImp4::DestroyPlayer(Windows::DPID id)
{
    const std::optional<std::uint32_t> index = players_.FindById(id);
    if (!index) {
        return kFailed;
    }
    RemovePlayer(*index, true);
    return Windows::DP_OK;
}

void IDirectPlayImp4::RemovePlayer(std::uint32_t index, bool tell)
{
    // The index must hold a player, since the record is used unchecked; both callers make sure of
    // it.
    const PlayerRecord& record = *players_.At(index);
    if (tell && IsHost()) {
        // The host tells each remote machine, the leaving player's own included. A client tells
        // only the host.
        for (ENetPeer* peer : RemotePeers(nullptr)) {
            SendKindAndIndex(peer, WireKind::PlayerGone, record.serverIndex);
        }
    } else if (tell && serverPeer_ != nullptr) {
        SendKindAndIndex(serverPeer_, WireKind::PlayerGone, record.serverIndex);
    }
    // Queued before the removal, because the record is gone afterwards and the message needs its
    // id, name and flags.
    QueueDestroyPlayer(record);
    players_.Remove(index);
    AddCounts(-1);
}

void IDirectPlayImp4::AddCounts(int change)
{
    // A description set meanwhile may hold fewer players than were counted: never below none.
    const auto apply = [change](Windows::DWORD& count) {
        // Worked out in 64 bits so that adding -1 to an unsigned count is plain subtraction: 3
        // becomes 2, and 0 stays 0.
        count = change < 0 && count == 0 ? 0 : static_cast<Windows::DWORD>(static_cast<std::int64_t>(count) + change);
    };
    apply(description_.dwCurrentPlayers);
    apply(record_.currentPlayers);
}

std::vector<ENetPeer*> IDirectPlayImp4::RemotePeers(const ENetPeer* except) const
{
    std::vector<ENetPeer*> peers;
    for (std::uint32_t index = 0; index < PlayerTable::kSize; ++index) {
        const PlayerRecord* record = players_.At(index);
        // Passing a peer as except leaves out that machine; null leaves out none, since records
        // without a peer are skipped already.
        if (record == nullptr || record->local || record->peer == nullptr || record->peer == except) {
            continue;
        }
        bool known = false;
        for (const ENetPeer* peer : peers) {
            known = known || peer == record->peer;
        }
        if (!known) {
            peers.push_back(record->peer);
        }
    }
    return peers;
}

void IDirectPlayImp4::AnnouncePlayer(const PlayerRecord& record, const ENetPeer* except)
{
    // One message per machine: a machine with two players must not hear of a newcomer twice.
    for (ENetPeer* peer : RemotePeers(except)) {
        SendPlayer(peer, record);
    }
}

Windows::HRESULT IDirectPlayImp4::EnumPlayers(const Windows::GUID* group, Windows::LPDPENUMPLAYERSCALLBACK2 callback,
                                              void* context, Windows::DWORD flags)
{
    Expect(group == nullptr, "!guid");
    Expect((flags & Windows::DPENUMPLAYERS_SESSION) == 0, "(flags & DPENUMPLAYERS_SESSION ) == 0");
    const bool localOnly = (flags & Windows::DPENUMPLAYERS_LOCAL) != 0;
    const bool remoteOnly = (flags & Windows::DPENUMPLAYERS_REMOTE) != 0;
    // No player is both local and remote, so asking for both lists nobody and still succeeds.
    if ((localOnly && remoteOnly) || callback == nullptr) {
        return Windows::DP_OK;
    }
    for (std::uint32_t index = 0; index < PlayerTable::kSize; ++index) {
        const PlayerRecord* record = players_.At(index);
        if (record == nullptr || (localOnly && !record->local) || (remoteOnly && record->local)) {
            continue;
        }
        // The record is not touched after the callback returns, and the next index is looked up
        // afresh, so the callback may destroy the player it was given.
        callback(record->id, Windows::DPPLAYERTYPE_PLAYER, &record->name, record->flags, context);
    }
    return Windows::DP_OK;
}

Windows::HRESULT IDirectPlayImp4::Send(Windows::DPID from, Windows::DPID to, Windows::DWORD flags, const void* data,
                                       Windows::DWORD size)
{
    Expect((flags & Windows::DPSEND_GUARANTEED) != 0, "flags & DPSEND_GUARANTEED");
    // What cannot go on the wire whole is refused, for local players as well.
    if (!MessageBuffer::CheckSize(std::uint64_t{kUserHeader} + size)) {
        return kFailed;
    }
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    const std::optional<std::uint32_t> fromIndex = players_.FindById(from);
    // An unknown sender or receiver makes the message vanish with success, so DP_OK does not prove
    // delivery.
    if (!fromIndex) {
        return Windows::DP_OK;
    }
    const PlayerRecord& sender = *players_.At(*fromIndex);
    if (to != Windows::DPID_ALLPLAYERS) {
        const std::optional<std::uint32_t> toIndex = players_.FindById(to);
        if (!toIndex) {
            return Windows::DP_OK;
        }
        const PlayerRecord& receiver = *players_.At(*toIndex);
        if (receiver.local) {
            // Local queues go by this machine's table index, the wire by serverIndex. On a client
            // the two can differ, so they must not be swapped.
            QueueUser(bytes, size, static_cast<std::int32_t>(*fromIndex), *toIndex);
        } else if (IsHost()) {
            SendUser(receiver.peer, sender.serverIndex, receiver.serverIndex, bytes, size);
        } else if (serverPeer_ == nullptr || !SendUser(serverPeer_, sender.serverIndex, receiver.serverIndex, bytes, size)) {
            return kFailed;
        }
        return Windows::DP_OK;
    }
    bool remote = false;
    for (std::uint32_t index = 0; index < PlayerTable::kSize; ++index) {
        const PlayerRecord* receiver = players_.At(index);
        // The sender gets no copy of his own broadcast, though a message addressed to his own id
        // is queued for him.
        if (receiver == nullptr || index == *fromIndex) {
            continue;
        }
        if (receiver->local) {
            QueueUser(bytes, size, static_cast<std::int32_t>(*fromIndex), index);
        } else if (IsHost()) {
            SendUser(receiver->peer, sender.serverIndex, receiver->serverIndex, bytes, size);
        } else {
            // A client only notes that someone remote exists. With three remote players it still
            // sends one message after the loop, addressed to kWireAllPlayers, while the host sends
            // one for each remote player.
            remote = true;
        }
    }
    if (remote && (serverPeer_ == nullptr || !SendUser(serverPeer_, sender.serverIndex, kWireAllPlayers, bytes, size))) {
        return kFailed;
    }
    return Windows::DP_OK;
}

Windows::HRESULT IDirectPlayImp4::Receive(Windows::DPID* from, Windows::DPID* to, Windows::DWORD flags, void* data,
                                          Windows::DWORD* size)
{
    Service();
    // Frees the message handed out last time, even if this call finds none; its name pointers are
    // dead from here on.
    delivered_.reset();
    // Flags naming neither player mean any message, and DPRECEIVE_ALL overrides both filters.
    const bool any = (flags & Windows::DPRECEIVE_ALL) != 0 ||
                     (flags & (Windows::DPRECEIVE_TOPLAYER | Windows::DPRECEIVE_FROMPLAYER)) == 0;
    auto found = pending_.end();
    for (auto it = pending_.begin(); it != pending_.end();) {
        const PendingMessage& message = **it;
        const PlayerRecord* receiver = players_.At(message.GetReceiver());
        // What a player sent before he left is still his: a host's last messages reach
        // the client that hears of his leaving in the same service.
        if (receiver == nullptr) {
            // A message whose receiver has left is dropped during the search. erase returns the
            // next entry, so the loop must not step again.
            it = pending_.erase(it);
            continue;
        }
        const Windows::DPID senderId = message.GetSenderId();
        // With both filters set, both must hold. A filter whose pointer is null matches nothing.
        const bool matches = any || (((flags & Windows::DPRECEIVE_TOPLAYER) == 0 || (to != nullptr && receiver->id == *to)) &&
                                     ((flags & Windows::DPRECEIVE_FROMPLAYER) == 0 || (from != nullptr && senderId == *from)));
        if (matches) {
            found = it;
            break;
        }
        ++it;
    }
    if (found == pending_.end()) {
        return Windows::DPERR_NOMESSAGES;
    }
    if (size == nullptr) {
        return Windows::DPERR_INVALIDPARAMS;
    }
    const PendingMessage& message = **found;
    // The message stays queued: for one of 100 bytes, a call with room for 64 learns the size 100
    // and a second call with that much room gets it. Null data serves to ask for the size.
    if (*size < message.GetSize() || (data == nullptr && message.GetSize() > 0)) {
        *size = message.GetSize();
        return Windows::DPERR_BUFFERTOOSMALL;
    }
    if (from != nullptr) {
        *from = message.GetSenderId();
    }
    if (to != nullptr) {
        *to = players_.At(message.GetReceiver())->id;
    }
    *size = message.GetSize();
    if (message.GetSize() > 0) {
        std::memcpy(data, message.GetStorage(), message.GetSize());
    }
    if ((flags & Windows::DPRECEIVE_PEEK) == 0) {
        // Moved out before the erase, which would otherwise destroy the message and the texts its
        // name pointers use. A peek leaves it queued, ready to be found again.
        delivered_ = std::move(*found);
        pending_.erase(found);
    }
    return Windows::DP_OK;
}

void IDirectPlayImp4::QueueUser(const std::uint8_t* data, std::uint32_t size, std::int32_t sender,
                                std::uint32_t receiver)
{
    // A user message always has a player as its sender: one of nobody could pass for
    // the session's own.
    const PlayerRecord* from = players_.At(sender);
    if (from == nullptr) {
        return;
    }
    // The sender's id is taken now, not when the message is read, so it remains available after
    // his record is gone.
    Queue(std::make_unique<PendingMessage>(data, size, from->id, static_cast<std::int32_t>(receiver)), receiver);
}

template <class Make>
void IDirectPlayImp4::QueueToLocalPlayers(Make make)
{
    for (std::uint32_t index = 0; index < PlayerTable::kSize; ++index) {
        const PlayerRecord* receiver = players_.At(index);
        if (receiver != nullptr && receiver->local) {
            // Each receiver needs a message of his own, since the queue owns every entry and
            // Receive removes them one at a time.
            Queue(make(static_cast<std::int32_t>(index)), index);
        }
    }
}

void IDirectPlayImp4::QueueCreatePlayer(const PlayerRecord& record)
{
    Windows::DPMSG_CREATEPLAYERORGROUP message;
    message.dpId = record.id;
    message.dwCurrentPlayers = record_.currentPlayers;
    message.dpnName = record.name;
    message.dwFlags = record.flags;
    QueueToLocalPlayers([&message](std::int32_t index) { return PendingMessage::CreatePlayer(message, index); });
}

void IDirectPlayImp4::QueueDestroyPlayer(const PlayerRecord& record)
{
    Windows::DPMSG_DESTROYPLAYERORGROUP message;
    message.dpId = record.id;
    message.dpnName = record.name;
    message.dwFlags = record.flags;
    QueueToLocalPlayers([&message](std::int32_t index) { return PendingMessage::DestroyPlayer(message, index); });
}

void IDirectPlayImp4::QueueSessionLost()
{
    QueueToLocalPlayers([](std::int32_t index) { return PendingMessage::SessionLost(index); });
}

void IDirectPlayImp4::Queue(std::unique_ptr<PendingMessage> message, std::uint32_t receiver)
{
    // Queued before the event is set, so that a thread woken by the event finds the message there.
    // A player without an event has to poll Receive.
    pending_.push_back(std::move(message));
    const PlayerRecord* record = players_.At(receiver);
    if (record != nullptr && record->event != nullptr) {
        Windows::MPSetEvent(record->event, kMessageFlags);
    }
}

Windows::HRESULT IDirectPlayImp4::EnumSessions(const Windows::DPSESSIONDESC2* session, Windows::DWORD timeOut,
                                               Windows::LPDPENUMSESSIONSCALLBACK2 callback, void* context,
                                               Windows::DWORD flags)
{
    const SessionAnswer answer = Answer();
    // Only a host passes its own session along. The answer lives on this stack, so the pointer is
    // good just for the duration of the call.
    search_.Enumerate(session, timeOut, callback, context, flags, IsHost() ? &answer : nullptr);
    return Windows::DP_OK;
}

Windows::HRESULT IDirectPlayImp4::InitializeConnection(const void* connection, Windows::DWORD)
{
    // A compound address is its text in a block of 1024 bytes.
    const char* text = static_cast<const char*>(connection);
    const std::string address = text != nullptr ? std::string(text, strnlen(text, 1024)) : std::string();
    // An empty address changes nothing: a host and port given earlier stay in force.
    if (address.empty()) {
        return Windows::DP_OK;
    }
    addressGiven_ = true;
    const std::size_t colon = address.find(':');
    // "lanhost:5000" splits into host and port. Without a colon the whole text is the host; with
    // nothing after the colon, portGiven_ stays false and Open uses kSessionPort.
    hostText_ = address.substr(0, colon);
    portText_ = colon != std::string::npos ? address.substr(colon + 1) : std::string();
    portGiven_ = !portText_.empty();
    search_.SearchAt(hostText_);
    return Windows::DP_OK;
}

SessionAnswer IDirectPlayImp4::Answer() const
{
    SessionAnswer answer;
    // This points at the live record, so the answer must not outlive the session object. Address
    // and port come from the ENet host when there is one.
    answer.record = &record_;
    if (enetHost_ != nullptr) {
        answer.address = enetHost_->address.host;
        answer.port = enetHost_->address.port;
    }
    return answer;
}

Windows::HRESULT IDirectPlayImp4::EnumConnections(const Windows::GUID*, Windows::LPDPENUMCONNECTIONSCALLBACK callback,
                                                  void* context, Windows::DWORD)
{
    // Nothing reads the connection data back: it only has to be there.
    static char connection[] = "TCP/IP through ENet.";
    static char shortName[] = "DPTCPIPFaker";
    static char longName[] = "DirectPlay4 TCP/IP Connection Faker";
    const Windows::DPNAME name{16, 0, shortName, longName};
    if (callback != nullptr) {
        // The provider is passed as the address of DPSPGUID_TCPIP itself, because providers are
        // compared by address. The static texts remain valid after the callback returns.
        callback(&Windows::DPSPGUID_TCPIP, connection, sizeof connection, &name, 0, context);
    }
    return Windows::DP_OK;
}

Windows::HRESULT IDirectPlayImp4::CreateGroup(Windows::DPID*, const Windows::DPNAME*, const void*, Windows::DWORD,
                                              Windows::DWORD)
{
    // *id is left as the caller had it, so no group id can be read from it.
    return Windows::DP_OK;
}

Windows::HRESULT IDirectPlayImp4::DestroyGroup(Windows::DPID)
{
    return Windows::DP_OK;
}

Windows::HRESULT IDirectPlayImp4::AddPlayerToGroup(Windows::DPID, Windows::DPID)
{
    return Windows::DP_OK;
}

Windows::HRESULT IDirectPlayImp4::DeletePlayerFromGroup(Windows::DPID, Windows::DPID)
{
    return Windows::DP_OK;
}

} // namespace Tarsk
