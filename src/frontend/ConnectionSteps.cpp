/** @file ConnectionSteps.cpp The multiplayer pages' shared steps with the session. */
#include "frontend/ConnectionSteps.h"

#include "core/CConfig.h"
#include "network/CDirectPlay.h"
#include "network/CNetwork.h"

void RenewSession()
{
    if (CDirectPlay* session = GetDirectPlay()) {
        session->ReleaseLobby();
        DeleteDirectPlay();
    }
    CNetwork::Create();
    CNetwork::EnumConnections();
}

void ReleaseSessionLobby()
{
    if (CDirectPlay* session = GetDirectPlay()) {
        session->ReleaseLobby();
    }
}

const char* SettingsPlayerName()
{
    const CConfig* config = GetConfig();
    return config != nullptr ? config->GetBlock().GetPlayerName() : "";
}
