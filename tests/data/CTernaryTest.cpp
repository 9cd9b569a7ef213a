/** @file CTernaryTest.cpp Tests of the ternary search tree. */
#include "data/CTernary.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Entry {
    static int& Alive()
    {
        static int alive = 0;
        return alive;
    }
    explicit Entry(std::string text) : name(std::move(text)) { ++Alive(); }
    ~Entry() { --Alive(); }
    std::string name;
};

/// Entries the test owns; the tree only borrows them.
class Entries {
public:
    Entry* Make(const std::string& name)
    {
        owned_.push_back(std::make_unique<Entry>(name));
        return owned_.back().get();
    }

private:
    std::vector<std::unique_ptr<Entry>> owned_;
};

/// Notes the values that a batch replaced, in the order Unlock inserted their successors.
class RecordingTree : public CTernary<Entry*> {
public:
    std::vector<std::string> replaced;

protected:
    void ReplacedOnUnlock(Entry* oldValue) override { replaced.push_back(oldValue->name); }
};

std::vector<std::string> Names(const CTernary<Entry*>& tree)
{
    std::vector<std::string> names;
    tree.ForEach([&](Entry* entry) { names.push_back(entry->name); });
    return names;
}

TEST(CTernary, FindFoldsOnlyAsciiLetters)
{
    Entries entries;
    CTernary<Entry*> tree;
    Entry* alpha = entries.Make("alpha");
    Entry* accented = entries.Make("accented");
    tree.Insert("Alpha", alpha);
    tree.Insert("\xC9t\xC9", accented);

    const struct {
        const char* key;
        Entry* expected;
    } cases[] = {
        {"Alpha", alpha},
        {"ALPHA", alpha},
        {"alpha", alpha},
        {"alp", nullptr},            // only a prefix of a stored key
        {"alphas", nullptr},
        {"", nullptr},
        {"\xC9T\xC9", accented},
        {"\xC9t\xE9", nullptr},      // accented letters of another case are another key
        {"\xE9t\xC9", nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tree.Find(c.key), c.expected) << c.key;
    }
}

TEST(CTernary, ForEachVisitsInFoldedKeyOrder)
{
    const struct {
        std::vector<std::string> inserted;
        std::vector<std::string> visited;
    } cases[] = {
        {{"b", "A", "ab"}, {"A", "ab", "b"}},
        // Bytes 0x80..0xFF are negative and order first; '[' and '_' lie between
        // 'Z' and 'a', so they order before the folded letters.
        {{"b", "Z", "_", "\xE9", "A", "[", "ab", "\x80z"}, {"\x80z", "\xE9", "[", "_", "A", "ab", "b", "Z"}},
    };
    for (const auto& c : cases) {
        Entries entries;
        CTernary<Entry*> tree;
        for (const std::string& key : c.inserted) {
            tree.Insert(key.c_str(), entries.Make(key));
        }
        EXPECT_EQ(Names(tree), c.visited);
    }
}

TEST(CTernary, InsertHandsBackWhatTheTreeLetsGo)
{
    Entries entries;
    CTernary<Entry*> tree;
    Entry* first = entries.Make("first");
    Entry* second = entries.Make("second");
    Entry* empty = entries.Make("empty");

    EXPECT_EQ(tree.Insert("key", first), nullptr);
    EXPECT_EQ(tree.Insert("KEY", second), first);  // replaced, not freed
    EXPECT_EQ(tree.Insert("Key", second), nullptr); // the same value stays stored
    EXPECT_EQ(tree.Insert("", empty), empty);      // an empty key is never stored
    EXPECT_EQ(tree.Find("key"), second);
    EXPECT_EQ(tree.GetCount(), 3u);
    EXPECT_EQ(Names(tree), (std::vector<std::string>{"second"}));
}

TEST(CTernary, LockedInsertIsInvisibleUntilUnlock)
{
    Entries entries;
    CTernary<Entry*> tree;
    Entry* stored = entries.Make("stored");
    tree.Lock();
    tree.Lock();
    EXPECT_EQ(tree.Insert("Stored", stored), nullptr);
    EXPECT_EQ(tree.Insert("", stored), stored);
    EXPECT_EQ(tree.Find("stored"), nullptr);
    EXPECT_EQ(tree.GetCount(), 0u);
    tree.Unlock(); // one Unlock ends any number of Lock calls
    EXPECT_FALSE(tree.IsLocked());
    EXPECT_EQ(tree.Find("STORED"), stored);
    EXPECT_EQ(tree.GetCount(), 1u);
}

/// The keys in ascending folded order; the batch spells them in other cases.
const std::vector<std::string> kSortedKeys{"\xC0x", "a", "ab", "b", "ba", "c", "m", "m1", "q", "z"};
const std::vector<std::string> kBatchKeys{"\xC0X", "A", "Ab", "B", "bA", "C", "M", "M1", "Q", "Z"};

