/** @file CListTest.cpp Tests of the list, the sorted list and the stack. */
#include "data/CList.h"
#include "data/CSortedList.h"
#include "data/CStack.h"
#include "support/ListValues.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Walks the raw nodes because the list's own iteration yields marked and unmarked elements alike.
// After a locked removal of 2 and 4 from {1, 2, 3, 4} the result is {2, 4}, in list order.
template <typename T>
std::vector<T> Marked(const CList<T>& list)
{
    std::vector<T> out;
    for (auto* node = list.GetHead(); node != nullptr; node = node->next) {
        if (node->deleted != 0) {
            out.push_back(node->data);
        }
    }
    return out;
}

/// Checks the links both ways against the count.
template <typename T>
void ExpectConsistent(const CList<T>& list)
{
    std::uint32_t forward = 0;
    // Starts as null, so the head's prev has to be null as well. An empty list skips the loop and
    // must then report a null tail and a count of zero.
    const typename CList<T>::Node* last = nullptr;
    for (auto* node = list.GetHead(); node != nullptr; node = node->next) {
        EXPECT_EQ(node->prev, last);
        last = node;
        ++forward;
    }
    EXPECT_EQ(list.GetTail(), last);
    EXPECT_EQ(list.GetCount(), forward);
    EXPECT_EQ(list.IsEmpty(), forward == 0);
}

// The values go in at the tail one by one, so the list order is the order written in the braces.
CList<int> ListOf(std::initializer_list<int> values)
{
    CList<int> list;
    for (int value : values) {
        list.AddTail(value);
    }
    return list;
}

// The defaulted comparison looks at both fields. Alignment usually leaves padding bytes between
// them, which a comparison of raw bytes would take in and this one does not.
struct RecordId {
    std::uint16_t type;
    std::int32_t number;
    bool operator==(const RecordId&) const = default;
};

TEST(CList, AddAndInsertKeepTheLinksWhole)
{
    CList<int> list;
    // An empty position means the end of the list. Here the list is empty too, so the new node
    // becomes both head and tail. The following calls give {2, 4}, {1, 2, 4}, {1, 2, 3, 4}, {0, 1,
    // 2, 3, 4} and last {0, 1, 2, 3, 4, 5}.
    auto first = list.InsertBefore(2, {});
    list.AddTail(4);
    list.AddHead(1);
    list.InsertBefore(3, list.Find(4));
    auto front = list.InsertBefore(0, list.Find(1));
    list.InsertBefore(5, {});
    EXPECT_EQ(first.node->data, 2);
    // The returned position is that of the new node, and an insertion before the old head has to
    // move the head pointer along.
    EXPECT_EQ(front.node, list.GetHead());
    EXPECT_EQ(ListValues(list), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    ExpectConsistent(list);
}

TEST(CList, RemovalUnlinksHeadMiddleAndTail)
{
    CList<int> list = ListOf({1, 2, 3, 4});
    EXPECT_TRUE(list.Remove(1));
    EXPECT_TRUE(list.Remove(3));
    EXPECT_TRUE(list.Remove(4));
    // A value that is not in the list and an empty position both give false and leave the list as
    // it was.
    EXPECT_FALSE(list.Remove(9));
    EXPECT_FALSE(list.RemoveNode({}));
    EXPECT_EQ(ListValues(list), (std::vector<int>{2}));
    ExpectConsistent(list);

    // The one node left is head and tail at once, so its removal has to clear both pointers.
    EXPECT_TRUE(list.RemoveNode(CList<int>::Position(list.GetHead())));
    EXPECT_EQ(list.GetHead(), nullptr);
    EXPECT_EQ(list.GetTail(), nullptr);
    EXPECT_EQ(list.GetCount(), 0u);
}

TEST(CList, LockedRemovalOnlyMarksUntilUnlock)
{
    CList<int> list = ListOf({1, 2, 3, 4});
    list.Lock();
    EXPECT_TRUE(list.Remove(2));
    EXPECT_TRUE(list.Remove(2)); // finds the marked node again and marks it once more
    EXPECT_TRUE(list.Remove(4));
    // Marked nodes still count and are still found. The count falls from 4 to 2 only when Unlock
    // frees them.
    EXPECT_EQ(list.GetCount(), 4u);
    EXPECT_TRUE(list.Contains(2));
    EXPECT_EQ(Marked(list), (std::vector<int>{2, 4}));

    list.Unlock();
    EXPECT_FALSE(list.IsLocked());
    EXPECT_EQ(ListValues(list), (std::vector<int>{1, 3}));
    EXPECT_TRUE(Marked(list).empty());
    ExpectConsistent(list);
}

TEST(CList, NestedUnlockEndsTheOuterLockedPeriod)
{
    CList<int> list = ListOf({1, 2, 3});
    list.Lock();
    list.Lock();
    list.Remove(1);
    // Locks are not counted: one Unlock after two Lock calls frees the marked node, and the count
    // goes from 3 to 2.
    list.Unlock();
    EXPECT_EQ(list.GetCount(), 2u);
    list.Remove(2); // no longer locked: freed at once
    EXPECT_EQ(ListValues(list), (std::vector<int>{3}));
}

TEST(CList, ForEachMayRemoveTheElementItIsGiven)
{
    for (bool locked : {false, true}) {
        CList<int> list = ListOf({1, 2, 3, 4, 5});
        std::vector<int> visited;
        if (locked) {
            list.Lock();
        }
        // In the unlocked pass the node is freed inside the callback, so ForEach cannot rely on
        // reading its link afterwards. Both passes must visit all five values.
        list.ForEach([&](int value) {
            visited.push_back(value);
            list.Remove(value);
        });
        EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 4, 5}));
        EXPECT_EQ(list.GetCount(), locked ? 5u : 0u);
        // Frees the five marked nodes in the locked pass. In the other pass the list is already
        // empty and not locked, and the call must change nothing.
        list.Unlock();
        EXPECT_TRUE(list.IsEmpty());
        ExpectConsistent(list);
    }
}

