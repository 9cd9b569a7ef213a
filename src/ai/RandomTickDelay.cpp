/** @file RandomTickDelay.cpp The days until an agent's next AI tick. */
#include "ai/RandomTickDelay.h"

#include "core/CConfig.h"
#include "core/GameRandom.h"

#include <algorithm>

namespace {

/// The setting's default, which the agents use without settings.
constexpr std::int32_t kDefaultAggressiveness = 1;

} // namespace

std::int32_t RandomTickDelay(std::int32_t base, std::int32_t spread)
{
    const CConfig* config = GetConfig();
    const std::int32_t a = config != nullptr ? config->GetBlock().GetAiAggressiveness() : kDefaultAggressiveness;
    const std::int32_t b = std::max(1, base - (a * base) / 10);
    const std::int32_t s = std::max(1, spread - (a * spread) / 10);
    return b + GameRand() % s;
}
