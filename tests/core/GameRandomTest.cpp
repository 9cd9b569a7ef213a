/** @file GameRandomTest.cpp The game's random numbers: the same sequence on every machine, in range. */
#include "core/GameRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

std::vector<int> Draw(int (*generator)(), int count)
{
    std::vector<int> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(generator());
    }
    return values;
}

TEST(GameRandomTest, GameRandDrawsThePortableSequenceOfItsSeed)
{
    // The sequence of the C standard's example generator, which every machine draws alike.
    GameSrand(1);
    EXPECT_EQ(Draw(GameRand, 10), (std::vector<int>{16838, 5758, 10113, 17515, 31051, 5627, 23010, 7419, 16212, 4086}));
    GameSrand(12345);
    EXPECT_EQ(Draw(GameRand, 5), (std::vector<int>{21468, 9988, 22117, 3498, 16927}));
    GameSrand(1);
    EXPECT_EQ(GameRand(), 16838);
}

TEST(GameRandomTest, RandomFoldsTheMinimalStandardSequenceOntoItsRange)
{
    // The minimal standard generator from seed 1 gives 16807, 282475249, 1622650073,
    // 984943658, 1144108930 ...; their low sixteen bits less 32768 are the draws.
    SeedRandom(1);
    EXPECT_EQ(Draw(Random, 8), (std::vector<int>{-15961, -17679, 11481, -29654, 14210, 23240, 3800, -30210}));
    SeedRandom(1);
    EXPECT_EQ(Random(), -15961);
}

TEST(GameRandomTest, DrawsStayInTheirRangesAndReachTheirEnds)
{
    SeedRandom(7);
    GameSrand(7);
    int randomLow = 0, randomHigh = 0, randLow = kGameRandMax, randHigh = 0;
    for (int i = 0; i < 1000000; ++i) {
        const int random = Random();
        randomLow = std::min(randomLow, random);
        randomHigh = std::max(randomHigh, random);
        const int rand = GameRand();
        randLow = std::min(randLow, rand);
        randHigh = std::max(randHigh, rand);
    }
    EXPECT_EQ(randomLow, -32767);
    EXPECT_EQ(randomHigh, 32767);
    EXPECT_EQ(randLow, 0);
    EXPECT_EQ(randHigh, kGameRandMax);
    EXPECT_EQ(kGameRandMax, 32767);
}

} // namespace
