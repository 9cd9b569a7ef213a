/** @file CProvinceNeighbourhoodTest.cpp Tests of what a province answers about its neighbourhood, and of the region values. */
#include "ProvinceWorld.h"

#include "world/CTQPort.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// The three countries have the numbers 1, 2 and 3 for a, b and c. Some of the province's questions
// take the country object and others this number, so a 1 in the table below means the same country
// as a_.
class ProvinceNeighbourhoodTest : public ProvinceWorld {
protected:
    /// a and b at war, c at peace with both.
    ///
    ///   10 (a's, a port)  neighbours 11 (b's, a fortress with b's army), 12 (a's, occupied
    ///                     by c), 13 (ocean with b's fleet), 14 (c's)
    ///   15 (land, alone)  16 (land, only the ocean 13 beside it)
    ///   19 (land)         neighbours 13 and 17; 17 (nobody's) beside 18 (nobody's, b's army)
    void BuildNeighbourhood()
    {
        War(a_, b_);
        P(13).SetTerrain(kTerrainOcean);
        // Hold makes the country both owner and controller. Province 12 is set up in two steps
        // instead, so that its owner and its controller differ.
        Hold(a_, {10});
        Hold(b_, {11});
        Own(12, &a_);
        P(12).LinkController(&c_);
        Hold(c_, {14});
        for (const std::int32_t id : {11, 12, 13, 14}) {
            // A link works in both directions: 13 later finds the port of 10 although 10 is named
            // first here.
            Link(10, id);
        }
        Link(16, 13);
        Link(19, 13);
        Link(19, 17);
        Link(17, 18);
        P(10).SetPort(new CTQPort);
        P(11).SetFortressLevel(1);
        Station(b_, 11);
        Station(b_, 13);
        Station(b_, 18);
        // The value is set by hand and not counted, so 11 is the single land province with a
        // region value, and whatever is connected on land gets that from 11.
        P(11).SetRegionValue(2);
    }
};

