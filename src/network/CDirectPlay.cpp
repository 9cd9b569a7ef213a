/** @file CDirectPlay.cpp The stand-in session: messages are kept as they would be sent, and its players' slots. */
#include "network/CDirectPlay.h"

#include "core/SessionService.h"
#include "data/ByteOrder.h"
#include "events/CTQChatEvent.h"
#include "events/CTQClient.h"
#include "events/EventPosting.h"
#include "events/CTQNetEvent.h"
#include "network/CNetwork.h"

#include <algorithm>
#include <memory>

namespace {

std::unique_ptr<CDirectPlay> g_directPlay;

} // namespace

DirectPlayFactory& Factory()
{
    static DirectPlayFactory factory;
    return factory;
}

void SetDirectPlayFactory(DirectPlayFactory factory)
{
    Factory() = std::move(factory);
}

FoundSessionListener& Listener()
{
    static FoundSessionListener listener;
    return listener;
}

void SetFoundSessionListener(FoundSessionListener listener)
{
    Listener() = std::move(listener);
}

CDirectPlay::CDirectPlay()
{
    if (Factory()) {
        session_ = Factory()();
    }
}

CDirectPlay::~CDirectPlay() = default;

void CDirectPlay::ReleaseLobby()
{
    ++lobbyReleases_;
    session_ = nullptr;
    playersChanged_ = false;
    sessionOpen_ = false;
    host_ = false;
}

bool CDirectPlay::EnumConnections()
{
    return false;
}

bool CDirectPlay::InitializeConnection(std::int32_t, std::uint32_t, const char*)
{
    ClearPlayers();
    return false;
}

std::int32_t CDirectPlay::EnumSessions()
{
    return 0;
}

void CDirectPlay::SetSessionCount(std::int32_t count)
{
    sessionCount_ = std::clamp(count, 0, kMaxPlayers);
}

const CDirectPlay::FoundSession* CDirectPlay::GetFoundSession(std::int32_t index) const
{
    return index >= 0 && index < sessionCount_ && static_cast<std::size_t>(index) < found_.size()
               ? &found_[static_cast<std::size_t>(index)]
               : nullptr;
}

bool CDirectPlay::HostSession(const char*)
{
    return false;
}

std::int32_t CDirectPlay::JoinSession(const char*, std::int32_t)
{
    host_ = false;
    return 0;
}

bool CDirectPlay::SendToAll(std::uint32_t byteCount, const std::uint8_t* bytes)
{
    return Send(kAllPlayers, byteCount, bytes);
}

bool CDirectPlay::SendToPlayer(std::uint32_t byteCount, const std::uint8_t* bytes, std::uint32_t player)
{
    return Send(player, byteCount, bytes);
}

bool CDirectPlay::Send(std::uint32_t player, std::uint32_t byteCount, const std::uint8_t* bytes)
{
    if (bytes == nullptr) {
        return false;
    }
    // The session moves whole words: the bytes past the message are zero, never
    // whatever lay behind it.
    std::vector<std::uint8_t> message(bytes, bytes + byteCount);
    message.resize(RoundUpToFour(byteCount), 0);
    sent_.push_back(SentMessage{player, std::move(message)});
    return true;
}

void CDirectPlay::ServiceNetwork() {}

void CDirectPlay::HandleNetEvents() {}

int CDirectPlay::HandleEvent(CTQEvent*)
{
    return 0;
}

void CDirectPlay::SetPlayerCount(std::int32_t count)
{
    playerCount_ = std::clamp(count, 1, kMaxPlayers);
}

void CDirectPlay::ClearPlayers()
{
    slots_ = {};
    playerCount_ = 1;
}

CDirectPlay::PlayerSlot* CDirectPlay::GetPlayerSlot(std::int32_t slot)
{
    return slot >= 0 && slot < kMaxPlayers ? &slots_[static_cast<std::size_t>(slot)] : nullptr;
}

const CDirectPlay::PlayerSlot* CDirectPlay::GetPlayerSlot(std::int32_t slot) const
{
    return slot >= 0 && slot < kMaxPlayers ? &slots_[static_cast<std::size_t>(slot)] : nullptr;
}

std::int32_t CDirectPlay::FindSlotOfPlayer(std::uint32_t playerId) const
{
    for (std::int32_t slot = 0; slot < playerCount_; ++slot) {
        if (slots_[static_cast<std::size_t>(slot)].playerId == playerId) {
            return slot;
        }
    }
    return -1;
}

bool CDirectPlay::UpdatePlayers()
{
    return false;
}

