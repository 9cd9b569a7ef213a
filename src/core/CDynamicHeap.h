/** @file CDynamicHeap.h The binary min-heap of linked nodes that orders dated events. */
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>
#ifndef NDEBUG
#include <cstdio>
#include <cstdlib>
#endif

/// A binary min-heap of T pointers, ordered by each value's GetDate(). The nodes are
/// linked in the shape of a complete tree and never move: position p (1..count, in
/// breadth-first order) is reached from the root by the binary digits of p below its
/// leading one, 0 meaning left and 1 right. The bound is that leading one for the last
/// position, so the path to it is known without parent pointers.
///
/// Values of one date leave the heap in the order these exact insertion and removal
/// rules give, not first in, first out: a value never climbs above one of the same
/// date, and a removal moves the last value to the root and sifts it down. Every
/// machine must use the same rules so that events of one day run in the same order
/// everywhere.
///
/// The heap holds its values but never deletes them. Each node keeps its value's date
/// as one number, so that a sift compares the nodes it walks without a trip to each
/// value: a value's date must not change while it waits here.
template <typename T>
class CDynamicHeap {
public:
    struct Node {
        T* value;
        std::int32_t key; ///< the value's date, as KeyOf packs it
        Node* left;
        Node* right;
    };

    CDynamicHeap() = default;
    CDynamicHeap(const CDynamicHeap&) = delete;
    CDynamicHeap& operator=(const CDynamicHeap&) = delete;

    virtual ~CDynamicHeap() { FreeNodes(); }

    /// The earliest value, or null when empty.
    virtual T* Top() const { return root_ != nullptr ? root_->value : nullptr; }

    virtual std::uint32_t GetCount() const { return count_; }

    virtual bool IsEmpty() const { return count_ == 0; }

    /// Removes and returns the earliest value; null when empty.
    virtual T* Pop()
    {
        std::int32_t movedKey = 0;
        T* moved = RemoveLast(&movedKey);
        if (root_ == nullptr) {
            return moved;
        }
        T* top = root_->value;
        Node* node = root_;
        // A complete tree has no right child without a left one.
        while (node->left != nullptr) {
            Node* child = node->left;
            if (node->right != nullptr && KeyAt(*node->left) > KeyAt(*node->right)) {
                child = node->right;
            }
            if (!(movedKey > KeyAt(*child))) {
                break;
            }
            node->value = child->value;
            node->key = child->key;
            node = child;
        }
        node->value = moved;
        node->key = movedKey;
        return top;
    }

    /// Whether the earliest value is due on the day: its date is the day or before it.
    template <typename Date>
    bool IsTopDue(const Date& today) const
    {
        return root_ != nullptr && PackDate(today) >= KeyAt(*root_);
    }

    /// Frees every node; the values are left to their owner.
    virtual void Clear() { FreeNodes(); }

    /// Calls the function with every value in pre-order (node, left subtree, right
    /// subtree). The values are gathered before the first call, so the function may
    /// insert or pop without upsetting the walk.
    virtual void ForEach(const std::function<void(T*)>& function)
    {
        for (T* value : PreOrder()) {
            function(value);
        }
    }

    /// Adds a value at the next free position and lets it rise past every value of a
    /// strictly later date.
    void Insert(T* value)
    {
        // The new value is the one that rises, so its date is read once.
        const std::int32_t key = KeyOf(*value);
        Node* leaf = new Node{value, key, nullptr, nullptr};
        if (root_ == nullptr) {
            root_ = leaf;
            count_ = 1;
            bound_ = 1;
            return;
        }
        ++count_;
        if (count_ >= 2 * bound_) {
            bound_ *= 2;
        }
        Node* path[kMaxDepth];
        int depth = 0;
        Node* parent = root_;
        path[depth++] = parent;
        for (std::uint32_t digit = bound_ >> 1; digit > 1; digit >>= 1) {
            parent = (count_ & digit) != 0 ? parent->right : parent->left;
            path[depth++] = parent;
        }
        if ((count_ & 1) != 0) {
            parent->right = leaf;
        } else {
            parent->left = leaf;
        }
        Node* child = leaf;
        while (depth > 0) {
            Node* above = path[--depth];
            if (key >= KeyAt(*above)) {
                break;
            }
            std::swap(child->value, above->value);
            std::swap(child->key, above->key);
            child = above;
        }
    }

    /// The largest power of two not above the count; 0 when empty.
    std::uint32_t GetBound() const { return bound_; }

protected:
    /// Frees the node at the last position and returns its value, its key too when
    /// asked; null when empty.
    T* RemoveLast(std::int32_t* key = nullptr)
    {
        if (root_ == nullptr) {
            return nullptr;
        }
        Node** link = &root_;
        for (std::uint32_t digit = bound_ >> 1; digit != 0; digit >>= 1) {
            link = (count_ & digit) != 0 ? &(*link)->right : &(*link)->left;
        }
        Node* last = *link;
        *link = nullptr;
        T* value = last->value;
        if (key != nullptr) {
            *key = KeyAt(*last);
        }
        delete last;
        --count_;
        if (count_ < bound_) {
            bound_ /= 2;
        }
        return value;
    }

    /// The values in pre-order.
    std::vector<T*> PreOrder() const
    {
        std::vector<T*> values;
        values.reserve(count_);
        std::vector<const Node*> pending;
        if (root_ != nullptr) {
            pending.push_back(root_);
        }
        while (!pending.empty()) {
            const Node* node = pending.back();
            pending.pop_back();
            values.push_back(node->value);
            if (node->right != nullptr) {
                pending.push_back(node->right);
            }
            if (node->left != nullptr) {
                pending.push_back(node->left);
            }
        }
        return values;
    }

private:
    /// Positions fit in 32 bits, so no path is longer than this.
    static constexpr int kMaxDepth = 32;

    /// The date as one number that orders as the dates do: the year, then the month,
    /// then the day, each signed.
    template <typename Date>
    static std::int32_t PackDate(const Date& date)
    {
        return date.year * 65536 + (date.month + 128) * 256 + (date.day + 128);
    }
    static std::int32_t KeyOf(const T& value) { return PackDate(value.GetDate()); }

    /// The node's kept key; the debug build holds it to the value's date as it stands.
    static std::int32_t KeyAt(const Node& node)
    {
#ifndef NDEBUG
        if (node.key != KeyOf(*node.value)) {
            std::fprintf(stderr, "dated heap: a value's date changed while it waited\n");
            std::abort();
        }
#endif
        return node.key;
    }

    void FreeNodes()
    {
        std::vector<Node*> pending;
        if (root_ != nullptr) {
            pending.push_back(root_);
        }
        while (!pending.empty()) {
            Node* node = pending.back();
            pending.pop_back();
            if (node->left != nullptr) {
                pending.push_back(node->left);
            }
            if (node->right != nullptr) {
                pending.push_back(node->right);
            }
            delete node;
        }
        root_ = nullptr;
        count_ = 0;
        bound_ = 0;
    }

    Node* root_ = nullptr;
    std::uint32_t count_ = 0;
    std::uint32_t bound_ = 0; ///< leading binary digit of the last position
};