TEST(CList, WalkersSeeMarkedNodes)
{
    CList<int> list = ListOf({1, 2, 3});
    list.Lock();
    // The lock keeps removed nodes allocated, so the loop can step on from a node that its body
    // has just removed.
    for (int value : list) {
        if (value != 3) {
            list.Remove(value);
        }
    }
    std::vector<int> visited;
    list.ForEach([&](int value) { visited.push_back(value); });
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ListValues(list), (std::vector<int>{1, 2, 3}));
    list.Unlock();
    EXPECT_EQ(ListValues(list), (std::vector<int>{3}));
}

TEST(CList, RecordsCompareByTheirFields)
{
    // The records share single fields on purpose: {4, 7} has its number in common with {3, 7} and
    // its type with no earlier record. A search by number alone would stop at the head instead of
    // the second node.
    CList<RecordId> list;
    list.AddTail({3, 7});
    list.AddTail({4, 7});
    list.AddTail({3, 8});
    list.AddTail({4, 7});
    EXPECT_TRUE(list.Contains({3, 8}));
    EXPECT_FALSE(list.Contains({8, 3}));

    // FindFrom moves the caller's position onto the match; going on from the node
    // after it finds the next occurrence.
    CList<RecordId>::Position position(list.GetHead());
    auto match = list.FindFrom(position, {4, 7});
    ASSERT_TRUE(match);
    EXPECT_EQ(position.node, match.node);
    EXPECT_EQ(match.node, list.GetHead()->next);
    // The search begins with the node at the position itself, so without this step it would return
    // the same match again.
    position.node = position.node->next;
    auto second = list.FindFrom(position, {4, 7});
    EXPECT_EQ(second.node, list.GetTail());
    // Stepping past the tail leaves a null node. A search from there finds nothing and the
    // position stays null.
    position.node = position.node->next;
    EXPECT_FALSE(list.FindFrom(position, {4, 7}));
    EXPECT_EQ(position.node, nullptr);

    // Only the first of the two equal records goes; the one at the tail stays.
    EXPECT_TRUE(list.Remove({4, 7}));
    EXPECT_EQ(ListValues(list), (std::vector<RecordId>{{3, 7}, {3, 8}, {4, 7}}));
}

