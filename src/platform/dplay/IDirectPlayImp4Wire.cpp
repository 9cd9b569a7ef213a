/** @file IDirectPlayImp4Wire.cpp The session interface's service step: what goes on the wire and what comes in from the peers. */
#include "platform/dplay/IDirectPlayImp4.h"

#include "platform/shell/TarskAssert.h"
#include "platform/win32/Clock.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace Tarsk {

namespace {

/// A message that breaks the rules is dropped whole, and said so.
void Warn(const char* why)
{
    std::fprintf(stderr, "Dropped a session message: %s\n", why);
}

} // namespace

// The only way in for the network: draining ENet here leads through Handle and HandleDisconnect to
// the queue that Receive reads. Connect events pass unhandled, since a new connection counts for
// nothing until its join request is accepted.
void IDirectPlayImp4::Service()
{
    const Windows::DWORD now = Windows::GetTickCount();
    // The unsigned difference survives the wrap of the tick count: last served at 0xFFFFFFF0 and
    // now at 0x30 gives 64, which is over 50. A gap of exactly 50 still waits. serviced_ forces
    // the first pass, because lastService_ starts at 0, which is also a valid tick.
    if (enetHost_ != nullptr && (!serviced_ || now - lastService_ > kServiceInterval)) {
        serviced_ = true;
        lastService_ = now;
        ENetEvent event;
        for (;;) {
            // Each call hands out at most one event and a timeout of 0 never waits, so the loop
            // runs until nothing is left. Handlers may send from inside it, as enet_host_flush
            // dispatches no events.
            const int result = enet_host_service(enetHost_, &event, 0);
            if (result == 0) {
                break;
            }
            if (result < 0) {
                std::fprintf(stderr, "Error %d in enet_host_service()\n", result);
                break;
            }
            if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                if (event.channelID == 0) {
                    Handle(event.peer, event.packet->data, event.packet->dataLength);
                } else {
                    ReportAssert("event.channelID == 0", __FILE__, __LINE__);
                }
                // The packet belongs to whoever receives the event. It goes only after Handle has
                // finished with its bytes, and also when it came on the wrong channel.
                enet_packet_destroy(event.packet);
            } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
                HandleDisconnect(event.peer);
            }
        }
    }
    // Outside the interval check, so the search is polled on every call, even with no ENet host.
    // Only a host has a session to answer with; a client passes null.
    const SessionAnswer answer = Answer();
    search_.Poll(IsHost() ? &answer : nullptr);
}

bool IDirectPlayImp4::SendWire(ENetPeer* peer, const MessageBuffer& message)
{
    if (peer == nullptr || enetHost_ == nullptr) {
        return false;
    }
    // ENet copies the bytes, so the caller's buffer may end right after the call.
    ENetPacket* packet = enet_packet_create(message.GetStorage(), message.GetSize(), ENET_PACKET_FLAG_RELIABLE);
    if (packet == nullptr) {
        return false;
    }
    if (enet_peer_send(peer, 0, packet) < 0) {
        // ENet takes over the packet only when the send succeeds; after a failure it is still ours
        // to destroy.
        enet_packet_destroy(packet);
        return false;
    }
    // Sends at once instead of leaving the packet until the next service, which may be more than
    // 50 ms away.
    enet_host_flush(enetHost_);
    return true;
}

// Layout: kind, sender, receiver, data size, data. The header takes 1 + 4 + 4 + 4 = 13 bytes. Both
// indices are the host's places, not this machine's.
bool IDirectPlayImp4::SendUser(ENetPeer* peer, std::uint32_t fromIndex, std::uint32_t toIndex, const void* data,
                               Windows::DWORD size)
{
    MessageBuffer message;
    const bool whole = message.WriteByte(static_cast<std::uint8_t>(WireKind::User)) &&
                       WriteWireU32(message, fromIndex) && WriteWireU32(message, toIndex) &&
                       WriteWireU32(message, size) && message.Write(static_cast<const std::uint8_t*>(data), size);
    // Send has refused what does not fit.
    return whole && SendWire(peer, message);
}

