/** @file GameTeardown.h The guard that ends a run's game in order on every way out of the run, a fatal data error too. */
#pragma once

#include "game/CTQGame.h"

/// Deletes the game, its servers and its computer players when the run that owns it is
/// left in any way. Left to the end of the process, the country list would free the
/// countries, and with them the computer players and the divisions, after the topic lists
/// and registries they are filed in are gone.
class GameTeardown {
public:
    GameTeardown() = default;
    ~GameTeardown() { DeleteGame(); }
    GameTeardown(const GameTeardown&) = delete;
    GameTeardown& operator=(const GameTeardown&) = delete;
};
