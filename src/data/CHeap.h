/** @file CHeap.h A binary heap of a fixed capacity, ordered by a virtual comparison. */
#pragma once

#include <cstdint>
#include <vector>

/// A binary heap in one array allocated once: slot 0 stays empty, the top is slot 1 and
/// the children of slot i are 2i and 2i + 1. Compare (a, b) says whether a belongs above
/// b; the class that knows its elements supplies it. The caller never pushes more than
/// the capacity and never pops an empty heap.
template <typename T>
class CHeap {
public:
    explicit CHeap(std::int32_t capacity) : slots_(static_cast<std::size_t>(capacity) + 1), capacity_(capacity) {}
    virtual ~CHeap() = default;

    CHeap(const CHeap&) = delete;
    CHeap& operator=(const CHeap&) = delete;

    /// Whether a belongs above b.
    virtual bool Compare(const T& a, const T& b) const = 0;

    /// The new element rises only above elements it strictly beats.
    void Push(const T& value)
    {
        ++count_;
        std::int32_t i = count_;
        while (i > 1) {
            const std::int32_t parent = i / 2;
            if (!Compare(value, At(parent))) {
                break;
            }
            At(i) = At(parent);
            i = parent;
        }
        At(i) = value;
    }

    /// Takes the top out; on a tie between two children the left one rises.
    T Pop()
    {
        const T top = At(1);
        const T last = At(count_);
        --count_;
        std::int32_t i = 1;
        while (2 * i <= count_) {
            std::int32_t child = 2 * i;
            if (child < count_ && Compare(At(child + 1), At(child))) {
                ++child;
            }
            if (Compare(last, At(child))) {
                break;
            }
            At(i) = At(child);
            i = child;
        }
        At(i) = last;
        return top;
    }

    std::int32_t GetCount() const { return count_; }
    bool IsEmpty() const { return count_ == 0; }
    /// Forgets every element at once.
    void Clear() { count_ = 0; }
    std::int32_t GetCapacity() const { return capacity_; }

private:
    T& At(std::int32_t slot) { return slots_[static_cast<std::size_t>(slot)]; }

    std::vector<T> slots_;
    std::int32_t count_ = 0;
    std::int32_t capacity_;
};
