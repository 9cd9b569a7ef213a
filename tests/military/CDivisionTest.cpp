/** @file CDivisionTest.cpp The division's count of divisions below one troop. */
#include "military/CDivision.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>

namespace {

TEST(CDivision, TheDivisionsBelowOneTroopAreCounted)
{
    const std::uint32_t before = CDivision::CountBelowOneTroop();
    auto first = std::make_unique<CDivision>();
    auto second = std::make_unique<CDivision>(CTQID{});
    EXPECT_EQ(CDivision::CountBelowOneTroop(), before + 2) << "new divisions have no troops";

    const struct {
        float troops;
        std::uint32_t below; ///< of the two divisions, the first set to these troops
    } steps[] = {
        {100.0F, 1}, {1.0F, 1}, {0.99F, 2}, {0.0F, 2}, {-3.0F, 2}, {NAN, 1}, {5.0F, 1}, {0.5F, 2},
    };
    for (const auto& step : steps) {
        first->SetTotalTroops(step.troops);
        EXPECT_EQ(CDivision::CountBelowOneTroop(), before + step.below) << step.troops;
        EXPECT_EQ(first->IsBelowOneTroop(), step.below == 2) << step.troops;
    }

    second->SetTotalTroops(10.0F);
    second.reset();
    EXPECT_EQ(CDivision::CountBelowOneTroop(), before + 1) << "a full division goes uncounted";
    first.reset();
    EXPECT_EQ(CDivision::CountBelowOneTroop(), before);
}

} // namespace
