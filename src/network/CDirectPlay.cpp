/** @file CDirectPlay.cpp The session object: hosting, joining, searching, sending and its chat groups. */
#include "network/CDirectPlay.h"

#include "core/BootUpFlag.h"
#include "core/GameState.h"
#include "core/SessionService.h"
#include "data/ByteOrder.h"
#include "events/CTQChatEvent.h"
#include "events/CTQClient.h"
#include "events/CTQNetEvent.h"
#include "events/EventOrigin.h"
#include "events/EventPosting.h"
#include "events/SystemReceivers.h"
#include "game/CompatibilityRecord.h"
#include "game/GameHooks.h"
#include "network/CNetwork.h"
#include "platform/dplay/DirectPlayCreate.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

using namespace Windows;

// Owns the one session object and connects it to the rest of the game. CreateDirectPlay builds it
// and installs the hooks through which other code reaches it; DeleteDirectPlay takes them back
// before destroying it. A player enumerates connections, initialises one, then hosts, or searches
// and joins by list index. Hosting and joining both end in CreateLocalPlayer, which marks the
// session open. Sends and chat groups then work on that session. session_ can be null, so methods
// test it before use.
std::unique_ptr<CDirectPlay> g_directPlay;

/// Nothing compares it; it only has to stay the same.
constexpr GUID kApplicationGuid{0x5D3A8C21U, 0x7B14, 0x4E92, {0xA1, 0x6C, 0x3F, 0x58, 0x0B, 0xD2, 0x94, 0x17}};

constexpr DWORD kHostOpenFlags = DPOPEN_CREATE | DPOPEN_RETURNSTATUS;
constexpr DWORD kSendFlags = DPSEND_GUARANTEED | DPSEND_HIGHPRIORITY;
// With the asynchronous flag EnumSessions returns without waiting for the search to time out, so a
// caller repeats it to pick up later replies.
constexpr DWORD kSearchFlags = DPENUMSESSIONS_RETURNSTATUS | DPENUMSESSIONS_ASYNC;
constexpr DWORD kConstructionFlags = 0x2001;
// Either flag alone is enough to keep a session out of the list.
constexpr DWORD kUnlistedSession = DPSESSION_JOINDISABLED | DPSESSION_NEWPLAYERSDISABLED;

// An empty factory means the platform's own session is created. The constructor is where it is
// asked, so it must be set before CreateDirectPlay.
DirectPlayFactory& Factory()
{
    static DirectPlayFactory factory;
    return factory;
}

FoundSessionListener& Listener()
{
    static FoundSessionListener listener;
    return listener;
}

} // namespace

// Both words must match. They arrive in the order FillSessionDesc writes them, checksum in dwUser1
// and version in dwUser2, so the two places must change together.
bool IsSameVersionAsHere(std::uint32_t checksum, std::uint32_t version)
{
    const CompatibilityRecord& here = GetCompatibilityRecord();
    return checksum == here.checksum && version == here.version;
}

void SetDirectPlayFactory(DirectPlayFactory factory)
{
    Factory() = std::move(factory);
}

void SetFoundSessionListener(FoundSessionListener listener)
{
    Listener() = std::move(listener);
}

CDirectPlay::CDirectPlay()
{
    session_ = Factory() ? Factory()() : Tarsk::CreateDirectPlay();
    lobby_ = Tarsk::CreateDirectPlayLobby();
    ResetSlots();
    // Sized once here: OnSessionFound writes by index and never grows the list, so its limit of
    // kMaxPlayers keeps the index in range.
    found_.resize(static_cast<std::size_t>(kMaxPlayers));
    ownDesc_.dwFlags = kConstructionFlags;
    if (session_ != nullptr) {
        session_->SetSessionDesc(&ownDesc_, 0);
    }
    if (MPCreateEvent(&signal_) != noErr) {
        std::fprintf(stderr, "status == noErr\n");
    }
}

CDirectPlay::~CDirectPlay()
{
    if (session_ != nullptr) {
        lastResult_ = 0;
        if (sessionOpen_) {
            // The local player exists just while the session is open, and has to go before the
            // session closes.
            session_->DestroyPlayer(localPlayerId_);
        }
        session_->Close();
        session_->Release();
    }
    if (lobby_ != nullptr) {
        lobby_->Release();
    }
    // Deleted after the session is released, because the local player was created with this event
    // as its signal.
    if (signal_ != nullptr && MPDeleteEvent(signal_) != noErr) {
        std::fprintf(stderr, "status == noErr\n");
    }
}