TEST_F(ProvinceNeighbourhoodTest, TheTestsOfAProvinceAndItsNeighbours)
{
    BuildNeighbourhood();
    struct Case {
        const char* what;
        // Each question is kept as a function, so it is asked in the loop below, beside the label
        // that names it on failure. The questions share one map and must not change it, or the
        // order of the rows would matter.
        std::function<bool()> test;
        bool expected;
    };
    // Province 12 separates the kinds of holding. It fails as owned and controlled by a, counts as
    // a's when only ownership is asked, and counts as c's when control is asked. The safety rows
    // differ in reach: IsSafeLand asks about the province itself, so 10 passes, while IsSafeArea
    // and IsSafeFor also look at the neighbours, so b's army in 11 makes 10 fail. A fleet in
    // neighbouring water does not spoil either of them, as 16 shows.
    const Case cases[] = {
        {"10 owned and controlled by a", [&] { return P(10).IsOwnedAndControlledBy(a_); }, true},
        {"12 occupied by c", [&] { return P(12).IsOwnedAndControlledBy(a_); }, false},
        {"13 water", [&] { return P(13).IsOwnedAndControlledBy(a_); }, false},
        {"10 held by a", [&] { return P(10).IsHeldByOrEnemyOf(a_); }, true},
        {"11 held by a's enemy", [&] { return P(11).IsHeldByOrEnemyOf(a_); }, true},
        {"12 a's though occupied", [&] { return P(12).IsHeldByOrEnemyOf(a_); }, true},
        {"14 held by a friend", [&] { return P(14).IsHeldByOrEnemyOf(a_); }, false},
        {"13 no controller", [&] { return P(13).IsHeldByOrEnemyOf(b_); }, false},
        {"10 beside c's occupation", [&] { return P(10).HasNeighbourHeldBy(c_); }, true},
        {"10 beside b's own", [&] { return P(10).HasNeighbourHeldBy(b_); }, true},
        {"16 beside the ocean alone", [&] { return P(16).HasNeighbourHeldBy(a_); }, false},
        {"10 beside c's control", [&] { return P(10).HasNeighbourControlledBy(c_); }, true},
        {"10 beside no control of a", [&] { return P(10).HasNeighbourControlledBy(a_); }, false},
        {"10 beside c's whole province", [&] { return P(10).HasNeighbourOwnedAndControlledBy(c_); }, true},
        {"10 beside only a's occupied one", [&] { return P(10).HasNeighbourOwnedAndControlledBy(a_); }, false},
        {"10 beside a's 12", [&] { return P(10).HasNoNeighbourOwnedBy(a_); }, false},
        {"10 beside no rebel", [&] { return P(10).HasNoNeighbourOwnedBy(rebels_); }, true},
        {"15 without neighbours", [&] { return P(15).HasNoNeighbourOwnedBy(a_); }, true},
        {"10 beside a province of 2", [&] { return P(10).HasNeighbourOfCountry(2); }, true},
        {"10 beside none of the rebels", [&] { return P(10).HasNeighbourOfCountry(kRebelSlot); }, false},
        {"10 beside b at war with a", [&] { return P(10).HasEnemyNeighbour(a_); }, true},
        {"10 no enemy of c", [&] { return P(10).HasEnemyNeighbour(c_); }, false},
        {"10 beside 11 of region value 2", [&] { return P(10).HasConnectedNeighbour(a_); }, true},
        {"10 nothing held by c with a value", [&] { return P(10).HasConnectedNeighbour(c_); }, false},
        {"0 never connected", [&] { return P(0).IsConnectedFor(a_); }, false},
        {"13 the sea is connected", [&] { return P(13).IsConnectedFor(c_); }, true},
        {"11 its own value", [&] { return P(11).IsConnectedFor(a_); }, true},
        {"10 through 11", [&] { return P(10).IsConnectedFor(a_); }, true},
        {"10 not for c", [&] { return P(10).IsConnectedFor(c_); }, false},
        {"11 b's fortress for a", [&] { return P(11).IsEnemyFortress(1); }, true},
        {"11 no enemy of c", [&] { return P(11).IsEnemyFortress(3); }, false},
        {"10 no fortress", [&] { return P(10).IsEnemyFortress(2); }, false},
        {"15 alone is an island", [&] { return P(15).IsIsland(); }, true},
        {"16 amid water is an island", [&] { return P(16).IsIsland(); }, true},
        {"10 has land beside", [&] { return P(10).IsIsland(); }, false},
        {"13 water is none", [&] { return P(13).IsIsland(); }, false},
        {"10 borders b", [&] { return P(10).IsBorderProvince(); }, true},
        {"16 borders only water", [&] { return P(16).IsBorderProvince(); }, false},
        {"13 b's fleet for a", [&] { return P(13).IsSafeSea(1); }, false},
        {"13 for c", [&] { return P(13).IsSafeSea(3); }, true},
        {"10 land is no sea", [&] { return P(10).IsSafeSea(3); }, false},
        {"13 safe water for c", [&] { return P(13).IsSafeWater(3); }, true},
        {"13 b's fleet", [&] { return P(13).IsSafeWater(1); }, false},
        {"10 safe land for a", [&] { return P(10).IsSafeLand(1); }, true},
        {"12 controlled by c", [&] { return P(12).IsSafeLand(1); }, false},
        {"17 nobody's", [&] { return P(17).IsSafeLand(1); }, true},
        {"18 nobody's with b's army", [&] { return P(18).IsSafeLand(1); }, false},
        {"10 beside b's army", [&] { return P(10).IsSafeArea(1); }, false},
        {"10 for c", [&] { return P(10).IsSafeArea(3); }, true},
        {"16 the fleet at sea does not count", [&] { return P(16).IsSafeArea(1); }, true},
        {"11 b's army in the fortress", [&] { return P(11).IsUncontestedFor(1); }, false},
        {"14 c's", [&] { return P(14).IsUncontestedFor(1); }, true},
        {"13 water is never", [&] { return P(13).IsUncontestedFor(3); }, false},
        {"10 beside b's army", [&] { return P(10).IsSafeFor(1); }, false},
        {"14 beside 10 only", [&] { return P(14).IsSafeFor(1); }, true},
        {"16 beside the sea only", [&] { return P(16).IsSafeFor(1); }, true},
        {"13 shore beside a's port", [&] { return P(13).HasNeighbourPortOf(1); }, true},
        {"13 no port of c", [&] { return P(13).HasNeighbourPortOf(3); }, false},
        {"10 is no shore", [&] { return P(10).HasNeighbourPortOf(1); }, false},
        {"11 beside a's port is land, no shore", [&] { return P(11).HasNeighbourPortOf(1); }, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.test(), c.expected) << c.what;
    }

    // 11 has b's army; 12 is uncontested and its only neighbour clear.
    EXPECT_EQ(P(10).FindSafeNeighbour(1), &P(12));
    // 13 holds b's fleet, 17 lies next to b's army: no safe one, 17 the clear one.
    EXPECT_EQ(P(19).FindSafeNeighbour(1), &P(17));
    // The one neighbour of 16 is the ocean, which is no refuge for a land army, so there is
    // neither a safe nor a clear neighbour and the answer is null.
    EXPECT_EQ(P(16).FindSafeNeighbour(1), nullptr);
}

