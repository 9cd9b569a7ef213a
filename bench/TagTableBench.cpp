/** @file TagTableBench.cpp Timing of the look-up of ids by tag, which the province list makes five times per province. */
#include "core/TagTable.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

/// Every tag of the table once, in lower case as data files may spell them, and one
/// tag that no slot has.
void BM_GetIdFromTag(benchmark::State& state)
{
    std::vector<std::string> tags;
    for (int id = 0; id < kCountrySlotCount; ++id) {
        std::string tag = GetTagFromId(id);
        for (char& c : tag) {
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        }
        tags.push_back(tag);
    }
    tags.emplace_back("ZZZZ");
    for (auto _ : state) {
        int sum = 0;
        for (const std::string& tag : tags) {
            sum += GetIdFromTag(tag.c_str());
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(tags.size()));
}
BENCHMARK(BM_GetIdFromTag)->Unit(benchmark::kMicrosecond);

} // namespace
