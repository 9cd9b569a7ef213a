/** @file PathFindingBench.cpp Finding army routes between random provinces of the full-size demo world. */
#include "data/DataPath.h"
#include "military/CTQUnit.h"
#include "world/CGameMapProvince.h"
#include "world/CProvince.h"
#include "world/CTQExploreLandPath.h"
#include "world/CTQLandPath.h"
#include "world/MapLoader.h"
#include "world/ProvinceTable.h"
#include "world/TerrainTable.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <random>
#include <utility>
#include <vector>

// Every allocation of the program is counted, so that the figures show what a search
// allocates beyond the nodes of its result. The replacements stay out of line: inlined,
// the compiler would pair a free with an allocation it takes for the built-in one.
namespace {
std::atomic<std::uint64_t> g_allocations{0};
}

[[gnu::noinline]] void* operator new(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size != 0 ? size : 1)) {
        return block;
    }
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size)
{
    return operator new(size);
}
// The library's own nothrow forms would allocate past the replacements and be freed
// by the replaced delete: they are replaced too.
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size != 0 ? size : 1);
}
[[gnu::noinline]] void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept
{
    return operator new(size, tag);
}
[[gnu::noinline]] void operator delete(void* block) noexcept
{
    std::free(block);
}
[[gnu::noinline]] void operator delete[](void* block) noexcept
{
    std::free(block);
}
[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}
[[gnu::noinline]] void operator delete[](void* block, std::size_t) noexcept
{
    std::free(block);
}

namespace {

/// The demo world loaded as at start-up, and a fixed draw of province pairs.
struct DemoWorld {
    DemoWorld()
    {
        UseDataFolder(BRANNOCH_DEMO_DATA);
        LoadTerrainTable();
        LoadMapFiles();
        std::mt19937 draw(1066);
        std::uniform_int_distribution<std::int32_t> province(1, 1003);
        for (int i = 0; i < 4096; ++i) {
            pairs.emplace_back(province(draw), province(draw));
        }
    }
    ~DemoWorld()
    {
        CloseProvinceListFile();
        DeleteProvinceTable();
    }

    std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
};

template <typename Path>
void FindPaths(benchmark::State& state)
{
    static DemoWorld world;
    const CTQUnit unit;
    Path path;
    std::size_t next = 0;
    std::uint64_t found = 0;
    std::uint64_t steps = 0;
    std::uint64_t searches = 0;
    const std::uint64_t before = g_allocations.load();
    for (auto _ : state) {
        const auto [start, goal] = world.pairs[next];
        next = (next + 1) % world.pairs.size();
        if (path.FindPath(&unit, *GetProvince(start), *GetProvince(goal))) {
            ++found;
            steps += path.GetCount();
        }
        ++searches;
    }
    const std::uint64_t allocations = g_allocations.load() - before;
    state.counters["paths/s"] = benchmark::Counter(static_cast<double>(searches), benchmark::Counter::kIsRate);
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(searches);
    state.counters["steps"] = found != 0 ? static_cast<double>(steps) / static_cast<double>(found) : 0.0;
    // The nodes of the results are the only allocations a search makes.
    state.counters["other allocs"] = static_cast<double>(allocations - steps) / static_cast<double>(searches);
}

/// Army routes by land and sea between the same pseudo-random pairs of provinces.
void BM_FindLandPath(benchmark::State& state)
{
    FindPaths<CTQLandPath>(state);
}
BENCHMARK(BM_FindLandPath);

/// Army routes by land only between the same pseudo-random pairs of provinces.
void BM_FindLandOnlyPath(benchmark::State& state)
{
    FindPaths<CTQExploreLandPath>(state);
}
BENCHMARK(BM_FindLandOnlyPath);

} // namespace
