/** @file LocalPlayerState.h What the game clock needs to know of the local player. */
#pragma once

/// The local player as the clock sees it; all false while no local player exists.
struct LocalPlayerState {
    bool exists = false;     ///< a local player exists: a game runs on this machine
    bool dialogOpen = false; ///< an event window or a question box holds the game
    bool paused = false;     ///< the player's pause handler holds the game
};

using LocalPlayerQuery = LocalPlayerState (*)();

/// The local player installs its answer while it exists and removes it (null) when it goes.
void SetLocalPlayerQuery(LocalPlayerQuery query);

/// The installed answer, or no local player.
LocalPlayerState GetLocalPlayerState();
