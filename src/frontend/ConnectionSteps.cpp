/** @file ConnectionSteps.cpp The multiplayer pages' shared steps with the session. */
#include "frontend/ConnectionSteps.h"

#include "core/CConfig.h"
#include "game/CompatibilityRecord.h"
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

bool IsSameVersion(std::uint32_t firstUserWord, std::uint32_t secondUserWord)
{
    const CompatibilityRecord& record = GetCompatibilityRecord();
    return firstUserWord == record.checksum && secondUserWord == record.version;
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