TEST(CList, CopiesAreUnlockedAndUnmarked)
{
    CList<int> source = ListOf({1, 2, 3});
    source.Lock();
    source.Remove(2);

    // The element 2, marked in the source, arrives in the copy as an ordinary one. A pending
    // removal belongs to the source alone.
    CList<int> copy(source);
    EXPECT_FALSE(copy.IsLocked());
    EXPECT_EQ(ListValues(copy), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(Marked(copy).empty());
    ExpectConsistent(copy);

    CList<int> assigned = ListOf({9, 9});
    assigned = source;
    EXPECT_EQ(ListValues(assigned), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(Marked(assigned).empty());

    // The list is assigned to itself through this reference, so clearing the target before reading
    // the source would lose all three values.
    auto& self = assigned;
    assigned = self;
    EXPECT_EQ(ListValues(assigned), (std::vector<int>{1, 2, 3}));
}

TEST(CList, FreesItsNodesButNeverItsElements)
{
    struct Counted {
        // A local class cannot have static data members, so the counter lives in a static function
        // instead.
        static int& Alive()
        {
            static int alive = 0;
            return alive;
        }
        Counted() { ++Alive(); }
        ~Counted() { --Alive(); }
        int value = 5;
    };
    std::vector<Counted*> elements{new Counted, new Counted, new Counted};
    {
        CList<Counted*> list;
        for (Counted* element : elements) {
            list.AddTail(element);
        }
        list.Lock();
        list.Remove(elements[1]);
        list.RemoveAll(); // frees the marked node too, whatever the lock
        EXPECT_EQ(list.GetCount(), 0u);
        for (Counted* element : elements) {
            list.AddHead(element);
        }
    } // the destructor frees the nodes; the sanitizer reports any it leaves
    // Neither the removals nor the list's destructor may delete what the pointers refer to, so all
    // three objects are still alive and the test has to delete them itself.
    EXPECT_EQ(Counted::Alive(), 3);
    for (Counted* element : elements) {
        EXPECT_EQ(element->value, 5);
        delete element;
    }
}

struct Request {
    int date;
    char name;
    bool operator==(const Request&) const = default;
};

/// Earliest first, as the requests are queued by date.
struct EarlierDate {
    // Equal dates give false, so a new request does not go ahead of one already queued for the
    // same date. With <= the arrivals of one date would come out reversed.
    bool operator()(const Request& newValue, const Request& e) const { return newValue.date < e.date; }
};

TEST(CSortedList, EqualKeysKeepArrivalOrder)
{
    CSortedList<Request, EarlierDate> list;
    // After five insertions the order is d, a, b, c, e. Then f goes behind c, the last request of
    // date 5, and g behind d, the last of date 2.
    const std::vector<Request> arrivals{{5, 'a'}, {5, 'b'}, {5, 'c'}, {2, 'd'}, {9, 'e'}, {5, 'f'}, {2, 'g'}};
    for (const Request& request : arrivals) {
        list.Insert(request);
    }
    std::vector<char> names;
    for (const Request& request : list) {
        names.push_back(request.name);
    }
    EXPECT_EQ(names, (std::vector<char>{'d', 'g', 'a', 'b', 'c', 'f', 'e'}));
    ExpectConsistent(list);
}

TEST(CStack, PushTopPop)
{
    CStack<int> stack;
    // Pop on an empty stack does nothing, and Top then gives 0. An int stack holding a real 0
    // gives the same, so only IsEmpty tells the two apart.
    stack.Pop();
    EXPECT_TRUE(stack.IsEmpty());
    EXPECT_EQ(stack.Top(), 0);

    stack.Push(1);
    stack.Push(2);
    EXPECT_EQ(stack.Top(), 2);
    stack.Pop();
    EXPECT_EQ(stack.Top(), 1);
    stack.Pop();
    EXPECT_TRUE(stack.IsEmpty());
    // The helper takes a CList, and the template argument is deduced through the base class of the
    // stack.
    ExpectConsistent(stack);
}

TEST(CStack, LockedPopOnlyMarksTheTop)
{
    CStack<int> stack;
    stack.Push(1);
    stack.Push(2);
    stack.Lock();
    // Under the lock the popped node keeps its place, so Top goes on returning 2 until Unlock
    // frees it.
    stack.Pop();
    EXPECT_EQ(stack.GetCount(), 2u);
    EXPECT_EQ(stack.Top(), 2);
    EXPECT_EQ(Marked(stack), (std::vector<int>{2}));
    stack.Unlock();
    EXPECT_EQ(stack.Top(), 1);
    EXPECT_EQ(stack.GetCount(), 1u);
}

} // namespace