// Closes and releases the session and resets the state that depended on it; lobby_ stays until the
// destructor. With session_ null, hosting and sending return false from then on.
void CDirectPlay::ReleaseLobby()
{
    if (session_ != nullptr) {
        session_->Close();
        session_->Release();
        session_ = nullptr;
    }
    // The group ids belonged to the closed session. Clearing them makes HasGroup false for every
    // slot.
    groups_ = {};
    playersChanged_ = false;
    sessionOpen_ = false;
    host_ = false;
}

bool CDirectPlay::EnumConnections()
{
    if (session_ == nullptr) {
        return false;
    }
    // The callback only sets bits, so a connection that has gone since the last enumeration would
    // otherwise keep its bit.
    connectionMask_ = 0;
    return session_->EnumConnections(&kApplicationGuid, &OnConnectionFound, this, DPCONNECTION_DIRECTPLAY) == DP_OK;
}

// Records a known provider by its place in the kinds array: bit 0 for IPX, 1 for TCP/IP, 2 for
// serial, 3 for modem. Finding IPX and TCP/IP gives the mask 3.
BOOL CDirectPlay::OnConnectionFound(const GUID* provider, void* connection, DWORD size, const DPNAME*, DWORD,
                                    void* context)
{
    auto* self = static_cast<CDirectPlay*>(context);
    const std::array<const GUID*, 4> kinds = {&DPSPGUID_IPX, &DPSPGUID_TCPIP, &DPSPGUID_SERIAL, &DPSPGUID_MODEM};
    for (std::size_t kind = 0; provider != nullptr && kind < kinds.size(); ++kind) {
        if (*provider == *kinds[kind]) {
            const auto* bytes = static_cast<const std::uint8_t*>(connection);
            // A null connection gives an empty range, which clears the stored bytes.
            self->connections_[kind].assign(bytes, bytes != nullptr ? bytes + size : bytes);
            self->connectionMask_ |= 1U << kind;
        }
    }
    // Non-zero keeps the enumeration going, also after a provider that is not in the list.
    return 1;
}

// Does two jobs by operation: a query reports whether the connection kind can be used, an
// initialise builds a compound address and gives it to the session. Either way the player list is
// cleared first.
bool CDirectPlay::InitializeConnection(std::int32_t kind, std::uint32_t operation, const char* address)
{
    ClearPlayers();
    if (session_ == nullptr) {
        return false;
    }
    // The kind is used as the bit number set in OnConnectionFound, so the two numberings must
    // agree. With mask 2, kind 1 gives 2 >> 1 & 1 = 1. Serial and modem are recorded there but not
    // accepted here.
    const bool enumerated = (kind == kConnectionIpx || kind == kConnectionTcpIp) && (connectionMask_ >> kind & 1U) != 0;
    if (operation == kConnectionQuery) {
        return enumerated;
    }
    if (operation != kConnectionInitialise) {
        return false;
    }
    lastResult_ = DPERR_UNAVAILABLE;
    // The address element keeps a pointer into this string, so it must outlive both
    // CreateCompoundAddress calls.
    const std::string inet = address != nullptr ? address : "";
    std::vector<DPCOMPOUNDADDRESSELEMENT> elements;
    if (enumerated && kind == kConnectionIpx) {
        elements.push_back({DPAID_ServiceProvider, sizeof(GUID), &DPSPGUID_IPX});
    } else if (enumerated) {
        elements.push_back({DPAID_ServiceProvider, sizeof(GUID), &DPSPGUID_TCPIP});
        // The size counts the terminating zero: "host" is passed as 5 bytes.
        elements.push_back({DPAID_INet, static_cast<DWORD>(inet.size() + 1), inet.c_str()});
    }
    DWORD size = 0;
    if (lobby_ != nullptr) {
        // This first call has no buffer and just reports the size needed; the second one fills the
        // buffer.
        lobby_->CreateCompoundAddress(elements.data(), static_cast<DWORD>(elements.size()), nullptr, &size);
    }
    std::vector<std::uint8_t> compound(size);
    if (lobby_ != nullptr && size > 0) {
        lobby_->CreateCompoundAddress(elements.data(), static_cast<DWORD>(elements.size()), compound.data(), &size);
    }
    lastResult_ = session_->InitializeConnection(compound.empty() ? nullptr : compound.data(), 0);
    // These three results count as failure; any other code passes and can be read from
    // lastResult_.
    return lastResult_ != DPERR_INVALIDFLAGS && lastResult_ != DPERR_INVALIDPARAMS && lastResult_ != DPERR_UNAVAILABLE;
}

