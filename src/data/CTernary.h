/** @file CTernary.h The ternary search tree from case-insensitive text keys to values. */
#pragma once

#include "data/CList.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

/// Maps text keys to values (always pointers) with one node per key character. Keys
/// differ only by the case of 'A'..'Z'; every other byte is compared as a signed 8-bit
/// value, so accented letters keep their case and order before all ASCII characters.
///
/// A large batch (the text database, the flag sets) is loaded between Lock and Unlock:
/// insertions wait in a pending list and Unlock adds them median first, so the lo and
/// hi links stay shallow even when the input arrives sorted.
///
/// Ownership: the tree owns its nodes. It frees its values only when emptied with
/// DeleteAll, through the virtual DeleteValue; RemoveAll and the destructor leave them
/// to the owner. A value replaced by a later insertion of the same key is never freed
/// by the tree: Insert hands it back, and a replacement made during Unlock goes to the
/// virtual ReplacedOnUnlock, so that owners of their values can free the old one.
template <typename T>
class CTernary {
public:
    struct Node {
        T value;                 ///< value of the key ending here, null when none does
        std::int8_t character;   ///< as first inserted, not case-folded
        Node* lo;
        Node* hi;
        Node* eq;                ///< subtree of the following character
    };

    /// An insertion waiting for Unlock.
    struct LockData {
        T value;
        std::string key;         ///< the tree's own copy of the key text
        std::uint32_t inserted;  ///< 1 once Unlock has inserted it
    };

    CTernary() = default;
    CTernary(const CTernary&) = delete;
    CTernary& operator=(const CTernary&) = delete;

    /// Frees the nodes and any pending records; values are left to the owner.
    virtual ~CTernary()
    {
        DeleteTree(root_);
        root_ = nullptr;
        DropPending(false);
        count_ = 0;
    }

    /// The value stored under the key, or null. Keys inserted since Lock are not
    /// visible until Unlock; an empty key is never found.
    virtual T Find(const char* key) const
    {
        if (key == nullptr || key[0] == '\0') {
            return T{};
        }
        const Node* node = root_;
        while (node != nullptr) {
            const int wanted = Fold(*key);
            const int here = Fold(static_cast<char>(node->character));
            if (wanted < here) {
                node = node->lo;
            } else if (wanted > here) {
                node = node->hi;
            } else {
                if (key[1] == '\0') {
                    return node->value;
                }
                ++key;
                node = node->eq;
            }
        }
        return T{};
    }

    /// Defers every following Insert until Unlock. A flag: locks do not nest.
    virtual void Lock() { locked_ = 1; }

    /// Inserts the pending batch median first, in ascending key order split in halves,
    /// then frees the pending records.
    virtual void Unlock()
    {
        locked_ = 0;
        if (pending_.IsEmpty()) {
            return;
        }
        // The batch was collected in arrival order; a stable sort gives the same order
        // as keeping the list sorted while collecting, without a walk per insertion.
        std::vector<LockData*> records;
        records.reserve(pending_.GetCount());
        for (LockData* record : pending_) {
            records.push_back(record);
        }
        std::stable_sort(records.begin(), records.end(), [](const LockData* a, const LockData* b) {
            return CompareKeys(a->key.c_str(), b->key.c_str()) < 0;
        });

        const std::size_t n = records.size();
        std::size_t start = n / 2;
        std::size_t step = (n + 1) / 2;
        while (step > 0) {
            for (std::size_t i = start; i < n; i += step) {
                InsertPending(*records[i]);
            }
            start /= 2;
            step = step > 2 ? (step + 1) / 2 : step / 2;
        }
        for (LockData* record : records) {
            InsertPending(*record);
        }
        DropPending(false);
    }

    /// Empties the tree and drops the pending batch without inserting it; the values,
    /// stored or pending, are left to the owner. The lock flag stays as it is.
    virtual void RemoveAll()
    {
        DeleteTree(root_);
        root_ = nullptr;
        DropPending(false);
        count_ = 0;
    }

    /// Calls the function with every stored value in ascending key order, a key before
    /// the longer keys that extend it.
    virtual void ForEach(const std::function<void(T)>& function) const { ForEachNode(root_, function); }

