/** @file GameState.h What the lower layers ask of the running game: whether this machine is authoritative, whether a game runs, its session, today's date and the day it began. */
#pragma once

#include "core/CDate.h"

#include <cstdint>

// The game object, the clock, the global data and the network session live above the
// layers that ask these questions: each fills in its answers here while it exists and
// withdraws them when it goes.

/// Answers a yes-or-no question about the network session.
using SessionQuery = bool (*)();

/// The network session installs its answers when it is created and removes them
/// (null) when it goes; with none installed there is no session and this machine
/// hosts nothing.
void SetSessionConnectedQuery(SessionQuery query);
void SetSessionHostQuery(SessionQuery query);

/// True only while a network session exists and is connected.
bool IsSessionConnected();

/// True on the authoritative machine, the only one that executes requests: without a
/// connected session (a single-player game), or as the host of one.
bool IsServer();

/// The game object's initialised flag: set at the end of its start-up, cleared by its
/// teardown. While it is set (and the front end has been left) a game runs.
void SetGameRunning(bool running);
bool IsGameRunning();

/// The front end says here whether its menus run in place of a game; the figures
/// left over from a game go while they do.
void SetFrontEndActive(bool active);
bool IsFrontEndActive();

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

/// The year a game ends, whatever its file says: the game dates its end in it. 1453
/// from the program's start; the tutorial page stores it again before its chapter.
void SetGameEndYear(std::int32_t year);
std::int32_t GetGameEndYear();

/// The clock publishes the date it keeps and its ticks per day when it is created and
/// withdraws them (null) when it is shut down, so that a reader never holds on to a
/// deleted clock.
void SetClockDate(const CDate* date, const std::int32_t* ticksPerDay = nullptr);

namespace game_state {
/// What GetCurrentDate reads, in the open so that it inlines: everything dated asks
/// for today. Written by SetClockDate alone.
extern const CDate* g_clockDate;
/// The all-zero date.
extern const CDate g_noDate;
} // namespace game_state

/// Today: the game clock's date; the all-zero date while no clock exists (then no
/// dated event is ever due, since every dated event lies after day 0).
inline const CDate& GetCurrentDate()
{
    return game_state::g_clockDate != nullptr ? *game_state::g_clockDate : game_state::g_noDate;
}

/// The clock's ticks per game day; null while no clock has published them.
const std::int32_t* GetClockTicksPerDay();

/// The global game data publishes its start date when it is created and withdraws it
/// (null) when it goes.
void SetGameStartDate(const CDate* date);

/// The start date of the game; null while none is published.
const CDate* GetGameStartDate();
