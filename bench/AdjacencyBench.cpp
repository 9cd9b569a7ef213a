/** @file AdjacencyBench.cpp Building the province adjacency from a full-size id raster. */
#include "world/AdjacencyTable.h"
#include "world/CBorderBitmap.h"
#include "world/CGameMapCreate.h"
#include "world/CProvince.h"
#include "world/CScanLineIds.h"
#include "world/ProvinceTable.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

/// A full-size raster of 1003 provinces in 32 x 32 cells, each cut by a diagonal
/// staircase; every seventh province is a river.
void MakeRaster(CScanLineIds& raster)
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
    std::vector<MapSeed> seeds;
    for (int id = 1; id <= 1003; ++id) {
        seeds.push_back({(id % 32) * 296 + 250, (id / 32) * 188 + 20, id});
        GetProvince(id)->SetTerrain(id % 7 == 0 ? kTerrainRiver : kTerrainPlains);
    }
    CGameMapCreate create;
    create.FillProvinces(bitmap, seeds, raster);
}

void BM_BuildAdjacencyFullMap(benchmark::State& state)
{
    CreateProvinceTable();
    CScanLineIds raster;
    MakeRaster(raster);
    for (auto _ : state) {
        const AdjacencyTable table = BuildAdjacencyTable(raster, kAdjacencyBuildSlots);
        benchmark::DoNotOptimize(table.records.data());
        state.counters["records"] = static_cast<double>(table.records.size());
    }
    DeleteProvinceTable();
}
BENCHMARK(BM_BuildAdjacencyFullMap)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
