/** @file CList.h The doubly linked list that holds the game's collections. */
#pragma once

#include <cstdint>
#include <functional>

/// Doubly linked list of values copied into heap nodes. The list frees its nodes,
/// never its elements: whatever a pointer element points to belongs to the owner.
///
/// A daily pass that may drop elements while it walks the list brackets the walk with
/// Lock and Unlock: while locked, a removal only marks the node deleted, so the walker's
/// node stays valid, and Unlock frees the marked nodes. The lock is a flag, not a
/// counter: a nested Lock/Unlock pair ends the outer locked period too.
///
/// Elements compare through the virtual Compare, which defaults to T's operator==, so a
/// record element (an identity, a dated identity) only needs to define ==.
template <typename T>
class CList {
public:
    struct Node {
        T data;
        Node* prev;
        Node* next;
        std::uint32_t deleted; ///< 1 when removed while the list was locked
    };

    /// A place in the list; an empty position names no node.
    struct Position {
        Node* node = nullptr;

        Position() = default;
        explicit Position(Node* at) : node(at) {}
        explicit operator bool() const { return node != nullptr; }
    };

    /// Walks every node head to tail, marked nodes included, exactly as a walker over
    /// GetHead() and next does; a walker that must not see removed elements checks the
    /// node's deleted mark instead. Removing the current element while unlocked
    /// invalidates the iterator: lock the list around such a walk.
    template <typename Value, typename NodeType>
    class BasicIterator {
    public:
        explicit BasicIterator(NodeType* node) : node_(node) {}
        Value& operator*() const { return node_->data; }
        Value* operator->() const { return &node_->data; }
        BasicIterator& operator++()
        {
            node_ = node_->next;
            return *this;
        }
        bool operator==(const BasicIterator& other) const { return node_ == other.node_; }

    private:
        NodeType* node_;
    };
    using Iterator = BasicIterator<T, Node>;
    using ConstIterator = BasicIterator<const T, const Node>;

    CList() = default;

    /// A new, unlocked list with the source's elements in order; nodes the source has
    /// marked are copied too, and unmarked.
    CList(const CList& other)
    {
        for (const Node* node = other.head_; node != nullptr; node = node->next) {
            AddTail(node->data);
        }
    }

    /// Empties this list through Clear, then appends every element of the source;
    /// the lock flag of this list stays as it was.
    CList& operator=(const CList& other)
    {
        if (this == &other) {
            return *this;
        }
        Clear();
        for (const Node* node = other.head_; node != nullptr; node = node->next) {
            AddTail(node->data);
        }
        return *this;
    }

    virtual ~CList() { FreeNodes(); }

    /// Number of nodes, those marked deleted during a locked period included.
    virtual std::uint32_t GetCount() const { return count_; }

    virtual bool IsEmpty() const { return count_ == 0; }

    /// Whether two element values are the same element.
    virtual bool Compare(const T& a, const T& b) const { return a == b; }

    /// Frees every node, marked or not, whatever the lock.
    virtual void RemoveAll() { FreeNodes(); }

    virtual void Clear() { RemoveAll(); }

    /// Unlinks and frees the node, or only marks it while the list is locked. False for
    /// an empty position. The position must not be used again after an unlocked removal.
    virtual bool RemoveNode(Position position)
    {
        Node* node = position.node;
        if (node == nullptr) {
            return false;
        }
        if (lock_ != 0) {
            node->deleted = 1;
            return true;
        }
        if (node->prev != nullptr) {
            node->prev->next = node->next;
        } else {
            head_ = node->next;
        }
        if (node->next != nullptr) {
            node->next->prev = node->prev;
        } else {
            tail_ = node->prev;
        }
        delete node;
        --count_;
        return true;
    }

    /// Removes the first node whose element compares equal (marked nodes included).
    virtual bool Remove(const T& value) { return RemoveNode(Find(value)); }

    /// Calls the function with a copy of every element, head to tail, marked ones
    /// included. The next node is read before each call, so the function may remove
    /// the element it is given (but no other).
    virtual void ForEach(const std::function<void(T)>& function)
    {
        Node* node = head_;
        while (node != nullptr) {
            Node* next = node->next;
            function(node->data);
            node = next;
        }
    }

    virtual bool Contains(const T& value) const
    {
        for (const Node* node = head_; node != nullptr; node = node->next) {
            if (Compare(node->data, value)) {
                return true;
            }
        }
        return false;
    }

    virtual Position Find(const T& value)
    {
        Position position(head_);
        return FindFrom(position, value);
    }

    /// Searches from the caller's position on, moving it as it goes: on a match it holds
    /// the matching node, otherwise it ends empty. Marked nodes match like any other.
    virtual Position FindFrom(Position& position, const T& value)
    {
        while (position.node != nullptr) {
            if (Compare(position.node->data, value)) {
                return position;
            }
            position.node = position.node->next;
        }
        return Position();
    }

    void AddTail(const T& value)
    {
        Node* node = new Node{value, tail_, nullptr, 0};
        if (tail_ != nullptr) {
            tail_->next = node;
        } else {
            head_ = node;
        }
        tail_ = node;
        ++count_;
    }

    void AddHead(const T& value)
    {
        Node* node = new Node{value, nullptr, head_, 0};
        if (head_ != nullptr) {
            head_->prev = node;
        } else {
            tail_ = node;
        }
        head_ = node;
        ++count_;
    }

    /// Inserts before the node of the position, which must belong to this list, and
    /// returns the new node's position. An empty position appends, the only sound
    /// reading of it on a non-empty list.
    Position InsertBefore(const T& value, Position position)
    {
        Node* at = position.node;
        if (at == nullptr) {
            AddTail(value);
            return Position(tail_);
        }
        Node* node = new Node{value, at->prev, at, 0};
        if (at->prev != nullptr) {
            at->prev->next = node;
        } else {
            head_ = node;
        }
        at->prev = node;
        ++count_;
        return Position(node);
    }

    void Lock() { lock_ = 1; }

    /// Ends the locked period, however many Lock calls began it, and frees every node
    /// that was removed during it.
    void Unlock()
    {
        lock_ = 0;
        Node* node = head_;
        while (node != nullptr) {
            Node* next = node->next;
            if (node->deleted != 0) {
                RemoveNode(Position(node));
            }
            node = next;
        }
    }

    bool IsLocked() const { return lock_ != 0; }

    Node* GetHead() { return head_; }
    const Node* GetHead() const { return head_; }
    Node* GetTail() { return tail_; }
    const Node* GetTail() const { return tail_; }

    Iterator begin() { return Iterator(head_); }
    Iterator end() { return Iterator(nullptr); }
    ConstIterator begin() const { return ConstIterator(head_); }
    ConstIterator end() const { return ConstIterator(nullptr); }

private:
    void FreeNodes()
    {
        Node* node = head_;
        while (node != nullptr) {
            Node* next = node->next;
            delete node;
            node = next;
        }
        head_ = nullptr;
        tail_ = nullptr;
        count_ = 0;
    }

    Node* head_ = nullptr;
    Node* tail_ = nullptr;
    std::uint32_t count_ = 0; ///< nodes in the chain, marked ones included
    std::uint32_t lock_ = 0;  ///< 1 while removals only mark
};
