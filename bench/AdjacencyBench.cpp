/** @file AdjacencyBench.cpp Building the province adjacency from a full-size id raster. */
#include "StaircaseBorderMap.h"
#include "world/AdjacencyTable.h"
#include "world/CBorderBitmap.h"
#include "world/CGameMapCreate.h"
#include "world/CProvince.h"
#include "world/CScanLineIds.h"
#include "world/ProvinceTable.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

/// The staircase map filled; every seventh province is a river.
void MakeRaster(CScanLineIds& raster)
{
    std::vector<MapSeed> seeds;
    CBorderBitmap bitmap = MakeStaircaseBorderMap(seeds);
    for (int id = 1; id <= 1003; ++id) {
        GetProvince(id)->SetTerrain(id % 7 == 0 ? kTerrainRiver : kTerrainPlains);
    }
    CGameMapCreate create;
    create.FillProvinces(bitmap, seeds, raster);
}

/// One build of the adjacency table from the same full-size id raster.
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
