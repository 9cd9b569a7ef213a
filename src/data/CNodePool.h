/** @file CNodePool.h The memory of the save tree's nodes, handed out again from one save to the next. */
#pragma once

#include <cstddef>
#include <cstdint>

/// A save builds millions of small nodes and frees them section by section. The pool
/// keeps each freed block in a list by its size, and the next node of that size takes
/// it back, instead of a trip through the heap for every node. Blocks come in chunks
/// and stay with the pool; what a save needs at once is one section's tree. Blocks
/// larger than kLargestBlock come from the heap. The game runs on one thread: the
/// lists take no lock.
class CNodePool {
public:
    static constexpr std::size_t kLargestBlock = 256;

    /// A block of at least `size` bytes, aligned for any node.
    static void* Allocate(std::size_t size);
    /// Gives back a block of Allocate with the size it was asked for.
    static void Free(void* block, std::size_t size) noexcept;
    /// The blocks handed out and not yet given back, the heap's large ones too: 0
    /// once every tree is freed.
    static std::int64_t GetLiveCount();
};

/// The pool as a container's allocator: the save tree's lists keep their elements in it.
template <typename T>
struct CNodePoolAllocator {
    using value_type = T;

    CNodePoolAllocator() = default;
    template <typename U>
    CNodePoolAllocator(const CNodePoolAllocator<U>& /*other*/)
    {
    }

    T* allocate(std::size_t count) { return static_cast<T*>(CNodePool::Allocate(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { CNodePool::Free(block, count * sizeof(T)); }

    friend bool operator==(const CNodePoolAllocator& /*a*/, const CNodePoolAllocator& /*b*/) { return true; }
};
