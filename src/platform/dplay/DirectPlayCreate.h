/** @file DirectPlayCreate.h Making the session and lobby interfaces, and serving a session's connection. */
#pragma once

#include "platform/dplay/DirectPlay.h"

namespace Tarsk {

/// A new session interface over ENet (count 1); its last Release destroys it.
Windows::IDirectPlay4* CreateDirectPlay();
/// A new lobby interface (count 1), which builds compound addresses.
Windows::IDirectPlayLobby3* CreateDirectPlayLobby();
/// Lets a session made by CreateDirectPlay send and receive what waits on its
/// connection (at most every 50 ms); any other session is left alone.
void ServiceDirectPlay(Windows::IDirectPlay4& session);

} // namespace Tarsk
