/** @file PortraitGenesTest.cpp Tests of portrait genes: reading their pairs and a child's draw from two parents. */
#include "realm/PortraitGenes.h"

#include "core/GameRandom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(PortraitGenesTest, APairIsTwoDigitsTheDefaultFaceCompletingShortGenes)
{
    const struct {
        const char* genes;
        std::vector<int> pairs;
    } cases[] = {
        {"", {1, 2, 3, 4, 5, 6, 7}},
        {nullptr, {1, 2, 3, 4, 5, 6, 7}},
        {"12", {12, 2, 3, 4, 5, 6, 7}},
        {"9", {91, 2, 3, 4, 5, 6, 7}},
        {"00000000000000", {0, 0, 0, 0, 0, 0, 0}},
        {"99999999999999", {99, 99, 99, 99, 99, 99, 99}},
        {"5xy5", {50, 5, 3, 4, 5, 6, 7}},             // a letter counts 0 for its place
        {"0123456789012345678", {1, 23, 45, 67, 89, 1, 23}}, // beyond 14 never read
        {"1122334455667", {11, 22, 33, 44, 55, 66, 77}},     // the last digit from the default
    };
    for (const auto& c : cases) {
        std::vector<int> pairs;
        for (std::size_t pair = 0; pair < kPortraitPairs; ++pair) {
            pairs.push_back(PortraitGenePair(c.genes, pair));
        }
        EXPECT_EQ(pairs, c.pairs) << (c.genes != nullptr ? c.genes : "(null)");
    }
    EXPECT_EQ(PortraitGenePair("99999999999999", kPortraitPairs), 0);
}

TEST(PortraitGenesTest, EachPairComesWholeFromOneParentOrIsNewAsTheSeedsDrawsSay)
{
    // The first draw of each seed %100 decides the first pair: below 48 the second parent,
    // 96 and above two new digits, else the first parent.
    const struct {
        std::uint32_t seed;
        const char* child;
    } cases[] = {
        {3, "22221122223311"},   // draws 47 7 65 12 22 96 (15796: then 3, 3) 92
        {0, "22111122752222"},   // 0 ... 98 (then 7, 5)
        {120, "11221111221111"}, // 48
        {201, "11221122221111"}, // 95
        {139, "95222222112211"}, // 96 (then 9, 5)
        {194, "93111111222211"}, // 99 (then 9, 3)
    };
    for (const auto& c : cases) {
        char child[15];
        std::fill(std::begin(child), std::end(child), 'x');
        InheritPortrait(child, "11111111111111", "22222222222222", c.seed);
        EXPECT_EQ(std::string(child), c.child) << c.seed;
    }
}

TEST(PortraitGenesTest, TheGeneratorGoesOnFromTheSeedAfterTheDraws)
{
    // Seed 3 draws nine numbers: seven pairs and the two digits of the new sixth pair.
    GameSrand(3);
    for (int draw = 0; draw < 9; ++draw) {
        GameRand();
    }
    const int tenth = GameRand();
    GameSrand(12345);
    char child[15];
    InheritPortrait(child, "11111111111111", "22222222222222", 3);
    EXPECT_EQ(GameRand(), tenth);
}

} // namespace