// Results are appended after the sessions already counted, as the count is not reset here.
// SetSessionCount(0) makes a search fill the list from index 0.
std::int32_t CDirectPlay::EnumSessions()
{
    if (session_ == nullptr) {
        return 0;
    }
    DPSESSIONDESC2 search{};
    search.guidApplication = kApplicationGuid;
    return session_->EnumSessions(&search, 0, &OnSessionFound, this, kSearchFlags) == DP_OK ? 0 : 2;
}

BOOL CDirectPlay::OnSessionFound(const DPSESSIONDESC2* session, DWORD*, DWORD flags, void* context)
{
    auto* self = static_cast<CDirectPlay*>(context);
    // Zero ends the enumeration: on the time-out call, which carries no session, or when the list
    // is full.
    if ((flags & DPESC_TIMEDOUT) != 0 || session == nullptr || self->sessionCount_ >= kMaxPlayers) {
        return 0;
    }
    if ((session->dwFlags & kUnlistedSession) != 0) {
        return 1;
    }
    const std::int32_t index = self->sessionCount_;
    FoundSession& found = self->found_[static_cast<std::size_t>(index)];
    // The strings are copied because the description belongs to the session library and may not
    // outlast the callback.
    found.name = session->lpszSessionNameA != nullptr ? session->lpszSessionNameA : "";
    found.flags = session->dwFlags;
    found.userWord1 = session->dwUser1;
    found.userWord2 = session->dwUser2;
    found.instance = session->guidInstance;
    if (Listener()) {
        // The listener hears the index before the count grows, so GetFoundSession(index) still
        // returns null while it runs.
        Listener()(found.name.c_str(), index, IsSameVersionAsHere(found.userWord1, found.userWord2));
    }
    ++self->sessionCount_;
    return 1;
}

void CDirectPlay::SetSessionCount(std::int32_t count)
{
    // Keeps the count within found_. Lowering it leaves the old entries in place, out of
    // GetFoundSession's reach until they are overwritten.
    sessionCount_ = std::clamp(count, 0, kMaxPlayers);
}

const CDirectPlay::FoundSession* CDirectPlay::GetFoundSession(std::int32_t index) const
{
    return index >= 0 && index < sessionCount_ ? &found_[static_cast<std::size_t>(index)] : nullptr;
}

void CDirectPlay::FillSessionDesc(DPSESSIONDESC2& desc) const
{
    // Wipes the whole description, flags and instance included, so callers set their own fields
    // after this call.
    desc = DPSESSIONDESC2{};
    desc.guidApplication = kApplicationGuid;
    const CompatibilityRecord& here = GetCompatibilityRecord();
    desc.dwUser1 = here.checksum;
    desc.dwUser2 = here.version;
}

// The common last step of hosting and joining; the session must already be open. On failure it
// closes that session again, so the caller has nothing to undo.
bool CDirectPlay::CreateLocalPlayer(const char* name)
{
    std::string shortName = name != nullptr ? name : "";
    DPNAME player{};
    // A null name stays null for the session library, while an empty one is passed as an empty
    // string.
    player.lpszShortNameA = name != nullptr ? shortName.data() : nullptr;
    lastResult_ = session_->CreatePlayer(&localPlayerId_, &player, signal_, nullptr, 0, 0);
    if (lastResult_ != DP_OK) {
        session_->Close();
        return false;
    }
    // Slots left from an earlier session must not show up in the new one.
    ResetSlots();
    sessionOpen_ = true;
    return true;
}

bool CDirectPlay::HostSession(const char* name)
{
    if (session_ == nullptr) {
        return false;
    }
    FillSessionDesc(ownDesc_);
    ownDesc_.dwFlags = DPSESSION_KEEPALIVE;
    ownDesc_.dwMaxPlayers = kMaxPlayers;
    // The name is kept in a member because ownDesc_ holds a pointer to its characters after this
    // method returns.
    ownName_ = name != nullptr ? name : kDefaultSessionName;
    ownDesc_.lpszSessionNameA = ownName_.data();
    lastResult_ = session_->Open(&ownDesc_, kHostOpenFlags);
    if (lastResult_ != DP_OK || !CreateLocalPlayer(name)) {
        return false;
    }
    // Set only once both the session and the local player exist, so a failed attempt does not make
    // this machine the host.
    host_ = true;
    return true;
}

