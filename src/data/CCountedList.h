/** @file CCountedList.h A list that counts the removals from it, so that what was derived from it knows when it still holds. */
#pragma once

#include "data/CList.h"

#include <cstdint>

/// A list that counts every removal and marking of a node, by anyone: a count
/// unchanged since a walk means that every element the walk saw is still listed, and
/// only appended or inserted elements can be new.
template <typename T>
class CCountedList : public CList<T> {
public:
    using Position = typename CList<T>::Position;

    bool RemoveNode(Position position) override
    {
        ++removals_;
        return CList<T>::RemoveNode(position);
    }

    void RemoveAll() override
    {
        ++removals_;
        CList<T>::RemoveAll();
    }

    /// Removals and markings, ever.
    std::uint32_t GetRemovals() const { return removals_; }

private:
    std::uint32_t removals_ = 0;
};
