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
        slots_[static_cast<std::size_t>(slot)].inGame = false;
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

void CDirectPlay::ChatGroup::SendText(const char* text, std::int32_t sender) const
{
    if (!open) {
        return;
    }
    QueueEventLocalAndNet(new CTQChatEvent(text, sender, CTQID{kPlayersKind, id}));
}

CDirectPlay::ChatGroup* CDirectPlay::OpenGroup(std::int32_t slot)
{
    if (slot < 0 || slot >= kGroupSlots) {
        return nullptr;
    }
    ChatGroup& group = groups_[static_cast<std::size_t>(slot)];
    return group.open ? &group : nullptr;
}

const CDirectPlay::ChatGroup* CDirectPlay::GetGroup(std::int32_t slot) const
{
    return slot >= 0 && slot < kGroupSlots ? &groups_[static_cast<std::size_t>(slot)] : nullptr;
}

void CDirectPlay::CreateGroup(const char* name, std::int32_t slot)
{
    if (slot < 0 || slot >= kGroupSlots) {
        return;
    }
    CloseGroup(slot);
    if (!connected_) {
        return;
    }
    ChatGroup& group = groups_[static_cast<std::size_t>(slot)];
    group.id = nextGroupId_++;
    group.open = true;
    group.name = name != nullptr ? name : "";
}

void CDirectPlay::CloseGroup(std::int32_t slot)
{
    if (slot >= 0 && slot < kGroupSlots) {
        groups_[static_cast<std::size_t>(slot)] = ChatGroup{};
    }
}

void CDirectPlay::AddPlayerToGroup(std::uint32_t player, std::int32_t slot)
{
    ChatGroup* group = OpenGroup(slot);
    if (group != nullptr && std::find(group->members.begin(), group->members.end(), player) == group->members.end()) {
        group->members.push_back(player);
    }
}

void CDirectPlay::RemovePlayerFromGroup(std::uint32_t player, std::int32_t slot)
{
    if (ChatGroup* group = OpenGroup(slot)) {
        std::erase(group->members, player);
    }
}

void CDirectPlay::SendGroupMessage(const char* text, std::int32_t slot) const
{
    if (const ChatGroup* group = GetGroup(slot)) {
        group->SendText(text, localIndex_);
    }
}

CDirectPlay* GetDirectPlay()
{
    return g_directPlay.get();
}

CDirectPlay* CreateDirectPlay()
{
    g_directPlay = std::make_unique<CDirectPlay>();
    CTQNetEvent::SetSessionSender(&CNetwork::SendNetEventToAll);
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
