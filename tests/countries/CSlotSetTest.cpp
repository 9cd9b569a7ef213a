/** @file CSlotSetTest.cpp The set of country slots: what it holds, and the order and end of its walks. */
#include "countries/CSlotSet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

std::vector<std::int32_t> Walked(const CSlotSet& set)
{
    std::vector<std::int32_t> slots;
    set.ForEach([&](std::int32_t slot) { slots.push_back(slot); });
    return slots;
}

TEST(CSlotSet, HoldsTheSlotsOfTheTableAndWalksThemLowestFirst)
{
    CSlotSet set;
    EXPECT_TRUE(Walked(set).empty());
    // Set out of order, on both sides of the words' edges, and the table's two ends.
    for (const std::int32_t slot : {1422, 64, 0, 63, 700, 127, 128, 64}) {
        set.Set(slot, true);
    }
    // Outside the table: neither written nor held.
    set.Set(-1, true);
    set.Set(1423, true);
    EXPECT_EQ(Walked(set), (std::vector<std::int32_t>{0, 63, 64, 127, 128, 700, 1422}));
    for (const std::int32_t slot : {-1, 1, 62, 65, 1421, 1423}) {
        EXPECT_FALSE(set.Test(slot)) << slot;
    }
    set.Set(64, false);
    set.Set(5, false); // never set
    EXPECT_EQ(Walked(set), (std::vector<std::int32_t>{0, 63, 127, 128, 700, 1422}));

    CSlotSet other;
    other.Set(1, true);
    other.Set(700, true);
    set |= other;
    EXPECT_EQ(Walked(set), (std::vector<std::int32_t>{0, 1, 63, 127, 128, 700, 1422}));
    EXPECT_TRUE(other.Test(1) && !other.Test(0)) << "the union leaves its right side as it was";
    set.Clear();
    EXPECT_TRUE(Walked(set).empty());
}

TEST(CSlotSet, TheSearchAsksInSlotOrderAndStopsAtTheFirstYes)
{
    CSlotSet set;
    for (const std::int32_t slot : {900, 3, 200, 70}) {
        set.Set(slot, true);
    }
    struct Case {
        std::int32_t wanted; ///< the first slot answered yes for; -1 none
        bool found;
        std::vector<std::int32_t> asked;
    };
    const Case cases[] = {
        {3, true, {3}},
        {200, true, {3, 70, 200}},
        {900, true, {3, 70, 200, 900}},
        {-1, false, {3, 70, 200, 900}},
    };
    for (const Case& c : cases) {
        std::vector<std::int32_t> asked;
        const bool found = set.AnyOf([&](std::int32_t slot) {
            asked.push_back(slot);
            return slot == c.wanted;
        });
        EXPECT_EQ(found, c.found) << c.wanted;
        EXPECT_EQ(asked, c.asked) << c.wanted;
    }
}

} // namespace
