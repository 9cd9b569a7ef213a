/** @file DirectPlayCreate.cpp Making the session and lobby interfaces. */
#include "platform/dplay/DirectPlayCreate.h"

namespace Tarsk {

Windows::IDirectPlay4* CreateDirectPlay()
{
    return nullptr;
}

Windows::IDirectPlayLobby3* CreateDirectPlayLobby()
{
    return nullptr;
}

void ServiceDirectPlay(Windows::IDirectPlay4&)
{
}

} // namespace Tarsk
