/** @file MapRasterBench.cpp Province raster lookups per second, and a full-size fill of the map-building tool. */
#include "StaircaseBorderMap.h"
#include "world/CBorderBitmap.h"
#include "world/CGameMapCreate.h"
#include "world/CScanLineIds.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

/// 1,024 id lookups at pseudo-random points of the same raster.
void BM_ScanLineGetId(benchmark::State& state)
{
    std::vector<MapSeed> seeds;
    CBorderBitmap bitmap = MakeStaircaseBorderMap(seeds);
    CGameMapCreate create;
    CScanLineIds raster;
    create.FillProvinces(bitmap, seeds, raster);
    std::uint32_t point = 12345;
    std::int64_t sum = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1024; ++i) {
            point = point * 1664525U + 1013904223U;
            sum += raster.GetId(static_cast<std::int32_t>(point % kMapWidth),
                static_cast<std::int32_t>((point >> 16) % kMapHeight));
        }
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_ScanLineGetId);

/// Filling a copy of the same full-size border map with its provinces.
void BM_FillFullSizeMap(benchmark::State& state)
{
    std::vector<MapSeed> seeds;
    const CBorderBitmap borders = MakeStaircaseBorderMap(seeds);
    CGameMapCreate create;
    for (auto _ : state) {
        CBorderBitmap bitmap = borders;
        CScanLineIds raster;
        create.FillProvinces(bitmap, seeds, raster);
        benchmark::DoNotOptimize(raster.GetRunCount());
    }
}
BENCHMARK(BM_FillFullSizeMap)->Unit(benchmark::kMillisecond);

} // namespace
