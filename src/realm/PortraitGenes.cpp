/** @file PortraitGenes.cpp Reading portrait genes and inheriting them. */
#include "realm/PortraitGenes.h"

#include "core/GameRandom.h"

namespace {

constexpr char kDefaultGenes[] = "01020304050607";
/// Draws of 0..99 below this take the second parent's pair; from kNewPair on the pair is new.
constexpr int kFromSecond = 48;
constexpr int kNewPair = 96;

/// The digit's value, 0 for any other character.
int DigitValue(char c)
{
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

char RandomDigit()
{
    return static_cast<char>('0' + GameRand() % 10);
}

} // namespace

int PortraitGenePair(const char* genes, std::size_t pair)
{
    if (pair >= kPortraitPairs) {
        return 0;
    }
    // Once the genes have ended the defaults stand in, even where a longer text would go on.
    std::size_t length = 0;
    while (genes != nullptr && length < kPortraitDigits && genes[length] != '\0') {
        ++length;
    }
    const std::size_t first = 2 * pair;
    const char tens = first < length ? genes[first] : kDefaultGenes[first];
    const char units = first + 1 < length ? genes[first + 1] : kDefaultGenes[first + 1];
    return 10 * DigitValue(tens) + DigitValue(units);
}

void InheritPortrait(char* child, const char* first, const char* second, std::uint32_t seed)
{
    GameSrand(seed);
    for (std::size_t pair = 0; pair < kPortraitPairs; ++pair) {
        char* to = child + 2 * pair;
        const int draw = GameRand() % 100;
        if (draw >= kNewPair) {
            to[0] = RandomDigit();
            to[1] = RandomDigit();
        } else {
            // A face part always comes whole from one side.
            const char* from = (draw < kFromSecond ? second : first) + 2 * pair;
            to[0] = from[0];
            to[1] = from[1];
        }
    }
    child[kPortraitDigits] = '\0';
}
