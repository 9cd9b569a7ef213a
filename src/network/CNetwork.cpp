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
