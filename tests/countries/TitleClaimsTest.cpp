/** @file TitleClaimsTest.cpp Tests of the claims asked for the losers of a title up the liege chain and for a liege on a holder's titles. */
#include "countries/TitleClaims.h"

#include "HandlerWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace {

using TitleClaimsTest = HandlerWorld;

TEST_F(TitleClaimsTest, TheLosersUpAChainThatComesRoundAreEachAskedForOnce)
{
    // Ruler 1 answers to 2, and 2 and 3 answer to each other (a bad save).
    MakeVassal(1, 2);
    MakeVassal(2, 3);
    MakeVassal(3, 2);
    ASSERT_EQ(Ruler(3).GetLiege(), &Ruler(2));
    PostClaimsOfLosers(&Ruler(1), 7);
    using Claims = std::vector<std::pair<std::int32_t, std::int32_t>>;
    EXPECT_EQ(PostedClaims(), (Claims{{1, 7}, {2, 7}, {3, 7}}));
    GetScheduler()->Clear();
    PostClaimsOfLosers(nullptr, 7);
    EXPECT_TRUE(PostedClaims().empty()) << "an unheld title has no losers";
}

} // namespace
