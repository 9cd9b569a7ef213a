/** @file TernaryBench.cpp Timing of the ternary tree's locked batch load and its lookups. */
#include "data/CTernary.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kKeyCount = 30000;

/// Distinct keys shaped like the text database's: random letters of either case,
/// made unique by the index spelled at the end.
std::vector<std::string> MakeKeys()
{
    std::uint32_t state = 12345;
    auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return (state >> 16) & 0x7FFF;
    };
    std::vector<std::string> keys;
    keys.reserve(kKeyCount);
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        std::string key;
        const std::size_t length = 4 + next() % 12;
        for (std::size_t j = 0; j < length; ++j) {
            const char letter = static_cast<char>('a' + next() % 26);
            key += next() % 2 == 0 ? letter : static_cast<char>(letter - 'a' + 'A');
        }
        key += '_';
        key += std::to_string(i);
        keys.push_back(std::move(key));
    }
    return keys;
}

const std::vector<std::string>& Keys()
{
    static const std::vector<std::string> keys = MakeKeys();
    return keys;
}

/// Loading the same keys into a new tree under one lock.
void BM_TernaryLockedLoad(benchmark::State& state)
{
    const std::vector<std::string>& keys = Keys();
    std::vector<int> values(keys.size());
    for (auto _ : state) {
        CTernary<int*> tree;
        tree.Lock();
        for (std::size_t i = 0; i < keys.size(); ++i) {
            tree.Insert(keys[i].c_str(), &values[i]);
        }
        tree.Unlock();
        benchmark::DoNotOptimize(tree.GetCount());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * keys.size()));
}
BENCHMARK(BM_TernaryLockedLoad)->Unit(benchmark::kMillisecond);

/// Looking up every key of the same loaded tree.
void BM_TernaryFind(benchmark::State& state)
{
    const std::vector<std::string>& keys = Keys();
    std::vector<int> values(keys.size());
    CTernary<int*> tree;
    tree.Lock();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        tree.Insert(keys[i].c_str(), &values[i]);
    }
    tree.Unlock();
    for (auto _ : state) {
        for (const std::string& key : keys) {
            benchmark::DoNotOptimize(tree.Find(key.c_str()));
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * keys.size()));
}
BENCHMARK(BM_TernaryFind)->Unit(benchmark::kMillisecond);

} // namespace
