/** @file SeedNextDraw.h Chooses the next draw of the game's random numbers for a test. */
#pragma once

#include "core/GameRandom.h"

#include <cstdint>
#include <initializer_list>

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

/// Seeds the game's generator so that its next draws, each GameRand() % modulus, give
/// the values in order.
inline void SeedNextDraws(int modulus, std::initializer_list<int> values)
{
    for (std::uint32_t seed = 1;; ++seed) {
        GameSrand(seed);
        bool all = true;
        for (const int value : values) {
            all = all && GameRand() % modulus == value;
        }
        if (all) {
            GameSrand(seed);
            return;
        }
    }
}
