/** @file GameRandom.h The game's own random numbers: one fixed algorithm on every machine. */
#pragma once

#include <cstdint>

/// Largest value of GameRand.
constexpr int kGameRandMax = 32767;

/// Reseeds GameRand; the same seed gives the same sequence on every machine.
void GameSrand(std::uint32_t seed);

/// The next number of the game's generator, 0..kGameRandMax, in place of the C library's rand.
int GameRand();

/// A uniform integer in -32767..32767 from a second generator of its own.
int Random();

/// Reseeds Random.
void SeedRandom(std::uint32_t seed);
