/** @file MapRasterBench.cpp Province raster lookups per second, and a full-size fill of the map-building tool. */
#include "world/CBorderBitmap.h"
#include "world/CGameMapCreate.h"
#include "world/CScanLineIds.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

/// A full-size border map of 1003 provinces: 32 x 32 cells, each cut by a diagonal
/// staircase so that rows hold several runs, as painted provinces do.
CBorderBitmap MakeBorderMap(std::vector<MapSeed>& seeds)
{
    CBorderBitmap bitmap;
    for (int y = 0; y < kMapHeight; y += 188) {
        bitmap.SetSpan(y, 0, kMapWidth - 1);
    }
    for (int y = 0; y < kMapHeight; ++y) {
        for (int x = 0; x < kMapWidth; x += 296) {
            bitmap.Set(x, y);
            bitmap.Set(x + 20 + (y % 188), y);
        }
    }
    seeds.clear();
    for (int id = 1; id <= 1003; ++id) {
        seeds.push_back({(id % 32) * 296 + 250, (id / 32) * 188 + 20, id});
    }
    return bitmap;
}

void BM_ScanLineGetId(benchmark::State& state)
{
    std::vector<MapSeed> seeds;
    CBorderBitmap bitmap = MakeBorderMap(seeds);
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

void BM_FillFullSizeMap(benchmark::State& state)
{
    std::vector<MapSeed> seeds;
    const CBorderBitmap borders = MakeBorderMap(seeds);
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
