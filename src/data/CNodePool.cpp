/** @file CNodePool.cpp The memory of the save tree's nodes, handed out again from one save to the next. */
#include "data/CNodePool.h"

#include <new>
#include <vector>

namespace {

constexpr std::size_t kChunkSize = 64 * 1024;

/// The chunks the blocks are carved from.
struct Chunks {
    std::vector<void*> all; ///< kept to the end: blocks of them may live as long
    char* cursor = nullptr; ///< the unused rest of the newest chunk
    std::size_t left = 0;
};

/// Never destroyed: a tree freed late in the program's exit still gives its blocks back.
Chunks& GetChunks()
{
    static Chunks* chunks = new Chunks;
    return *chunks;
}

} // namespace

void* CNodePool::AllocateNew(std::size_t size)
{
    ++live_;
    if (size > kLargestBlock) {
        return ::operator new(size);
    }
    const std::size_t bytes = GrainsOf(size) * kGrain;
    Chunks& chunks = GetChunks();
    if (chunks.left < bytes) {
        chunks.cursor = static_cast<char*>(::operator new(kChunkSize));
        chunks.all.push_back(chunks.cursor);
        chunks.left = kChunkSize;
    }
    void* block = chunks.cursor;
    chunks.cursor += bytes;
    chunks.left -= bytes;
    return block;
}

void CNodePool::FreeLarge(void* block) noexcept
{
    ::operator delete(block);
}
