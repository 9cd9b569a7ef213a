/** @file GameRandom.h The game's own random numbers: one fixed algorithm on every machine. */
#pragma once

#include <cstdint>

/// Largest value of GameRand.
constexpr int kGameRandMax = 32767;

/// Reseeds GameRand; the same seed gives the same sequence on every machine.
void GameSrand(std::uint32_t seed);

/// The next number of the game's generator, 0..kGameRandMax, in place of the C library's rand.
int GameRand();

/// Keeps the game generator's state over its life. A draw made for this machine's
/// display alone (an event window describing its options) would otherwise move the
/// game's sequence here and nowhere else, and the machines would draw apart.
class GameRandGuard {
public:
    GameRandGuard();
    ~GameRandGuard();
    GameRandGuard(const GameRandGuard&) = delete;
    GameRandGuard& operator=(const GameRandGuard&) = delete;

private:
    std::uint32_t state_;
};

/// A uniform integer in -32767..32767 from a second generator of its own.
int Random();

/// Reseeds Random.
void SeedRandom(std::uint32_t seed);