TEST_F(ProvinceNeighbourhoodTest, ABorderIsLandOfAnotherOwnerNeverTheSea)
{
    // The ocean has no owner either, so a test on differing owners alone would turn the whole
    // coast into a border. Province 4 is equally unowned but is land, and it does make 1 a border
    // province.
    P(2).SetTerrain(kTerrainOcean);
    Hold(a_, {1, 3});
    Link(1, 2);
    Link(1, 3);
    EXPECT_FALSE(P(1).IsBorderProvince()) << "beside its owner's land and the sea";
    Link(1, 4);
    EXPECT_TRUE(P(1).IsBorderProvince()) << "beside land nobody owns";
}

TEST_F(ProvinceNeighbourhoodTest, AChainOfThreeGivesEachTheCount)
{
    Chain({1, 2, 3});
    Hold(a_, {1, 2, 3});
    // The count starts at one end of the chain and must reach the other. The total is written to
    // the whole group, not only to the province asked, so 1 and 2 get 3 as well.
    P(3).UpdateRegionValue(&a_);
    for (const std::int32_t id : {1, 2, 3}) {
        EXPECT_EQ(P(id).GetRegionValue(), 3) << id;
        // The walk marks provinces as it passes and has to take the marks away again, so that the
        // next count begins on an unmarked map.
        EXPECT_FALSE(P(id).IsVisited()) << id;
    }
    // Without a country the call leaves the value at 3, and does not reset it to 0.
    P(2).UpdateRegionValue(nullptr);
    EXPECT_EQ(P(2).GetRegionValue(), 3);
    ClearControlledRegionValues(a_);
    for (const std::int32_t id : {1, 2, 3}) {
        EXPECT_EQ(P(id).GetRegionValue(), 0) << id;
    }
}

TEST_F(ProvinceNeighbourhoodTest, EachGroupCountsItsOwnAndTheProvinceTheSum)
{
    // 20 is a's; its groups: 21-22 (a's), and 23 (a's) with 24 (b's, at war with a);
    // 25, c's, stands outside both.
    War(a_, b_);
    Link(20, 21);
    Link(21, 22);
    Link(20, 23);
    Link(23, 24);
    Link(24, 25);
    Hold(a_, {20, 21, 22, 23});
    Hold(b_, {24});
    Hold(c_, {25});
    // A value that no count here could give. If it is still there afterwards, the walk stopped at
    // 24 and never wrote to the province of the country at peace.
    P(25).SetRegionValue(7);
    P(20).UpdateRegionValue(&a_);
    // Province 20 itself counts 1, the group of 21 and 22 adds 2, and 23 adds 1, which gives 20
    // the sum 4. A group's members get their own group plus 20: 2 + 1 = 3 for 21 and 22, and 1 + 1
    // = 2 for 23. The enemy's 24 is walked through and gets the 2, but is not counted.
    const std::int32_t expected[] = {4, 3, 3, 2, 2, 7};
    for (std::int32_t id = 20; id <= 25; ++id) {
        EXPECT_EQ(P(id).GetRegionValue(), expected[id - 20]) << id;
        EXPECT_FALSE(P(id).IsVisited()) << id;
    }
}

TEST_F(ProvinceNeighbourhoodTest, AChangeOfControllerUpdatesBothCountries)
{
    // a holds 1-2-3, b holds 4-5 on the other side of 3.
    Chain({1, 2, 3, 4, 5});
    Hold(a_, {1, 2, 3});
    Hold(b_, {4, 5});
    // The ownership of 3 stays with a, and only control passes to b. No region value was counted
    // before this call, so the values checked below come from the change of controller itself,
    // which must recount on both sides.
    P(3).SetController(&b_);
    // a counts its two left: 3 is still a's but not in a's hands. b's side counts b's
    // two; 3 is not b's to count.
    const std::int32_t expected[] = {2, 2, 0, 2, 2};
    for (std::int32_t id = 1; id <= 5; ++id) {
        EXPECT_EQ(P(id).GetRegionValue(), expected[id - 1]) << id;
    }
}

} // namespace
