/** @file LocalPlayerState.h What the game clock needs to know of the local player, and his window-pause flag. */
#pragma once

/// The local player as the clock sees it; all false while no local player exists.
struct LocalPlayerState {
    bool exists = false;     ///< a local player exists: a game runs on this machine
    bool dialogOpen = false; ///< an event window, a question box or the window-pause flag holds the game
    bool paused = false;     ///< the player's pause handler holds the game
};

using LocalPlayerQuery = LocalPlayerState (*)();

/// The local player installs its answer while it exists and removes it (null) when it goes.
void SetLocalPlayerQuery(LocalPlayerQuery query);

/// The installed answer, or no local player. While a player exists, his window-pause
/// flag counts as a dialog that holds the game.
LocalPlayerState GetLocalPlayerState();

/// Stand-in until the local player keeps it: the window-pause flag, a plain flag and no
/// count, set by a pausing window as it opens in a single-player game and cleared as it
/// closes.
void SetWindowPause(bool set);
bool IsWindowPauseSet();
