/** @file BootUpFlag.h The network session's boot-up that a started game ends. */
#pragma once

/// A joining machine's session waits with its boot-up pending until the game starts.
/// The session stands above the game state: it installs the call that clears its
/// pending boot-up (when one is pending and not yet acknowledged) while it exists, and
/// removes it (null) when it goes.
using BootUpClearer = void (*)();
void SetBootUpClearer(BootUpClearer clearer);
/// Runs the installed call; nothing while no session exists.
void ClearPendingBootUp();
