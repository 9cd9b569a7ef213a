/** @file CNodePoolTest.cpp The node pool: blocks handed out again by size, never shared while in use, and counted. */
#include "data/CNodePool.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr std::size_t kGrain = alignof(std::max_align_t);

TEST(CNodePoolTest, AGivenBackBlockGoesToTheNextNodeOfItsSizeOnly)
{
    // Sizes are kept in steps of the heap's alignment, the last block given back first.
    struct Case {
        std::size_t freed;
        std::size_t asked;
        bool same;
    };
    const Case cases[] = {
        {24, 24, true},
        {kGrain + 1, 2 * kGrain, true},
        {2 * kGrain, kGrain + 1, true},
        {kGrain, kGrain + 1, false},
        {2 * kGrain + 1, 2 * kGrain, false},
        {1, 0, true},
        {CNodePool::kLargestBlock, CNodePool::kLargestBlock - 1, true},
        {CNodePool::kLargestBlock, CNodePool::kLargestBlock + 1, false},
    };
    for (const Case& c : cases) {
        void* block = CNodePool::Allocate(c.freed);
        CNodePool::Free(block, c.freed);
        void* again = CNodePool::Allocate(c.asked);
        EXPECT_EQ(again == block, c.same) << c.freed << " then " << c.asked;
        CNodePool::Free(again, c.asked);
    }
}

TEST(CNodePoolTest, BlocksInUseNeverOverlapAndAreAligned)
{
    // Blocks of every size, small and large, freed and taken again in between, each filled
    // with a byte of its own: none may overwrite another.
    std::vector<std::pair<unsigned char*, std::size_t>> blocks;
    for (int round = 0; round < 3; ++round) {
        for (std::size_t size = 1; size <= CNodePool::kLargestBlock + 40; size += 7) {
            auto* block = static_cast<unsigned char*>(CNodePool::Allocate(size));
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % kGrain, 0U) << size;
            std::memset(block, static_cast<int>(blocks.size() % 251), size);
            blocks.emplace_back(block, size);
        }
        for (std::size_t i = 0; i < blocks.size(); i += 3) {
            CNodePool::Free(blocks[i].first, blocks[i].second);
            blocks[i].first = nullptr;
        }
    }
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (blocks[i].first == nullptr) {
            continue;
        }
        for (std::size_t byte = 0; byte < blocks[i].second; ++byte) {
            ASSERT_EQ(blocks[i].first[byte], i % 251) << i;
        }
        CNodePool::Free(blocks[i].first, blocks[i].second);
    }
}

TEST(CNodePoolTest, UnderTheSanitizerABlockGivenBackIsPoisonedWholeUntilHandedOutAgain)
{
#if defined(__SANITIZE_ADDRESS__)
    // A node used after its tree let it go must still be reported: the whole block, the
    // grains beyond the size asked too, is poisoned while a list holds it, and usable
    // again, whole, once handed out.
    for (const std::size_t size : {std::size_t{1}, kGrain, 2 * kGrain + 8, CNodePool::kLargestBlock}) {
        const std::size_t whole = (size + kGrain - 1) / kGrain * kGrain;
        auto* block = static_cast<char*>(CNodePool::Allocate(size));
        EXPECT_EQ(__asan_region_is_poisoned(block, size), nullptr) << size;
        CNodePool::Free(block, size);
        EXPECT_TRUE(__asan_address_is_poisoned(block)) << size;
        EXPECT_TRUE(__asan_address_is_poisoned(block + whole - 1)) << size;
        auto* again = static_cast<char*>(CNodePool::Allocate(whole));
        ASSERT_EQ(again, block) << size;
        EXPECT_EQ(__asan_region_is_poisoned(again, whole), nullptr) << size;
        CNodePool::Free(again, whole);
    }
#else
    GTEST_SKIP() << "a build without the address sanitizer poisons nothing";
#endif
}

TEST(CNodePoolTest, TheLiveCountFollowsEveryBlockLargeOnesToo)
{
    const std::int64_t before = CNodePool::GetLiveCount();
    void* small = CNodePool::Allocate(8);
    void* large = CNodePool::Allocate(CNodePool::kLargestBlock * 4);
    EXPECT_EQ(CNodePool::GetLiveCount(), before + 2);
    CNodePool::Free(large, CNodePool::kLargestBlock * 4);
    EXPECT_EQ(CNodePool::GetLiveCount(), before + 1);
    CNodePool::Free(small, 8);
    CNodePool::Free(nullptr, 8);
    EXPECT_EQ(CNodePool::GetLiveCount(), before);
}

} // namespace