void IDirectPlayImp4::SendPlayer(ENetPeer* peer, const PlayerRecord& record)
{
    MessageBuffer message;
    const bool whole = message.WriteByte(static_cast<std::uint8_t>(WireKind::Player)) &&
                       WriteWireText(message, record.name.lpszShortNameA) &&
                       WriteWireText(message, record.name.lpszLongNameA) && WriteWireU32(message, record.flags) &&
                       WriteWireU32(message, record.serverIndex);
    if (!whole) {
        const auto text = [](const char* name) { return name != nullptr ? std::strlen(name) + 1 : 1; };
        // Nothing is sent; CheckSize gets the size the whole message would have had. A missing
        // name counts as its end byte alone: "Bob" with no long name makes 1 + 4 + 1 + 8 = 14.
        MessageBuffer::CheckSize(1 + text(record.name.lpszShortNameA) + text(record.name.lpszLongNameA) + 8);
        return;
    }
    SendWire(peer, message);
}

void IDirectPlayImp4::SendKindAndIndex(ENetPeer* peer, WireKind kind, std::uint32_t index)
{
    MessageBuffer message;
    message.WriteByte(static_cast<std::uint8_t>(kind));
    WriteWireU32(message, index);
    SendWire(peer, message);
}

// The index must be a taken place, because the host reads its record without a check; both callers
// get it from FindByServerIndex. A client can say yes to everything since Handle has already
// dropped what did not come from serverPeer_.
bool IDirectPlayImp4::SpeaksFor(const ENetPeer* peer, std::uint32_t index) const
{
    return !IsHost() || players_.At(index)->peer == peer;
}

void IDirectPlayImp4::Handle(ENetPeer* peer, const std::uint8_t* bytes, std::size_t size)
{
    // Tested before the size is narrowed to 32 bits and before a buffer is built from it.
    if (size > MessageBuffer::BIG_ENOUGH) {
        Warn("longer than 8192 bytes");
        return;
    }
    if (!IsHost() && peer != serverPeer_) {
        Warn("not from the host");
        return;
    }
    MessageBuffer message(bytes, static_cast<std::uint32_t>(size));
    std::uint8_t kind = 0;
    if (!message.ReadByte(kind)) {
        Warn("empty");
        return;
    }
    switch (static_cast<WireKind>(kind)) {
    case WireKind::User:
        HandleUser(peer, message);
        return;
    case WireKind::JoinRequest:
        if (IsHost()) {
            HandleJoinRequest(peer);
            return;
        }
        // A join request sent to a client ends at the unknown-message line below, as do kind None
        // and numbers with no case.
        break;
    case WireKind::JoinAccepted:
        joinAccepted_ = true;
        return;
    case WireKind::Player:
        HandlePlayer(peer, message);
        return;
    case WireKind::PlayerAnswer:
        HandlePlayerAnswer(message);
        return;
    case WireKind::PlayerGone:
        HandlePlayerGone(peer, message);
        return;
    case WireKind::None:
        break;
    }
    std::fputs("Got unknown message in connection callback - handle it\n", stderr);
}

void IDirectPlayImp4::HandleUser(ENetPeer* peer, MessageBuffer& message)
{
    std::uint32_t fromIndex = 0;
    std::uint32_t toIndex = 0;
    std::uint32_t size = 0;
    if (!ReadWireU32(message, fromIndex) || !ReadWireU32(message, toIndex) || !ReadWireU32(message, size)) {
        Warn("a user message ends inside its header");
        return;
    }
    // Compared with what remains rather than added to the position, so a claimed size of
    // 0xFFFFFFFF cannot wrap around and pass.
    if (size > message.GetRemaining()) {
        Warn("a user message's data runs past its packet");
        return;
    }
    const std::uint8_t* data = message.GetStorage() + message.GetPosition();
    // Wire indices are the host's places. On a client the same player may sit at a different
    // place, so each index is translated before use. An unknown sender or receiver is dropped
    // without a warning.
    const std::optional<std::uint32_t> from = players_.FindByServerIndex(fromIndex);
    if (!from) {
        return;
    }
    if (!SpeaksFor(peer, *from)) {
        Warn("a user message claims a sender of another machine");
        return;
    }
    const auto sender = static_cast<std::int32_t>(*from);
    // What the host passes on is the message as it came, without anything behind its data.
    MessageBuffer forwarded(message.GetStorage(), message.GetPosition() + size);
    if (toIndex != kWireAllPlayers) {
        const std::optional<std::uint32_t> to = players_.FindByServerIndex(toIndex);
        if (!to) {
            return;
        }
        const PlayerRecord& receiver = *players_.At(*to);
        if (receiver.local) {
            QueueUser(data, size, sender, *to);
        } else if (!IsHost()) {
            ReportAssert("mPlayers[toIndex]->IsLocal", __FILE__, __LINE__);
        } else if (receiver.peer == nullptr) {
            ReportAssert("mPlayers[toIndex]->PlayerPeer", __FILE__, __LINE__);
        } else {
            // Only the host relays, since clients have no connection to each other. The bytes go
            // on unchanged because server indices mean the same on every machine.
            SendWire(receiver.peer, forwarded);
        }
        return;
    }
    for (std::uint32_t index = 0; index < PlayerTable::kSize; ++index) {
        const PlayerRecord* receiver = players_.At(index);
        if (receiver != nullptr && receiver->local) {
            QueueUser(data, size, sender, index);
        }
    }
    if (IsHost()) {
        // One copy per machine, which then deals it out to its own local players. The peer it came
        // from is left out, so the message does not return to its sender.
        for (ENetPeer* other : RemotePeers(peer)) {
            SendWire(other, forwarded);
        }
    }
}

