/** @file CNodePool.h The memory of the save tree's nodes, handed out again from one save to the next. */
#pragma once

#include <sanitizer/asan_interface.h>

#include <array>
#include <cstddef>
#include <cstdint>

/// A save builds millions of small nodes and frees them section by section. The pool
/// keeps each freed block in a list by its size, and the next node of that size takes
/// it back, instead of a trip through the heap for every node. Blocks come in chunks
/// and stay with the pool; what a save needs at once is one section's tree. Blocks
/// larger than kLargestBlock come from the heap. The game runs on one thread: the
/// lists take no lock. Taking and giving back a listed block are inline, being most
/// of what a save does.
class CNodePool {
public:
    static constexpr std::size_t kLargestBlock = 256;

    /// A block of at least `size` bytes, aligned for any node.
    static void* Allocate(std::size_t size)
    {
        if (size <= kLargestBlock) {
            const std::size_t grains = GrainsOf(size);
            if (FreeBlock* taken = free_[grains]) {
                ASAN_UNPOISON_MEMORY_REGION(taken, grains * kGrain);
                free_[grains] = taken->next;
                ++live_;
                return taken;
            }
        }
        return AllocateNew(size);
    }
    /// Gives back a block of Allocate with the size it was asked for.
    static void Free(void* block, std::size_t size) noexcept
    {
        if (block == nullptr) {
            return;
        }
        --live_;
        if (size > kLargestBlock) {
            FreeLarge(block);
            return;
        }
        // A block given back twice, or used once given back, is an error the sanitizer
        // should still report: a free block is poisoned (the link written first).
        const std::size_t grains = GrainsOf(size);
        auto* freed = static_cast<FreeBlock*>(block);
        freed->next = free_[grains];
        free_[grains] = freed;
        ASAN_POISON_MEMORY_REGION(freed, grains * kGrain);
    }
    /// The blocks handed out and not yet given back, the heap's large ones too: 0
    /// once every tree is freed.
    static std::int64_t GetLiveCount() { return live_; }

private:
    /// Every block is a multiple of this, so every block is aligned as the heap aligns.
    static constexpr std::size_t kGrain = alignof(std::max_align_t);

    struct FreeBlock {
        FreeBlock* next;
    };

    static constexpr std::size_t GrainsOf(std::size_t size) { return size == 0 ? 1 : (size + kGrain - 1) / kGrain; }
    /// A block no list holds: carved from the newest chunk, or a large one from the heap.
    static void* AllocateNew(std::size_t size);
    static void FreeLarge(void* block) noexcept;

    static inline std::array<FreeBlock*, kLargestBlock / kGrain + 1> free_{}; ///< by size in grains
    static inline std::int64_t live_ = 0;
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
