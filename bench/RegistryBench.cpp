/** @file RegistryBench.cpp Timing of the id registries: lookups by id among many registered objects, and registering them. */
#include "core/CIdentity.h"
#include "core/CIdRegistry.h"
#include "core/CTQDynamicObject.h"
#include "core/IdRegistries.h"
#include "core/WellKnownIds.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

constexpr std::int32_t kObjectCount = 100000;

/// The ids looked up, in a scattered order so that the chains are not walked in turn.
std::vector<CTQID> LookupOrder(std::uint16_t type)
{
    std::vector<CTQID> ids;
    ids.reserve(kObjectCount);
    for (std::int32_t i = 0; i < kObjectCount; ++i) {
        ids.push_back(CTQID{type, static_cast<std::int32_t>((static_cast<std::uint32_t>(i) * 7919u) % kObjectCount)});
    }
    return ids;
}

/// Looking up every one of the same registered identities, in a scattered order.
void BM_FindIdentity(benchmark::State& state)
{
    InitIdRegistries(kNullId, 0);
    const auto identities = std::make_unique<CIdentity[]>(kObjectCount);
    for (std::int32_t i = 0; i < kObjectCount; ++i) {
        identities[i].SetIdParts(7, i);
    }
    const std::vector<CTQID> ids = LookupOrder(7);
    for (auto _ : state) {
        for (const CTQID& id : ids) {
            benchmark::DoNotOptimize(FindIdentity(id));
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kObjectCount);
    ClearIdRegistries();
}
BENCHMARK(BM_FindIdentity)->Unit(benchmark::kMillisecond);

/// Looking up every one of the same registered dynamic objects, in a scattered order.
void BM_FindDynamicObject(benchmark::State& state)
{
    InitIdRegistries(kNullId, 0);
    const auto units = std::make_unique<CTQDynamicObject[]>(kObjectCount);
    for (std::int32_t i = 0; i < kObjectCount; ++i) {
        units[i].AssignNewId();
    }
    const std::vector<CTQID> ids = LookupOrder(kFirstDynamicKind);
    for (auto _ : state) {
        for (const CTQID& id : ids) {
            benchmark::DoNotOptimize(FindDynamicObject(id));
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kObjectCount);
    ClearIdRegistries();
}
BENCHMARK(BM_FindDynamicObject)->Unit(benchmark::kMillisecond);

/// Registering checks for a duplicate first, so it costs a lookup and an insertion.
void BM_RegisterAndUnregisterIdentities(benchmark::State& state)
{
    InitIdRegistries(kNullId, 0);
    for (auto _ : state) {
        const auto identities = std::make_unique<CIdentity[]>(kObjectCount);
        for (std::int32_t i = 0; i < kObjectCount; ++i) {
            identities[i].SetIdParts(7, i);
        }
        benchmark::DoNotOptimize(GetIdentityRegistry()->GetCount());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kObjectCount);
    ClearIdRegistries();
}
BENCHMARK(BM_RegisterAndUnregisterIdentities)->Unit(benchmark::kMillisecond);

} // namespace
