/** @file GameState.h What the game asks of the running game: whether this machine is authoritative, whether a game runs, today's date. */
#pragma once

class CDate;

/// Answers whether this machine hosts the network session.
using SessionHostQuery = bool (*)();

/// The network session installs its answer when it is created and removes it (null)
/// when it goes; with none installed this machine hosts nothing.
void SetSessionHostQuery(SessionHostQuery query);

/// True on the authoritative machine, the only one that executes requests: without a
/// connected session (a single-player game), or as the host of one.
bool IsServer();

/// The game object says here whether a game runs (the front end is left and the
/// game's start-up is complete) until it answers for itself.
void SetGameRunning(bool running);
bool IsGameRunning();

/// The game object's flag that holds the clock until every player has booted up;
/// set when a game begins to load, cleared when its timer may start.
void SetWaitingForPlayers(bool waiting);
bool IsWaitingForPlayers();

/// The scenario information says here whether the file that started the game was a
/// saved game (its header has the key "saved") rather than a scenario; no game file
/// read counts as a scenario.
void SetLoadedFromSave(bool saved);
bool IsLoadedFromSave();

/// The scenario information says here whether the scenario that started the game is
/// the tutorial, whose local player is the tutorial's country; no scenario read is none.
void SetTutorial(bool tutorial);
bool IsTutorial();

/// Today: the game clock's date; the all-zero date while no clock exists.
const CDate& GetCurrentDate();
