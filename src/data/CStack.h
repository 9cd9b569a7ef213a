/** @file CStack.h The list used as a stack, top at the tail. */
#pragma once

#include "data/CList.h"

/// A CList used as a stack: the top is the tail. Pop obeys the list's lock, so while
/// the stack is locked it only marks the top node.
template <typename T>
class CStack : public CList<T> {
public:
    using Position = typename CList<T>::Position;

    void Push(const T& value) { this->AddTail(value); }

    /// The top element; a default value on an empty stack rather than a fault.
    T Top() const
    {
        const auto* tail = this->GetTail();
        return tail != nullptr ? tail->data : T{};
    }

    /// Removes the top element; nothing on an empty stack.
    void Pop() { this->RemoveNode(Position(this->GetTail())); }
};