void IDirectPlayImp4::HandleJoinRequest(ENetPeer* peer)
{
    if ((description_.dwFlags & Windows::DPSESSION_JOINDISABLED) != 0) {
        // This only starts the disconnect; ENet reports its end later as an event, which reaches
        // HandleDisconnect.
        enet_peer_disconnect(peer, 0);
        return;
    }
    // A repeated request adds no second entry, but is accepted again and gets the player list
    // again.
    if (std::find(joinedPeers_.begin(), joinedPeers_.end(), peer) == joinedPeers_.end()) {
        joinedPeers_.push_back(peer);
    }
    MessageBuffer accepted;
    accepted.WriteByte(static_cast<std::uint8_t>(WireKind::JoinAccepted));
    // Acceptance goes out before the players. Both are reliable on channel 0, so they arrive in
    // that order.
    SendWire(peer, accepted);
    for (std::uint32_t index = 0; index < PlayerTable::kSize; ++index) {
        if (const PlayerRecord* record = players_.At(index)) {
            SendPlayer(peer, *record);
        }
    }
}

// Works in both directions. On the host the message asks for a new player: the host picks the
// place, answers the asking peer and announces the player to the others. On a client it is the
// host's news of a player elsewhere, stored under the server index given.
void IDirectPlayImp4::HandlePlayer(ENetPeer* peer, MessageBuffer& message)
{
    std::string shortName;
    std::string longName;
    std::uint32_t flags = 0;
    std::uint32_t serverIndex = 0;
    if (!ReadWireText(message, shortName) || !ReadWireText(message, longName) || !ReadWireU32(message, flags) ||
        !ReadWireU32(message, serverIndex)) {
        Warn("a player message ends inside a field");
        return;
    }
    // A peer that was never let in has no say, also when joins are closed.
    if (IsHost() && std::find(joinedPeers_.begin(), joinedPeers_.end(), peer) == joinedPeers_.end()) {
        Warn("a player message from a peer that has not joined");
        return;
    }
    // Only a client relies on the index in the message; the host ignores it and uses the place it
    // takes itself.
    if (!IsHost() && (serverIndex >= PlayerTable::kSize || players_.FindByServerIndex(serverIndex))) {
        Warn("a player message names a place that is not free");
        return;
    }
    // With dwMaxPlayers 8, a request at 7 current players goes on and one at 8 is refused. A full
    // table ends in the same refusal below.
    const bool refused = IsHost() && ((description_.dwFlags & Windows::DPSESSION_NEWPLAYERSDISABLED) != 0 ||
                                      description_.dwCurrentPlayers >= description_.dwMaxPlayers);
    const std::optional<std::uint32_t> index = refused ? std::nullopt : players_.TakeIndex();
    if (!index) {
        if (IsHost()) {
            MessageBuffer answer;
            answer.WriteByte(static_cast<std::uint8_t>(WireKind::PlayerAnswer));
            answer.WriteByte(0);
            WriteWireU32(answer, PlayerRecord::kUnknownIndex);
            SendWire(peer, answer);
        }
        return;
    }
    // An empty name on the wire is a name that was never given.
    auto made = std::make_unique<PlayerRecord>(shortName.empty() ? nullptr : shortName.c_str(),
                                               longName.empty() ? nullptr : longName.c_str());
    // Taken before the move: `made` is empty afterwards, while the record is still needed for the
    // announcement and the queue.
    PlayerRecord& record = *made;
    record.flags = flags;
    // On the host, place and server index are equal. If the host takes place 3, a client may store
    // the player at place 1, yet both derive the id from 3, so the id agrees on all machines.
    record.serverIndex = IsHost() ? *index : serverIndex;
    record.id = PlayerRecord::IdOf(record.serverIndex);
    if (IsHost()) {
        record.peer = peer;
    }
    players_.Place(*index, std::move(made));
    if (IsHost()) {
        MessageBuffer answer;
        answer.WriteByte(static_cast<std::uint8_t>(WireKind::PlayerAnswer));
        answer.WriteByte(1);
        WriteWireU32(answer, *index);
        SendWire(peer, answer);
        AnnouncePlayer(record, peer);
    }
    AddCounts(1);
    QueueCreatePlayer(record);
}

