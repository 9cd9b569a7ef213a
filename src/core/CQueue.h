/** @file CQueue.h The list used as a first-in first-out queue: in at the tail, out at the head. */
#pragma once

#include "data/CList.h"

#include <optional>

/// A CList used as a queue. Pop obeys the list's lock: while the queue is locked a
/// popped node is only marked, and Head and Pop pass over marked nodes, so a locked
/// queue still hands out each value once.
template <typename T>
class CQueue : public CList<T> {
public:
    using Node = typename CList<T>::Node;
    using Position = typename CList<T>::Position;

    /// The first node not yet popped; null when there is none.
    virtual Node* Head()
    {
        for (Node* node = this->GetHead(); node != nullptr; node = node->next) {
            if (node->deleted == 0) {
                return node;
            }
        }
        return nullptr;
    }

    /// Appends the value at the tail and returns its node.
    virtual Node* Push(const T& value)
    {
        this->AddTail(value);
        return this->GetTail();
    }

    /// Removes the head and returns its value; nothing when the queue is empty.
    virtual std::optional<T> Pop()
    {
        Node* head = Head();
        if (head == nullptr) {
            return std::nullopt;
        }
        T value = head->data;
        this->RemoveNode(Position(head));
        return value;
    }
};
