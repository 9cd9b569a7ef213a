/** @file CNetwork.cpp The facade's forwarders to the session wrapper. */
#include "network/CNetwork.h"

#include "network/CDirectPlay.h"
#include "network/SendNetEvent.h"

bool CNetwork::SendNetEventToAll(CTQNetEvent& event)
{
    CDirectPlay* session = GetDirectPlay();
    return session != nullptr && ::SendNetEventToAll(*session, event);
}

bool CNetwork::SendNetEventToPlayer(CTQNetEvent& event, std::uint32_t player)
{
    CDirectPlay* session = GetDirectPlay();
    return session != nullptr && ::SendNetEventToPlayer(*session, event, player);
}

void CNetwork::ClearPlayers()
{
    if (CDirectPlay* session = GetDirectPlay()) {
        session->ClearPlayers();
    }
}

void CNetwork::DestroyPlayer(std::uint32_t playerId)
{
    if (CDirectPlay* session = GetDirectPlay()) {
        session->DestroyPlayer(playerId);
    }
}

bool CNetwork::IsHost()
{
    const CDirectPlay* session = GetDirectPlay();
    return session != nullptr && session->IsHost();
}

CNetwork::Lag CNetwork::AddPlayerLag(std::int32_t earlier, std::int32_t later)
{
    Lag lag{false, later - earlier};
    CDirectPlay* session = GetDirectPlay();
    if (session == nullptr) {
        return lag;
    }
    for (std::int32_t slot = 0; slot < session->GetPlayerCount(); ++slot) {
        CDirectPlay::PlayerSlot& player = *session->GetPlayerSlot(slot);
        if (slot == session->GetLocalIndex() || !player.ready) {
            continue;
        }
        player.silence += lag.ticks;
        lag.lagging = lag.lagging || player.silence > kLagLimit;
    }
    return lag;
}

void CNetwork::ReducePlayerLag(std::int32_t slot)
{
    if (CDirectPlay* session = GetDirectPlay()) {
        session->ReducePlayerLag(slot);
    }
}
