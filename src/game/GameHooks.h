/** @file GameHooks.h What the game object asks of the layers above it while it builds and ends a game. */
#pragma once

#include <cstdint>
#include <functional>

/// The sound system, the network session, the display and the front end stand above
/// the game object: each installs its part while it exists and empties it when it
/// goes. An empty hook means the subsystem is missing (no network facade, no sound
/// player, no start-up box, no console, no hints window ...).
struct GameHooks {
    /// Gives the sound system time and services the network session, between the long
    /// steps of loading a game.
    std::function<void()> keepAlive;
    /// The network facade's player count; empty while no facade exists.
    std::function<std::int32_t()> sessionPlayerCount;
    /// This machine's player index in the session (the offset of its dynamic id kind).
    std::function<std::uint32_t()> sessionPlayerIndex;
    /// Sets (true) or clears the session's boot-up flag.
    std::function<void(bool)> setBootUpFlag;
    /// Enters the map into the display list (true) or removes it (false).
    std::function<void(bool)> showMap;
    /// Shows the start-up box of the local player's country (non-tutorial games).
    std::function<void()> showStartupBox;
    /// Loads the palette file as the video's current palette.
    std::function<void(const char* file)> loadPalette;
    /// Loads (true) or deletes (false) the images of the movement arrows.
    std::function<void(bool)> arrowImages;
    /// Makes the developer console of the game.
    std::function<void()> createConsole;
    /// Opens the hints window.
    std::function<void()> showHints;
    /// Empties the character window's list of character ids.
    std::function<void()> clearCharacterWindowIds;
    /// Deletes the message history and makes an empty one.
    std::function<void()> resetMessageHistory;
};

/// The process's game hooks.
GameHooks& GetGameHooks();

/// This machine's player index in the session; 0 without one.
std::uint32_t GetSessionPlayerIndex();