std::int32_t CDirectPlay::JoinSession(const char* playerName, std::int32_t index)
{
    if (session_ == nullptr) {
        return 0;
    }
    // Cleared before the index is checked, so even a failed join ends an earlier host role.
    host_ = false;
    const FoundSession* found = GetFoundSession(index);
    if (found == nullptr) {
        return kJoinFailed;
    }
    FillSessionDesc(ownDesc_);
    // The instance identifies which of the found sessions to open; the application id is the same
    // for all of them.
    ownDesc_.guidInstance = found->instance;
    lastResult_ = session_->Open(&ownDesc_, DPOPEN_JOIN);
    if (lastResult_ != DP_OK || !CreateLocalPlayer(playerName)) {
        return kJoinFailed;
    }
    playersChanged_ = false;
    return 0;
}

bool CDirectPlay::SendToAll(std::uint32_t byteCount, const std::uint8_t* bytes)
{
    return Send(DPID_ALLPLAYERS, byteCount, bytes);
}

bool CDirectPlay::SendToPlayer(std::uint32_t byteCount, const std::uint8_t* bytes, std::uint32_t player)
{
    return Send(player, byteCount, bytes);
}

bool CDirectPlay::Send(std::uint32_t player, std::uint32_t byteCount, const std::uint8_t* bytes)
{
    if (session_ == nullptr || bytes == nullptr) {
        return false;
    }
    // The session moves whole words: the bytes past the message are zero, never
    // whatever lay behind the caller's buffer.
    std::vector<std::uint8_t> message(bytes, bytes + byteCount);
    // A message of 5 bytes goes out as 8, the last three zero.
    message.resize(RoundUpToFour(byteCount), 0);
    HRESULT result = DPERR_BUSY;
    // Busy is the one result that is tried again; the first other result ends the loop and decides
    // the answer.
    while (result == DPERR_BUSY) {
        result = session_->Send(localPlayerId_, player, kSendFlags, message.data(), static_cast<DWORD>(message.size()));
    }
    return result == DP_OK;
}

void CDirectPlay::ServiceNetwork()
{
    if (session_ != nullptr) {
        Tarsk::ServiceDirectPlay(*session_);
    }
}

void CDirectPlay::ResetSlots()
{
    for (PlayerSlot& slot : slots_) {
        slot.playerId = 0;
        slot.name.clear();
        // -1 means no country, the same answer countryOfSlot gives for a slot without a player.
        slot.country = -1;
    }
}

bool CDirectPlay::HasGroup(std::int32_t index) const
{
    return index >= 0 && index < kGroupSlots && groups_[static_cast<std::size_t>(index)].valid;
}

void CDirectPlay::CreateGroup(const char* name, std::int32_t index)
{
    if (index < 0 || index >= kGroupSlots) {
        return;
    }
    // Frees the slot first, so the session does not keep a group whose id would be overwritten
    // below. This happens even when no session is open and no new group follows.
    DestroyGroup(index);
    if (session_ == nullptr || !sessionOpen_) {
        return;
    }
    Group& group = groups_[static_cast<std::size_t>(index)];
    std::string groupName = name != nullptr ? name : "";
    DPNAME named{};
    named.lpszShortNameA = groupName.data();
    group.valid = session_->CreateGroup(&group.id, &named, nullptr, 0, 0) == DP_OK;
}

void CDirectPlay::DestroyGroup(std::int32_t index)
{
    if (!HasGroup(index)) {
        return;
    }
    Group& group = groups_[static_cast<std::size_t>(index)];
    if (session_ != nullptr) {
        session_->DestroyGroup(group.id);
    }
    // The slot is emptied whatever the session answered, so it can be used again.
    group = Group{};
}

HRESULT CDirectPlay::AddPlayerToGroup(std::uint32_t playerId, std::int32_t index)
{
    if (!HasGroup(index) || session_ == nullptr) {
        // The same value as DP_OK: a missing group is not reported as an error.
        return 0;
    }
    return session_->AddPlayerToGroup(groups_[static_cast<std::size_t>(index)].id, playerId);
}