    /// Stores the value under the key, or records it for Unlock while the tree is locked.
    /// Returns the value the tree lets go of, for the owner to dispose of: the old value
    /// of a key that already held another one, the given value itself when the key is
    /// empty (an empty key is never stored), else null.
    virtual T Insert(const char* key, T value)
    {
        if (key == nullptr || key[0] == '\0') {
            return value;
        }
        if (locked_ != 0) {
            pending_.AddTail(new LockData{value, key, 0});
            return T{};
        }
        return InsertNode(key, value);
    }

    /// Empties the tree and frees every value through DeleteValue, those of the pending
    /// batch too, since they would never be reachable again.
    virtual void DeleteAll()
    {
        DeleteTreeAndValues(root_);
        root_ = nullptr;
        DropPending(true);
        count_ = 0;
    }

    /// Insertions since the tree was last emptied, replacements of a key's value included.
    std::uint32_t GetCount() const { return count_; }

    bool IsLocked() const { return locked_ != 0; }

protected:
    virtual void DeleteTree(Node* node)
    {
        if (node == nullptr) {
            return;
        }
        DeleteTree(node->eq);
        DeleteTree(node->lo);
        DeleteTree(node->hi);
        delete node;
    }

    virtual void DeleteTreeAndValues(Node* node)
    {
        if (node == nullptr) {
            return;
        }
        DeleteValue(node->value);
        DeleteTreeAndValues(node->eq);
        DeleteTreeAndValues(node->lo);
        DeleteTreeAndValues(node->hi);
        delete node;
    }

    /// Frees one value; called with null as well. Stores whose values are arrays or
    /// need another release override it.
    virtual void DeleteValue(T value) { delete value; }

    /// Receives a value that a pending insertion replaced during Unlock. The tree does
    /// not own its values, so the default keeps it; owners that do free it here.
    virtual void ReplacedOnUnlock(T /*oldValue*/) {}

private:
    /// A key character as the tree compares it: signed, with only 'A'..'Z' lowered
    /// (what the C locale's tolower does, without its undefined negative arguments).
    static int Fold(char c)
    {
        const int value = static_cast<signed char>(c);
        return value >= 'A' && value <= 'Z' ? value - 'A' + 'a' : value;
    }

    /// Orders two keys by their folded characters; a key that is a prefix of another
    /// orders before it.
    static int CompareKeys(const char* a, const char* b)
    {
        for (;; ++a, ++b) {
            if (*a == '\0' || *b == '\0') {
                return (*a != '\0') - (*b != '\0');
            }
            const int difference = Fold(*a) - Fold(*b);
            if (difference != 0) {
                return difference;
            }
        }
    }

    /// Walks the key's path, creating the missing nodes, and stores the value at the
    /// node of its last character. Returns the replaced value as Insert does.
    T InsertNode(const char* key, T value)
    {
        Node** link = &root_;
        for (;;) {
            Node* node = *link;
            if (node == nullptr) {
                node = new Node{T{}, static_cast<std::int8_t>(*key), nullptr, nullptr, nullptr};
                *link = node;
            }
            const int wanted = Fold(*key);
            const int here = Fold(static_cast<char>(node->character));
            if (wanted < here) {
                link = &node->lo;
            } else if (wanted > here) {
                link = &node->hi;
            } else if (key[1] != '\0') {
                ++key;
                link = &node->eq;
            } else {
                const T old = node->value;
                node->value = value;
                ++count_;
                return old == value ? T{} : old;
            }
        }
    }

    void InsertPending(LockData& record)
    {
        if (record.inserted != 0) {
            return;
        }
        record.inserted = 1;
        const T old = InsertNode(record.key.c_str(), record.value);
        if (old != T{}) {
            ReplacedOnUnlock(old);
        }
    }

    /// Frees the pending records and their key copies, and their values when the tree
    /// is being emptied of its values.
    void DropPending(bool deleteValues)
    {
        for (LockData* record : pending_) {
            if (deleteValues) {
                DeleteValue(record->value);
            }
            delete record;
        }
        pending_.RemoveAll();
    }

    static void ForEachNode(const Node* node, const std::function<void(T)>& function)
    {
        if (node == nullptr) {
            return;
        }
        ForEachNode(node->lo, function);
        if (node->value != T{}) {
            function(node->value);
        }
        ForEachNode(node->eq, function);
        ForEachNode(node->hi, function);
    }

    Node* root_ = nullptr;
    std::uint32_t locked_ = 0;
    std::uint32_t count_ = 0;   ///< insertions since last emptied
    CList<LockData*> pending_;  ///< deferred insertions, in arrival order
};
