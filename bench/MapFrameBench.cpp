/** @file MapFrameBench.cpp One map frame of the demo world at 1024 x 768 at each zoom, every tile decoded, and a one-tile scroll. */
#include "DemoWorldMap.h"
#include "graphics/CGameMapDrawable.h"
#include "support/StandInVideo.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

/// The demo world's map drawn into an off-screen 16-bit screen on the stand-in device:
/// 832 x 768 from x 192, as the game shows it.
class MapFrameWorld {
public:
    MapFrameWorld()
    {
        InstallGameMapMaker();
        world_ = std::make_unique<DemoWorldMap>(CDate{0, 0, 1100});
        map_ = dynamic_cast<CGameMapDrawable*>(GetGameMap());
    }
    ~MapFrameWorld()
    {
        world_.reset();
        SetGameMapMaker({});
    }
    MapFrameWorld(const MapFrameWorld&) = delete;
    MapFrameWorld& operator=(const MapFrameWorld&) = delete;

    CGameMapDrawable& Map() const { return *map_; }

private:
    StandInVideo video_{1024, 768, true};
    std::unique_ptr<DemoWorldMap> world_;
    CGameMapDrawable* map_ = nullptr;
};

void DrawFrame(CGameMapDrawable& map)
{
    map.Draw(0);
    map.Draw(2);
    map.Draw(3);
}

void BM_MapFrame(benchmark::State& state)
{
    MapFrameWorld world;
    CGameMapDrawable& map = world.Map();
    CGameMapBase::SetMapZoom(static_cast<std::int32_t>(state.range(0)));
    CGameMapBase::CenterMapOn(4736, 3008);
    for (auto _ : state) {
        map.InvalidateAll();
        DrawFrame(map);
    }
}
BENCHMARK(BM_MapFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_MapOneTileScroll(benchmark::State& state)
{
    MapFrameWorld world;
    CGameMapDrawable& map = world.Map();
    CGameMapBase::CenterMapOn(4736, 3008);
    DrawFrame(map);
    std::int32_t step = 32;
    for (auto _ : state) {
        CGameMapBase::ScrollMap(step, 0);
        DrawFrame(map);
        step = -step;
    }
}
BENCHMARK(BM_MapOneTileScroll)->Unit(benchmark::kMicrosecond);

} // namespace
