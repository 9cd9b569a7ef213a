/** @file StartUp.h What start-up loads before any game and what shutdown frees: shared by the game and the headless runner. */
#pragma once

#include <cstdint>
#include <functional>

/// What the game's start-up does between the loads, where the window and the display
/// stand; the headless runner leaves both empty.
struct StartUpHooks {
    /// After the texts and the keywords: the window, the display and the fonts.
    std::function<void()> openWindow;
    /// Right after the map object: what the window puts over the map, the interface.
    std::function<void()> afterGameMap;
    /// At each step of the loading bar: its progress and the key of its caption.
    std::function<void(std::int32_t progress, const char* key)> progress;
};

/// The part of start-up that exists so far, in the game's order: the scheduler, the
/// higher layers' listeners and country classes, the data-compatibility record, the
/// emptied history log, settings, terrain, texts, keywords, the global data files, the
/// character names and the countries' arms, the sound samples, the 15 ms clock, then the map files and,
/// from the province list they read, the counties' cultures, and the global data. The
/// data folder must be the current directory.
void StartUp(const StartUpHooks& hooks = {});

/// Stops the clock, frees what StartUp loaded and writes the settings back.
void ShutDown();
