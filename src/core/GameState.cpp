/** @file GameState.cpp The answers the game's upper layers publish for the lower ones. */
#include "core/GameState.h"

#include "core/CDate.h"

// Holds the flags, callbacks and borrowed pointers that upper layers set and lower layers read.
// Session questions call the installed function each time they are asked, so their answers follow
// the session without being stored here. The flags simply keep the last value set.
const CDate* game_state::g_clockDate = nullptr;
const CDate game_state::g_noDate;

namespace {

using game_state::g_clockDate;

SessionQuery g_connectedQuery = nullptr;
SessionQuery g_hostQuery = nullptr;
bool g_gameRunning = false;
bool g_frontEndActive = false;
bool g_waitingForPlayers = false;
bool g_loadedFromSave = false;
bool g_tutorial = false;
std::int32_t g_endYear = 1453;
const std::int32_t* g_ticksPerDay = nullptr;
const CDate* g_startDate = nullptr;

} // namespace

void SetSessionConnectedQuery(SessionQuery query)
{
    g_connectedQuery = query;
}

void SetSessionHostQuery(SessionQuery query)
{
    g_hostQuery = query;
}

bool IsSessionConnected()
{
    // The null test guards the call: with no query installed the answer is false.
    return g_connectedQuery != nullptr && g_connectedQuery();
}

bool IsServer()
{
    // The host query is asked only in a connected session; connected but without a host query,
    // this machine is not the server.
    return !IsSessionConnected() || (g_hostQuery != nullptr && g_hostQuery());
}

void SetGameRunning(bool running)
{
    g_gameRunning = running;
}

bool IsGameRunning()
{
    return g_gameRunning;
}

void SetFrontEndActive(bool active)
{
    g_frontEndActive = active;
}

bool IsFrontEndActive()
{
    return g_frontEndActive;
}

void SetWaitingForPlayers(bool waiting)
{
    g_waitingForPlayers = waiting;
}

bool IsWaitingForPlayers()
{
    return g_waitingForPlayers;
}

void SetLoadedFromSave(bool saved)
{
    g_loadedFromSave = saved;
}

bool IsLoadedFromSave()
{
    return g_loadedFromSave;
}

void SetTutorial(bool tutorial)
{
    g_tutorial = tutorial;
}

bool IsTutorial()
{
    return g_tutorial;
}

void SetGameEndYear(std::int32_t year)
{
    g_endYear = year;
}

std::int32_t GetGameEndYear()
{
    return g_endYear;
}

void SetClockDate(const CDate* date, const std::int32_t* ticksPerDay)
{
    // Only the addresses are kept, so readers see the clock advance without another call, and the
    // owner must withdraw them before the objects go. Passing null alone clears both, because the
    // second argument defaults to null.
    g_clockDate = date;
    g_ticksPerDay = ticksPerDay;
}

const std::int32_t* GetClockTicksPerDay()
{
    return g_ticksPerDay;
}

void SetGameStartDate(const CDate* date)
{
    g_startDate = date;
}

const CDate* GetGameStartDate()
{
    return g_startDate;
}
