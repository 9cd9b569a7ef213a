/** @file ExportBench.cpp Timing of one export of the full-size demo world to the second scenario format. */
#include "realm/CTitle.h"
#include "realm/TitleTable.h"
#include "scenario/ExportTQ2Scenario.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include "DemoWorldMap.h"
#include "../tests/support/RulerTitles.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

/// The demo world in 1420 with a country and a ruler in every slot; every land province
/// held by the count of its own county, a vassal of the kingdom the province lies in.
class World : public DemoWorldMap {
public:
    World() : DemoWorldMap(CDate{14, 2, 1420})
    {
        for (std::int32_t id = 1; id < kProvinceCount; ++id) {
            CProvince& province = *GetProvince(id);
            if (province.IsWater()) {
                continue;
            }
            titles_.push_back(std::make_unique<CTitle>(static_cast<std::uint32_t>(id)));
            titles_.back()->SetHolder(&rulers_.Ruler(id));
            SetTitleAt(id, titles_.back().get());
            const std::int32_t kingdom = province.GetKingdomId();
            if (kingdom >= kFirstRealm && kingdom < kNoneSlot) {
                rulerTitles_.MakeVassal(rulers_.Ruler(id), &rulers_.Ruler(kingdom));
            }
        }
    }
    ~World()
    {
        for (std::int32_t id = 1; id < kProvinceCount; ++id) {
            SetTitleAt(id, nullptr);
        }
    }
    World(const World&) = delete;
    World& operator=(const World&) = delete;

private:
    DemoWorldRulers rulers_;
    std::vector<std::unique_ptr<CTitle>> titles_;
    RulerTitles rulerTitles_;
};

/// One export of the same world to the second scenario format, into the same file.
void BM_ExportDemoWorld(benchmark::State& state)
{
    World world;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ExportTQ2Scenario("bench_export.tqg"));
    }
    std::remove("bench_export.tqg");
}
BENCHMARK(BM_ExportDemoWorld)->Unit(benchmark::kMillisecond);

} // namespace
