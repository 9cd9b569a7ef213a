/** @file CSortedList.h The list kept in the order of a comparer, equal keys in arrival order. */
#pragma once

#include "data/CList.h"

/// A CList whose Insert keeps the elements ordered by Cmp, a functor type with
/// bool operator()(const T& newValue, const T& e) const that is true when the new
/// value belongs before e. The comparers are strict, so a value goes after every
/// element with an equal key and equal keys keep the order in which they arrived.
template <typename T, typename Cmp>
class CSortedList : public CList<T> {
public:
    using Node = typename CList<T>::Node;
    using Position = typename CList<T>::Position;

    void Insert(const T& value)
    {
        const Cmp before{};
        for (Node* node = this->GetHead(); node != nullptr; node = node->next) {
            if (before(value, node->data)) {
                this->InsertBefore(value, Position(node));
                return;
            }
        }
        this->AddTail(value);
    }
};
