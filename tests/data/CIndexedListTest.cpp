/** @file CIndexedListTest.cpp The list whose daily pass sees only what it kept and what was appended since. */
#include "data/CIndexedList.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

/// The pass of the tests keeps the odd numbers, forgets the even ones and removes the
/// negative ones from the list. Returns the elements it saw, in order.
std::vector<int> Pass(CIndexedList<int>& list)
{
    std::vector<int> seen;
    list.VisitKept([&](int value, CList<int>::Position position) {
        seen.push_back(value);
        if (value < 0) {
            list.RemoveNode(position);
            return false;
        }
        return value % 2 != 0;
    });
    return seen;
}

std::vector<int> Kept(CIndexedList<int>& list)
{
    std::vector<int> seen;
    list.ForEachKept([&](int value) { seen.push_back(value); });
    return seen;
}

std::vector<int> Elements(const CList<int>& list)
{
    std::vector<int> out;
    for (int value : list) {
        out.push_back(value);
    }
    return out;
}

TEST(CIndexedList, APassSeesWhatTheLastOneKeptAndWhatWasAppendedOrElseEverything)
{
    CIndexedList<int> list;
    for (int value : {1, 2, 3, 4}) {
        list.AddTail(value);
    }
    const struct {
        const char* change;
        std::function<void()> make;
        std::vector<int> kept; ///< what ForEachKept sees before the pass
        std::vector<int> seen; ///< what the pass sees
        std::vector<int> after; ///< the list after the pass
    } days[] = {
        {"the first pass", [] {}, {1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}},
        {"appended, the old tail forgotten",
         [&] {
             list.AddTail(5);
             list.AddTail(6);
         },
         {1, 3, 5, 6}, {1, 3, 5, 6}, {1, 2, 3, 4, 5, 6}},
        {"the pass removes the new tail", [&] { list.AddTail(-7); }, {1, 3, 5, -7}, {1, 3, 5, -7},
         {1, 2, 3, 4, 5, 6}},
        {"appended behind the tail the pass removed", [&] { list.AddTail(15); }, {1, 3, 5, 15}, {1, 3, 5, 15},
         {1, 2, 3, 4, 5, 6, 15}},
        {"nothing", [] {}, {1, 3, 5, 15}, {1, 3, 5, 15}, {1, 2, 3, 4, 5, 6, 15}},
        {"a removal by another", [&] { list.Remove(2); }, {1, 3, 4, 5, 6, 15}, {1, 3, 4, 5, 6, 15},
         {1, 3, 4, 5, 6, 15}},
        {"a new head", [&] { list.AddHead(9); }, {9, 1, 3, 4, 5, 6, 15}, {9, 1, 3, 4, 5, 6, 15},
         {9, 1, 3, 4, 5, 6, 15}},
        {"an insertion in the middle", [&] { list.InsertBefore(8, list.Find(4)); }, {9, 1, 3, 8, 4, 5, 6, 15},
         {9, 1, 3, 8, 4, 5, 6, 15}, {9, 1, 3, 8, 4, 5, 6, 15}},
        {"a removal while locked",
         [&] {
             list.Lock();
             list.Remove(3);
         },
         {9, 1, 8, 4, 5, 6, 15}, {9, 1, 8, 4, 5, 6, 15}, {9, 1, 3, 8, 4, 5, 6, 15}},
        {"the unlock frees the marked node", [&] { list.Unlock(); }, {9, 1, 8, 4, 5, 6, 15},
         {9, 1, 8, 4, 5, 6, 15}, {9, 1, 8, 4, 5, 6, 15}},
        {"emptied and refilled",
         [&] {
             list.RemoveAll();
             list.AddTail(13);
             list.AddTail(10);
         },
         {13, 10}, {13, 10}, {13, 10}},
        {"appended once more", [&] { list.AddTail(17); }, {13, 17}, {13, 17}, {13, 10, 17}},
    };
    for (const auto& day : days) {
        day.make();
        EXPECT_EQ(Kept(list), day.kept) << day.change;
        EXPECT_EQ(Pass(list), day.seen) << day.change;
        EXPECT_EQ(Elements(list), day.after) << day.change;
    }
}

} // namespace
