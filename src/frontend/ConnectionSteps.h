/** @file ConnectionSteps.h What the multiplayer pages share in their dealings with the session: a fresh session object, the lobby let go, the search for the host, the player's name. */
#pragma once

#include <cstdint>

/// The old session object, when there is one, lets go of its lobby and goes; a new one
/// is made and lists its connections. Entering a connection page, and a failed host or
/// join, leave no session of an earlier attempt behind.
void RenewSession();

/// The session object, when there is one, lets go of the lobby that launched it.
void ReleaseSessionLobby();

/// Looks for the session at the connection's address: up to 101 rounds, 100 ms apart,
/// until the search has found one; whether it has.
bool SearchForSession();

/// The player's name in the settings; empty without them.
const char* SettingsPlayerName();
