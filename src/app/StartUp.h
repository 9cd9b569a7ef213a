/** @file StartUp.h What start-up loads before any game and what shutdown frees: shared by the game and the headless runner. */
#pragma once

/// The part of start-up that exists so far, in the game's order: the higher layers'
/// listeners and country classes, the data-compatibility record, the emptied history
/// log, settings, terrain, texts, keywords, the global data files, the character names
/// and the countries' arms, then the map files and, from the province list they read,
/// the counties' cultures. The data folder must be the current directory.
void StartUp();

/// Frees what StartUp loaded and writes the settings back.
void ShutDown();
