/** @file GameHooks.cpp The process's game hooks. */
#include "game/GameHooks.h"

GameHooks& GetGameHooks()
{
    static GameHooks hooks;
    return hooks;
}