void CDirectPlay::ApplyPlayerData(const CTQEvent&) {}

void CDirectPlay::RemovePlayerSlot(std::int32_t, bool) {}

bool CDirectPlay::DestroyPlayer(std::uint32_t playerId)
{
    destroyedPlayers_.push_back(playerId);
    return true;
}

void CDirectPlay::MarkPlayerCountries() {}

void CDirectPlay::ReducePlayerLag(std::int32_t slot)
{
    if (IsPlayer(slot)) {
        PlayerSlot& player = slots_[static_cast<std::size_t>(slot)];
        player.silence = std::max(player.silence - 100, 0);
    }
}

void CDirectPlay::DropPlayerInGame(std::int32_t slot)
{
    if (IsPlayer(slot)) {
        slots_[static_cast<std::size_t>(slot)].ready = false;
    }
}

CTQID CDirectPlay::GetPlayerCountry(std::int32_t index) const
{
    if (!IsPlayer(index)) {
        return CTQID{};
    }
    return CTQID{kCountryKind, slots_[static_cast<std::size_t>(index)].country};
}

bool CDirectPlay::IsMarked(std::int32_t index) const
{
    return IsPlayer(index) && slots_[static_cast<std::size_t>(index)].chatMark == 1;
}

void CDirectPlay::SendLocalCountry()
{
    ++localCountrySends_;
}

void CDirectPlay::SendSetCountry(std::uint32_t) {}

void CDirectPlay::SendLoadGame() {}

void CDirectPlay::AnnounceSave(const char*, std::uint32_t) {}

int CDirectPlay::BootUp()
{
    return 0;
}

const CDirectPlay::ChatGroup* CDirectPlay::GetGroup(std::int32_t slot) const
{
    return slot >= 0 && slot < kGroupSlots ? &chatGroups_[static_cast<std::size_t>(slot)] : nullptr;
}

bool CDirectPlay::HasGroup(std::int32_t index) const
{
    const ChatGroup* group = GetGroup(index);
    return group != nullptr && group->open;
}

void CDirectPlay::CreateGroup(const char* name, std::int32_t slot)
{
    if (slot < 0 || slot >= kGroupSlots) {
        return;
    }
    DestroyGroup(slot);
    if (!sessionOpen_) {
        return;
    }
    ChatGroup& group = chatGroups_[static_cast<std::size_t>(slot)];
    group.id = nextGroupId_++;
    group.open = true;
    group.name = name != nullptr ? name : "";
}

void CDirectPlay::DestroyGroup(std::int32_t slot)
{
    if (slot >= 0 && slot < kGroupSlots) {
        chatGroups_[static_cast<std::size_t>(slot)] = ChatGroup{};
    }
}

Windows::HRESULT CDirectPlay::AddPlayerToGroup(std::uint32_t player, std::int32_t slot)
{
    if (HasGroup(slot)) {
        ChatGroup& group = chatGroups_[static_cast<std::size_t>(slot)];
        if (std::find(group.members.begin(), group.members.end(), player) == group.members.end()) {
            group.members.push_back(player);
        }
    }
    return 0;
}

Windows::HRESULT CDirectPlay::DeletePlayerFromGroup(std::uint32_t player, std::int32_t slot)
{
    if (HasGroup(slot)) {
        std::erase(chatGroups_[static_cast<std::size_t>(slot)].members, player);
    }
    return 0;
}

void CDirectPlay::SendGroupChat(const char* text, std::int32_t slot)
{
    if (HasGroup(slot)) {
        QueueEventLocalAndNet(
            new CTQChatEvent(text, localIndex_, CTQID{kPlayersKind, chatGroups_[static_cast<std::size_t>(slot)].id}));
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
    SetSessionService([] { g_directPlay->ServiceNetwork(); });
    ClientHooks& hooks = GetClientHooks();
    hooks.reducePlayerLag = &CNetwork::ReducePlayerLag;
    hooks.dropPlayerInGame = [](std::int32_t slot) { g_directPlay->DropPlayerInGame(slot); };
    SetChatRecipients(g_directPlay.get());
    return g_directPlay.get();
}

void DeleteDirectPlay()
{
    CTQNetEvent::SetSessionSender(nullptr);
    SetSessionService(nullptr);
    ClientHooks& hooks = GetClientHooks();
    hooks.reducePlayerLag = nullptr;
    hooks.dropPlayerInGame = nullptr;
    SetChatRecipients(nullptr);
    g_directPlay.reset();
}