TEST(CTernary, UnlockInsertsTheBatchMedianFirst)
{
    const struct {
        std::vector<int> arrival;  // indexes into the sorted keys, in the order inserted
        std::vector<int> expected; // sorted indexes in the order Unlock inserts them
    } cases[] = {
        {{6, 0, 5, 1, 4, 2, 3}, {3, 1, 5, 0, 2, 4, 6}},
        {{9, 3, 0, 7, 1, 8, 5, 2, 6, 4}, {5, 2, 8, 1, 3, 7, 9, 0, 4, 6}},
    };
    for (const auto& c : cases) {
        // Every key already holds an old value, so each insertion of the batch reports
        // the old value it replaced, in the order Unlock inserted them.
        Entries entries;
        RecordingTree tree;
        const std::size_t n = c.arrival.size();
        for (std::size_t i = 0; i < n; ++i) {
            tree.Insert(kSortedKeys[i].c_str(), entries.Make(std::to_string(i)));
        }
        tree.Lock();
        for (int index : c.arrival) {
            tree.Insert(kBatchKeys[index].c_str(), entries.Make("new"));
        }
        tree.Unlock();

        std::vector<std::string> expected;
        for (int index : c.expected) {
            expected.push_back(std::to_string(index));
        }
        EXPECT_EQ(tree.replaced, expected);
        EXPECT_EQ(tree.GetCount(), 2 * n);
        EXPECT_EQ(Names(tree), std::vector<std::string>(n, "new"));
    }
}

TEST(CTernary, EqualKeysOfABatchKeepArrivalOrder)
{
    // With one key throughout, the records stay in arrival order, and the one that
    // Unlock inserts last keeps the key.
    const struct {
        int n;
        std::vector<int> expected;
    } cases[] = {
        {2, {1, 0}},
        {7, {3, 1, 5, 0, 2, 4, 6}},
        {10, {5, 2, 8, 1, 3, 7, 9, 0, 4, 6}},
    };
    for (const auto& c : cases) {
        Entries entries;
        RecordingTree tree;
        tree.Lock();
        for (int i = 0; i < c.n; ++i) {
            tree.Insert(i % 2 == 0 ? "Key" : "kEY", entries.Make(std::to_string(i)));
        }
        tree.Unlock();

        std::vector<std::string> order(tree.replaced);
        order.push_back(tree.Find("KEY")->name);
        std::vector<std::string> expected;
        for (int index : c.expected) {
            expected.push_back(std::to_string(index));
        }
        EXPECT_EQ(order, expected) << c.n;
    }
}

TEST(CTernary, RemoveAllOnALockedTreeDropsThePendingBatch)
{
    Entries entries;
    CTernary<Entry*> tree;
    Entry* kept = entries.Make("kept");
    tree.Insert("kept", kept);
    tree.Lock();
    tree.Insert("pending", entries.Make("pending"));
    tree.RemoveAll(); // frees the pending records and key copies, not the values
    EXPECT_TRUE(tree.IsLocked());
    EXPECT_EQ(tree.GetCount(), 0u);
    tree.Unlock();
    EXPECT_EQ(tree.Find("pending"), nullptr);
    EXPECT_EQ(tree.Find("kept"), nullptr);
    EXPECT_EQ(kept->name, "kept");
    EXPECT_TRUE(Names(tree).empty());
}

TEST(CTernary, DestroyingALockedTreeLeavesValuesToTheOwner)
{
    Entries entries;
    Entry* pending = entries.Make("pending");
    {
        CTernary<Entry*> tree;
        tree.Insert("stored", entries.Make("stored"));
        tree.Lock();
        tree.Insert("pending", pending);
    } // the sanitizer reports any record or key copy left behind
    EXPECT_EQ(pending->name, "pending");
}

TEST(CTernary, DeleteAllFreesStoredAndPendingValues)
{
    const int before = Entry::Alive();
    CTernary<Entry*> tree;
    tree.Insert("one", new Entry("one"));
    tree.Insert("onerous", new Entry("onerous"));
    tree.Insert("two", nullptr);
    tree.Lock();
    tree.Insert("three", new Entry("three"));
    tree.DeleteAll();
    EXPECT_EQ(Entry::Alive(), before);
    EXPECT_TRUE(tree.IsLocked());
    tree.Unlock();
    EXPECT_EQ(tree.Find("three"), nullptr);
    EXPECT_EQ(tree.GetCount(), 0u);
}

/// A store of texts allocated as arrays, freed as arrays.
class TextTree : public CTernary<char*> {
public:
    ~TextTree() override { DeleteAll(); }

protected:
    void DeleteValue(char* value) override { delete[] value; }
};

char* CopyText(const char* text)
{
    char* copy = new char[std::strlen(text) + 1];
    std::strcpy(copy, text);
    return copy;
}

TEST(CTernary, DerivedStoresChooseHowValuesAreFreed)
{
    TextTree tree;
    tree.Insert("greeting", CopyText("hello"));
    tree.Lock();
    tree.Insert("farewell", CopyText("goodbye"));
    tree.Unlock();
    tree.Lock();
    tree.Insert("pending", CopyText("never inserted"));
    EXPECT_STREQ(tree.Find("FAREWELL"), "goodbye");
}

} // namespace
