/** @file GameRandom.cpp The game's own random numbers. */
#include "core/GameRandom.h"

namespace {
std::uint32_t randState = 1;
std::uint32_t randomState = 1;
} // namespace

void GameSrand(std::uint32_t seed)
{
    randState = seed;
}

int GameRand()
{
    // The portable generator of the C standard's own example: every compiler and
    // machine draws the same sequence from the same seed.
    randState = randState * 1103515245u + 12345u;
    return static_cast<int>((randState / 65536u) % 32768u);
}

GameRandGuard::GameRandGuard() : state_(randState) {}

GameRandGuard::~GameRandGuard()
{
    randState = state_;
}

void SeedRandom(std::uint32_t seed)
{
    randomState = seed % 2147483647u;
    if (randomState == 0) {
        randomState = 1;
    }
}

int Random()
{
    // The minimal standard multiplicative generator (modulus 2^31 - 1), folded onto
    // -32767..32767 without the value -32768.
    for (;;) {
        randomState = static_cast<std::uint32_t>((std::uint64_t{randomState} * 16807u) % 2147483647u);
        const int value = static_cast<int>(randomState & 0xFFFF) - 32768;
        if (value != -32768) {
            return value;
        }
    }
}
