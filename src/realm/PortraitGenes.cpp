/** @file PortraitGenes.cpp The child's portrait genes. */
#include "realm/PortraitGenes.h"

#include "core/GameRandom.h"

#include <cstddef>

namespace {

constexpr std::size_t kPairs = 7;

} // namespace

void InheritPortrait(char* child, const char* first, const char* second, std::uint32_t seed)
{
    GameSrand(seed);
    for (std::size_t pair = 0; pair < kPairs; ++pair) {
        const char* from = pair % 2 == 0 ? first : second;
        child[2 * pair] = from[2 * pair];
        child[2 * pair + 1] = from[2 * pair + 1];
    }
    child[2 * kPairs] = '\0';
}
