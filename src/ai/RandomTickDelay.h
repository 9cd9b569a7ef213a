/** @file RandomTickDelay.h The days until an agent's next AI tick, shortened by the AI aggressiveness setting. */
#pragma once

#include <cstdint>

/// base - a x base / 10 plus a draw modulo spread - a x spread / 10, a being the AI
/// aggressiveness setting (1 without settings) and each part at least 1: a higher
/// setting wakes the agents sooner. Draws once from the game's generator.
std::int32_t RandomTickDelay(std::int32_t base, std::int32_t spread);