HRESULT CDirectPlay::DeletePlayerFromGroup(std::uint32_t playerId, std::int32_t index)
{
    if (!HasGroup(index) || session_ == nullptr) {
        return 0;
    }
    return session_->DeletePlayerFromGroup(groups_[static_cast<std::size_t>(index)].id, playerId);
}

void CDirectPlay::SendGroupChat(const char* text, std::int32_t index)
{
    if (HasGroup(index)) {
        const auto groupId = static_cast<std::int32_t>(groups_[static_cast<std::size_t>(index)].id);
        // Chat travels as an event, to the local queue and the network, and not through Send. Its
        // recipient carries the session's group id, not the slot index.
        QueueEventLocalAndNet(new CTQChatEvent(text, localIndex_, CTQID{kPlayersKind, groupId}));
    }
}

CDirectPlay* GetDirectPlay()
{
    return g_directPlay.get();
}

CDirectPlay* CreateDirectPlay()
{
    g_directPlay = std::make_unique<CDirectPlay>();
    CTQNetEvent::SetSessionSender(&CNetwork::SendToAll);
    // This and the other lambdas look up g_directPlay at each call and do not test it, so they may
    // stay installed only while the object exists.
    SetSessionService([] { g_directPlay->ServiceNetwork(); });
    ClientHooks& hooks = GetClientHooks();
    hooks.reducePlayerLag = &CNetwork::ReducePlayerLag;
    hooks.dropPlayerInGame = [](std::int32_t slot) { g_directPlay->DropPlayerInGame(slot); };
    // Hands out a plain pointer, which DeleteDirectPlay must replace with null before the object
    // goes.
    SetChatRecipients(g_directPlay.get());
    SetSessionConnectedQuery([] { return g_directPlay->IsSessionOpen(); });
    SetSessionHostQuery([] { return g_directPlay->IsHost(); });
    SetBootUpClearer([] { g_directPlay->SetBootUpPending(false); });
    GameHooks& game = GetGameHooks();
    game.sessionPlayerCount = [] { return g_directPlay->GetPlayerCount(); };
    game.sessionPlayerIndex = [] { return static_cast<std::uint32_t>(g_directPlay->GetLocalIndex()); };
    game.setBootUpFlag = [](bool pending) { g_directPlay->SetBootUpPending(pending); };
    GetSystemReceivers().session = [](CTQEvent* event) { return g_directPlay->HandleEvent(event); };
    SessionSlotQueries slots;
    slots.countryOfSlot = [](std::int32_t slot) {
        const CDirectPlay::PlayerSlot* player = g_directPlay->GetPlayerSlot(slot);
        // Slots at or past the player count answer -1, even if an old country is still stored
        // there.
        return slot < g_directPlay->GetPlayerCount() && player != nullptr ? player->country : -1;
    };
    // The host made the session and its player first: slot 0 is his on every machine.
    slots.isHostSlot = [](std::int32_t slot) { return slot == 0; };
    slots.slotHoldsPlayer = [](std::int32_t slot, std::uint32_t player) {
        // A negative slot is refused first, so it can never equal the result of the search.
        return slot >= 0 && g_directPlay->FindSlotOfPlayer(player) == slot;
    };
    SetSessionSlotQueries(slots);
    return g_directPlay.get();
}

// Undoes each installation made by CreateDirectPlay. A hook added there needs its counterpart
// here.
void DeleteDirectPlay()
{
    CTQNetEvent::SetSessionSender(nullptr);
    SetSessionService(nullptr);
    ClientHooks& hooks = GetClientHooks();
    hooks.reducePlayerLag = nullptr;
    hooks.dropPlayerInGame = nullptr;
    SetChatRecipients(nullptr);
    SetSessionConnectedQuery(nullptr);
    SetSessionHostQuery(nullptr);
    SetBootUpClearer(nullptr);
    GameHooks& game = GetGameHooks();
    game.sessionPlayerCount = nullptr;
    game.sessionPlayerIndex = nullptr;
    game.setBootUpFlag = nullptr;
    GetSystemReceivers().session = nullptr;
    SetSessionSlotQueries(SessionSlotQueries{});
    // Comes last: until the hooks are cleared, a call through one of them would still reach the
    // object.
    g_directPlay.reset();
}
