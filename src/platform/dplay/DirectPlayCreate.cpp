/** @file DirectPlayCreate.cpp Making the session and lobby interfaces. */
#include "platform/dplay/DirectPlayCreate.h"

#include "platform/dplay/IDirectPlayImp4.h"
#include "platform/dplay/IDirectPlayLobbyImp3.h"

namespace Tarsk {

// Hands out session and lobby objects behind their interfaces, and reaches the session's Service,
// which IDirectPlay4 does not declare.
Windows::IDirectPlay4* CreateDirectPlay()
{
    return new IDirectPlayImp4;
}

Windows::IDirectPlayLobby3* CreateDirectPlayLobby()
{
    return new IDirectPlayLobbyImp3;
}

void ServiceDirectPlay(Windows::IDirectPlay4& session)
{
    // Casting the pointer gives null for another implementation, where casting a reference would
    // throw.
    if (auto* emulated = dynamic_cast<IDirectPlayImp4*>(&session)) {
        emulated->Service();
    }
}

} // namespace Tarsk
