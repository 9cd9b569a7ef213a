/** @file GameHooks.cpp The process's game hooks. */
#include "game/GameHooks.h"

GameHooks& GetGameHooks()
{
    static GameHooks hooks;
    return hooks;
}

std::uint32_t GetSessionPlayerIndex()
{
    const auto& index = GetGameHooks().sessionPlayerIndex;
    return index ? index() : 0;
}
