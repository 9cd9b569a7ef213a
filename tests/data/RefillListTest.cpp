/** @file RefillListTest.cpp A list made again from its source, left as it is where it already holds what it would be made of. */
#include "data/RefillList.h"

#include "support/ListValues.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

/// The picks of the tests: the odd numbers of the source, tenfold.
std::optional<int> TenfoldOdd(int value)
{
    return value % 2 != 0 ? std::optional(value * 10) : std::nullopt;
}

TEST(RefillListTest, TheListHoldsThePickedValuesInTheSourcesOrderWhateverItHeldBefore)
{
    const std::vector<int> source = {1, 2, 3, 4, 5};
    struct Case {
        const char* what;
        std::vector<int> before;
        int marked; ///< the index among before whose node a locked walk removed, or -1
    };
    const Case cases[] = {
        {"as it stands", {10, 30, 50}, -1},
        {"empty", {}, -1},
        {"one value too many", {10, 30, 50, 70}, -1},
        {"one value missing at the end", {10, 30}, -1},
        {"one value missing at the head", {30, 50}, -1},
        {"in another order", {30, 10, 50}, -1},
        {"a value that is not picked", {10, 20, 30, 50}, -1},
        {"a node marked removed", {10, 30, 50}, 1},
    };
    for (const Case& c : cases) {
        CList<int> list;
        for (const int value : c.before) {
            list.AddTail(value);
        }
        if (c.marked >= 0) {
            list.Lock();
            auto* node = list.GetHead();
            for (int i = 0; i < c.marked; ++i) {
                node = node->next;
            }
            // The refill meets the mark before the walk's unlock frees its node.
            list.RemoveNode(CList<int>::Position(node));
        }
        RefillList(list, source, TenfoldOdd);
        list.Unlock();
        EXPECT_EQ(ListValues(list), (std::vector<int>{10, 30, 50})) << c.what;
    }
}

TEST(RefillListTest, AListThatHoldsThePickedValuesKeepsItsNodes)
{
    CList<int> list;
    for (const int value : {10, 30, 50}) {
        list.AddTail(value);
    }
    std::vector<const CList<int>::Node*> nodes;
    for (const auto* node = list.GetHead(); node != nullptr; node = node->next) {
        nodes.push_back(node);
    }
    RefillList(list, std::vector<int>{1, 2, 3, 4, 5}, TenfoldOdd);
    std::vector<const CList<int>::Node*> after;
    for (const auto* node = list.GetHead(); node != nullptr; node = node->next) {
        after.push_back(node);
    }
    // A walker's position in the list is still good.
    EXPECT_EQ(after, nodes);
}

TEST(RefillListTest, ASourceThatGivesNothingEmptiesTheList)
{
    CList<int> list;
    list.AddTail(10);
    RefillList(list, std::vector<int>{2, 4}, TenfoldOdd);
    EXPECT_TRUE(list.IsEmpty());
    RefillList(list, std::vector<int>{}, TenfoldOdd);
    EXPECT_TRUE(list.IsEmpty());
}

} // namespace
