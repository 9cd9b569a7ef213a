/** @file AdjacencyBench.cpp Building the province adjacency from a full-size id raster. */
#include "StaircaseBorderMap.h"
#include "world/AdjacencyTable.h"
#include "world/CBorderBitmap.h"
#include "world/CGameMapCreate.h"
#include "world/CScanLineIds.h"
#include "world/TerrainTable.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

/// The staircase map filled; every seventh province is a river.
void MakeRaster(CScanLineIds& raster, ProvinceTerrains& terrains)
{
    std::vector<MapSeed> seeds;
    CBorderBitmap bitmap = MakeStaircaseBorderMap(seeds);
    // Ocean stays for id 0 and for every slot above 1003, which the loop leaves alone; of the ids
    // it visits, 7, 14 and so on up to 1001 become river, 143 in all.
    terrains.fill(kTerrainOcean);
    for (int id = 1; id <= 1003; ++id) {
        terrains[static_cast<std::size_t>(id)] = id % 7 == 0 ? kTerrainRiver : kTerrainPlains;
    }
    CGameMapCreate create;
    // Reads the seeds that MakeStaircaseBorderMap put in the vector, so the border bitmap has to
    // be made first.
    create.FillProvinces(bitmap, seeds, raster);
}

void BM_BuildAdjacencyFullMap(benchmark::State& state)
{
    CScanLineIds raster;
    ProvinceTerrains terrains {};
    MakeRaster(raster, terrains);
    for (auto _ : state) {
        const AdjacencyTable table = BuildAdjacencyTable(raster, kAdjacencyBuildSlots, terrains);
        benchmark::DoNotOptimize(table.records.data());
        // Rewritten on each pass, so the last table's record count is the one reported.
        state.counters["records"] = static_cast<double>(table.records.size());
    }
}
BENCHMARK(BM_BuildAdjacencyFullMap)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