void IDirectPlayImp4::HandlePlayerAnswer(MessageBuffer& message)
{
    std::uint8_t accepted = 0;
    std::uint32_t serverIndex = 0;
    if (!message.ReadByte(accepted) || !ReadWireU32(message, serverIndex)) {
        Warn("a player answer ends inside a field");
        return;
    }
    // The answer does not say which player it is for, so it goes to the local one still waiting
    // for his place.
    const std::optional<std::uint32_t> index = players_.FindUnanswered();
    if (!index) {
        ReportAssert("index < ENET_MAX_PLAYERS", __FILE__, __LINE__);
        return;
    }
    PlayerRecord& record = *players_.At(*index);
    if (accepted != 0 && (serverIndex >= PlayerTable::kSize || players_.FindByServerIndex(serverIndex))) {
        Warn("a player answer gives a place that is not free");
        record.serverIndex = PlayerRecord::kRefusedIndex;
        return;
    }
    record.serverIndex = accepted != 0 ? serverIndex : PlayerRecord::kRefusedIndex;
    record.id = accepted != 0 ? PlayerRecord::IdOf(serverIndex) : 0;
}

void IDirectPlayImp4::HandlePlayerGone(ENetPeer* peer, MessageBuffer& message)
{
    std::uint32_t serverIndex = 0;
    if (!ReadWireU32(message, serverIndex)) {
        Warn("a player-gone message ends inside its index");
        return;
    }
    const std::optional<std::uint32_t> index = players_.FindByServerIndex(serverIndex);
    if (!index) {
        return;
    }
    if (!SpeaksFor(peer, *index)) {
        Warn("a player-gone message names a player of another machine");
        return;
    }
    // The host has the removal told to the remaining clients, which hear of it only through the
    // host; a client just removes the player.
    RemovePlayer(*index, IsHost());
}

void IDirectPlayImp4::HandleDisconnect(ENetPeer* peer)
{
    if (peer == serverPeer_ && serverPeer_ != nullptr) {
        // Cleared first: SendWire then refuses the lost connection, and Handle drops anything that
        // still claims to come from it. Local players stay; the others are removed before the loss
        // of the session is queued.
        serverPeer_ = nullptr;
        for (std::uint32_t index = 0; index < PlayerTable::kSize; ++index) {
            const PlayerRecord* record = players_.At(index);
            if (record != nullptr && !record->local) {
                RemovePlayer(index, false);
            }
        }
        QueueSessionLost();
        return;
    }
    // ENet reuses its peer structures. An entry left here would let the next connection in the
    // same slot add players without a join request.
    std::erase(joinedPeers_, peer);
    for (std::uint32_t index = 0; index < PlayerTable::kSize; ++index) {
        PlayerRecord* record = players_.At(index);
        if (record != nullptr && !record->local && record->peer == peer) {
            // Cleared before the removal is told, so this record no longer points at the
            // connection that is gone.
            record->peer = nullptr;
            RemovePlayer(index, true);
        }
    }
}

} // namespace Tarsk
