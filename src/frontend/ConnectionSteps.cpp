/** @file ConnectionSteps.cpp The multiplayer pages' shared steps with the session. */
#include "frontend/ConnectionSteps.h"

#include "core/CConfig.h"
#include "network/CDirectPlay.h"
#include "network/CNetwork.h"
#include "platform/win32/Sleep.h"

// Prepares the session object for the multiplayer pages and finds a host through it.
// RenewSession() has the old object release its lobby before deleting it, then creates the new one
// before listing connections.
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

bool SearchForSession()
{
    constexpr std::int32_t kSearchRounds = 101;
    constexpr Windows::DWORD kSearchPause = 100;
    // A session already counted skips the search. Otherwise the calling thread is held for up to
    // 101 x 100 ms, about ten seconds.
    for (std::int32_t round = 0; round < kSearchRounds && CNetwork::GetSessionCount() == 0; ++round) {
        CNetwork::SetSessionCount(0);
        CNetwork::EnumSessions();
        Windows::Sleep(kSearchPause);
    }
    return CNetwork::GetSessionCount() != 0;
}

const char* SettingsPlayerName()
{
    const CConfig* config = GetConfig();
    return config != nullptr ? config->GetBlock().GetPlayerName() : "";
}
