/** @file ArrowBench.cpp Movement arrows: 200 five-point arrows drawn in a 1024 x 768 map frame, and their rebuilds. */
#include "DemoFigures.h"
#include "DemoMapScreen.h"
#include "drawing/CImage.h"
#include "graphics/CTQArrow2.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr std::int32_t kArrows = 200;

/// 200 arrows over the demo map screen.
class ArrowFrame {
public:
    const std::vector<std::unique_ptr<CTQArrow2>>& Arrows() const { return arrows_.Arrows(); }

private:
    DemoMapScreen screen_;
    DemoArrows arrows_{kArrows};
};

/// Each arrow's shadow, ribbon, tip and arrowheads, as one map frame draws them.
void BM_DrawArrows(benchmark::State& state)
{
    const ArrowFrame frame;
    CImage* image = CVideo::GetDrawingImage();
    for (auto _ : state) {
        for (const auto& arrow : frame.Arrows()) {
            arrow->Draw(0);
        }
        benchmark::DoNotOptimize(image->Lock());
        image->Unlock();
    }
    state.SetItemsProcessed(state.iterations() * kArrows);
}
BENCHMARK(BM_DrawArrows)->Unit(benchmark::kMillisecond);

/// Recomputing every arrow's curve, as new paths do.
void BM_RebuildArrows(benchmark::State& state)
{
    const ArrowFrame frame;
    for (auto _ : state) {
        for (const auto& arrow : frame.Arrows()) {
            arrow->Rebuild();
        }
    }
    state.SetItemsProcessed(state.iterations() * kArrows);
}
BENCHMARK(BM_RebuildArrows)->Unit(benchmark::kMicrosecond);

} // namespace
