/** @file GameState.cpp The running game's answers until the game object gives them itself. */
#include "core/GameState.h"

#include "core/CDate.h"
#include "core/ClockDate.h"
#include "core/SessionConnected.h"

namespace {

SessionHostQuery g_hostQuery = nullptr;
bool g_gameRunning = false;
bool g_waitingForPlayers = false;
bool g_loadedFromSave = false;
bool g_tutorial = false;

} // namespace

void SetSessionHostQuery(SessionHostQuery query)
{
    g_hostQuery = query;
}

bool IsServer()
{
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

const CDate& GetCurrentDate()
{
    static const CDate noDate;
    const CDate* today = GetClockDate();
    return today != nullptr ? *today : noDate;
}

void SetTutorial(bool tutorial)
{
    g_tutorial = tutorial;
}

bool IsTutorial()
{
    return g_tutorial;
}
