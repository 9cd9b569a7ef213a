/** @file CNodePool.cpp The memory of the save tree's nodes, handed out again from one save to the next. */
#include "data/CNodePool.h"

#include <sanitizer/asan_interface.h>

#include <array>
#include <new>
#include <vector>

namespace {

/// Every block is a multiple of this, so every block is aligned as the heap aligns.
constexpr std::size_t kGrain = alignof(std::max_align_t);
constexpr std::size_t kChunkSize = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

struct Pool {
    std::array<FreeBlock*, CNodePool::kLargestBlock / kGrain + 1> free{}; ///< by size in grains
    std::vector<void*> chunks; ///< kept to the end: blocks of them may live as long
    char* cursor = nullptr;    ///< the unused rest of the newest chunk
    std::size_t left = 0;
    std::int64_t live = 0;
};

/// Never destroyed: a tree freed late in the program's exit still gives its blocks back.
Pool& GetPool()
{
    static Pool* pool = new Pool;
    return *pool;
}

std::size_t GrainsOf(std::size_t size)
{
    return size == 0 ? 1 : (size + kGrain - 1) / kGrain;
}

} // namespace

void* CNodePool::Allocate(std::size_t size)
{
    Pool& pool = GetPool();
    if (size > kLargestBlock) {
        void* block = ::operator new(size);
        ++pool.live;
        return block;
    }
    const std::size_t grains = GrainsOf(size);
    const std::size_t bytes = grains * kGrain;
    FreeBlock*& head = pool.free[grains];
    void* block = nullptr;
    if (head != nullptr) {
        FreeBlock* taken = head;
        ASAN_UNPOISON_MEMORY_REGION(taken, bytes);
        head = taken->next;
        block = taken;
    } else {
        if (pool.left < bytes) {
            pool.cursor = static_cast<char*>(::operator new(kChunkSize));
            pool.chunks.push_back(pool.cursor);
            pool.left = kChunkSize;
        }
        block = pool.cursor;
        pool.cursor += bytes;
        pool.left -= bytes;
    }
    ++pool.live;
    return block;
}

void CNodePool::Free(void* block, std::size_t size) noexcept
{
    if (block == nullptr) {
        return;
    }
    Pool& pool = GetPool();
    --pool.live;
    if (size > kLargestBlock) {
        ::operator delete(block);
        return;
    }
    const std::size_t grains = GrainsOf(size);
    // A block given back twice, or used once given back, is an error the sanitizer should
    // still report: a free block is poisoned (the link written first).
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = pool.free[grains];
    pool.free[grains] = freed;
    ASAN_POISON_MEMORY_REGION(freed, grains * kGrain);
}

std::int64_t CNodePool::GetLiveCount()
{
    return GetPool().live;
}
