/** @file ArrowBench.cpp Movement arrows: 200 five-point arrows drawn in a 1024 x 768 map frame, and their rebuilds. */
#include "DemoMapScreen.h"
#include "drawing/CImage.h"
#include "graphics/CTQArrow2.h"
#include "graphics/CTQArrowResources.h"
#include "military/CTQUnit.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr std::int32_t kScreenWidth = DemoMapScreen::kWidth;
constexpr std::int32_t kScreenHeight = DemoMapScreen::kHeight;
constexpr std::int32_t kArrows = 200;
constexpr std::int32_t kPoints = 5;

/// 200 arrows of five points each, winding over the view by a fixed walk, shown whole.
class ArrowFrame {
public:
    ArrowFrame()
    {
        CreateArrowResources();
        for (std::int32_t a = 0; a < kArrows; ++a) {
            auto arrow = std::make_unique<CTQArrow2>(owner_);
            std::int32_t x = 40 + (a * 97) % (kScreenWidth - 300);
            std::int32_t y = 40 + (a * 61) % (kScreenHeight - 300);
            for (std::int32_t p = 0; p < kPoints; ++p) {
                arrow->AddPoint({x, y}, 1);
                x += 40 + (a + p * 13) % 30;
                y += (p % 2 == 0 ? 1 : -1) * (20 + (a * 7 + p) % 40);
            }
            arrow->Rebuild();
            arrow->Show(false);
            arrows_.push_back(std::move(arrow));
        }
    }
    ~ArrowFrame()
    {
        arrows_.clear();
        FreeArrowResources();
    }
    ArrowFrame(const ArrowFrame&) = delete;
    ArrowFrame& operator=(const ArrowFrame&) = delete;

    std::vector<std::unique_ptr<CTQArrow2>>& Arrows() { return arrows_; }

private:
    DemoMapScreen screen_;
    CTQUnit owner_;
    std::vector<std::unique_ptr<CTQArrow2>> arrows_;
};

/// Each arrow's shadow, ribbon, tip and arrowheads, as one map frame draws them.
void BM_DrawArrows(benchmark::State& state)
{
    ArrowFrame frame;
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
    ArrowFrame frame;
    for (auto _ : state) {
        for (const auto& arrow : frame.Arrows()) {
            arrow->Rebuild();
        }
    }
    state.SetItemsProcessed(state.iterations() * kArrows);
}
BENCHMARK(BM_RebuildArrows)->Unit(benchmark::kMicrosecond);

} // namespace
