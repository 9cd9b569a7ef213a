/** @file SeedNextDraw.h Chooses the next draw of the game's random numbers for a test. */
#pragma once

#include "core/GameRandom.h"

#include <cstdint>

/// Seeds the game's generator so that its next GameRand() % modulus gives the value.
inline void SeedNextDraw(int modulus, int value)
{
    for (std::uint32_t seed = 1;; ++seed) {
        GameSrand(seed);
        if (GameRand() % modulus == value) {
            GameSrand(seed);
            return;
        }
    }
}
